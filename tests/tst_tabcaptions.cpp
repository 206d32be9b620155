// The catalogue's page headers under a desktop's theme: a larger application
// font, and a style that is itself a proxy over the plain one, as a theme
// tool installs it (made here by a style plugin linked into the test).
#define QT_STATICPLUGIN
#include "app/mainwindow.h"
#include "widgets/catalogueview.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionTab>
#include <QStylePlugin>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "entrywindowtesting.h"

// A theme tool's style: a proxy over Fusion, found by its name.
class ProxiedFusionPlugin : public QStylePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "proxiedstyle.json")
public:
    QStyle *create(const QString &key) override
    {
        return key.compare(QLatin1String("proxied-fusion"), Qt::CaseInsensitive) == 0
                   ? new QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
                   : nullptr;
    }
};

Q_IMPORT_PLUGIN(ProxiedFusionPlugin)

namespace {

// Every tab whose caption has less room to be drawn in than it needs, in
// the font of its tab bar.
QStringList cutCaptions(const QWidget &window)
{
    QStringList cut;
    for (QTabBar *bar : window.findChildren<QTabBar *>()) {
        const QFontMetrics metrics = bar->fontMetrics();
        for (int i = 0; i < bar->count(); ++i) {
            QStyleOptionTab option;
            option.initFrom(bar);
            option.rect = bar->tabRect(i);
            option.text = bar->tabText(i);
            option.shape = bar->shape();
            const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
            const int need = metrics.size(Qt::TextShowMnemonic, option.text).width();
            if (room.width() < need)
                cut << QStringLiteral("%1 (%2 of %3 px)").arg(option.text).arg(room.width()).arg(need);
        }
    }
    return cut;
}

} // namespace

class TestTabCaptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void captionsHaveTheirRoom_data()
    {
        QTest::addColumn<bool>("themed");
        QTest::newRow("the platform's style") << false;
        QTest::newRow("a theme's proxy style, a larger font") << true;
    }
    void captionsHaveTheirRoom()
    {
        QFETCH(bool, themed);
        const QFont font = QApplication::font();
        if (themed) {
            QVERIFY(QStyleFactory::keys().contains(QStringLiteral("proxied-fusion"), Qt::CaseInsensitive));
            // The application's own proxy over the theme's, as at start-up.
            QApplication::setStyle(new QProxyStyle(QStyleFactory::create(QStringLiteral("proxied-fusion"))));
            QFont larger = font;
            larger.setPointSizeF(font.pointSizeF() * 1.6);
            QApplication::setFont(larger);
        }
        {
            TOrks w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            entrytesting::buildAllPages(&w);
            const QStringList cut = cutCaptions(w);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
            // At the window's own font the top row of headers keeps its
            // measure: all seven side by side within the catalogue.
            QTabBar *top = w.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->findChild<QTabBar *>();
            QVERIFY(top->tabRect(top->count() - 1).right() < top->width());
        }
        QApplication::setFont(font);
    }
};

QTEST_MAIN(TestTabCaptions)
#include "tst_tabcaptions.moc"
