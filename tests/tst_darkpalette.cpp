// Gorvane follows the desktop's palette, dark ones included: the boxes of the
// check lists keep a visible outline, the about box takes the palette's
// colours, and on a light palette nothing differs from the desktop's style.
#include "app/aboutbox.h"
#include "app/mainwindow.h"
#include "widgets/readablestyle.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QStyle>
#include <QTest>

namespace {

QPalette darkPalette()
{
    QPalette p(QColor(0x35, 0x35, 0x35), QColor(0x2b, 0x2b, 0x2b));  // button, window
    p.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
    return p;
}

// A check list of one unticked item, as the wargear lists are, drawn whole.
QImage uncheckedItem(const QPalette &palette)
{
    QListWidget list;
    list.setPalette(palette);
    list.resize(120, 40);
    auto *item = new QListWidgetItem(QStringLiteral("Choppa"), &list);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    list.doItemsLayout();
    return list.viewport()->grab().toImage();
}

// The most any pixel of the image's left part (where the item's box is)
// stands out from `ground`, in lightness.
int boxContrast(const QImage &image, const QColor &ground)
{
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 20 && x < image.width(); ++x)
            most = std::max(most, std::abs(image.pixelColor(x, y).lightness() - ground.lightness()));
    return most;
}

} // namespace

class TestDarkPalette : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // As the program starts: the readable style over the desktop's.
        desktopStyle_ = QApplication::style()->name();
        widgets::ReadableStyle::install();
    }

    void uncheckedBoxesStandOutOnADarkPalette()
    {
        const QPalette dark = darkPalette();
        QVERIFY(widgets::ReadableStyle::isDark(dark));
        // A third of the way from the ground to the text, at least.
        const int needed = (dark.color(QPalette::Text).lightness() - dark.color(QPalette::Base).lightness()) / 3;
        QVERIFY2(boxContrast(uncheckedItem(dark), dark.color(QPalette::Base)) >= needed,
                 "the outline of an unticked box is lost in the dark ground");
    }

    void aLightPaletteLooksAsTheDesktopsStyleDrawsIt()
    {
        const QPalette light = QApplication::style()->standardPalette();
        QVERIFY(!widgets::ReadableStyle::isDark(light));
        const QImage readable = uncheckedItem(light);
        QApplication::setStyle(desktopStyle_);
        const QImage desktop = uncheckedItem(light);
        widgets::ReadableStyle::install();
        QCOMPARE(readable, desktop);
    }

    void aboutBoxTakesThePalettesColours()
    {
        QApplication::setPalette(darkPalette());
        TForm3 about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QImage shot = about.grab().toImage();
        // The credits stand on the palette's ground, not on a forced white.
        const auto *credits = about.findChild<QLabel *>(QStringLiteral("Label3"));
        QVERIFY(credits);
        const QPoint corner = credits->mapTo(&about, QPoint(1, credits->height() - 2));
        QCOMPARE(shot.pixelColor(corner), darkPalette().color(QPalette::Base));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

private:
    QString desktopStyle_;
};

QTEST_MAIN(TestDarkPalette)
#include "tst_darkpalette.moc"
