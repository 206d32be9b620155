// Very long cells, as a file read from anywhere may hold: the grid and the
// sheet show exactly what they showed when they laid out a cell's whole text,
// while only the part that can be seen is laid out. (The benchmark, not a test,
// holds the time this takes.)
#include "gridtesting.h"
#include "app/mainwindow.h"
#include "print/reportrenderer.h"
#include "sheet/reportlayout.h"
#include "widgets/armygrid.h"
#include "widgets/celldelegate.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTest>

#include "sheettesting.h"

using sheettesting::repeated;

namespace {


const QString kWords = QStringLiteral("Choppa, Slugga, Stikkbombz, Bosspole, ");

constexpr int kDpi = 254;

// The first line as it was found before long texts were bounded.
QString wholeTextFirstLine(const QString &text, qreal width, const QFontMetricsF &metrics)
{
    return sheettesting::wholeTextFirstLine(text, width,
                                            [&metrics](const QString &s) { return metrics.horizontalAdvance(s); });
}

// A fixed-width label drawn as the sheet drew it before: the first line
// whole, in the label's font and place, clipped at the label's edges.
void drawAsBefore(QImage &image, const sheet::Report &sheet, const sheet::Label &label, const QString &text)
{
    const qreal dotsPerMm = image.logicalDpiX() / 25.4;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(sheet.marginMm * dotsPerMm, sheet.marginMm * dotsPerMm);
    painter.setPen(QPen(Qt::black, 0));
    painter.setFont(print::qtFont(label.font.value_or(sheet.defaultFont)));
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QRectF box(label.rect.topLeft() * dotsPerMm, label.rect.bottomRight() * dotsPerMm);
    const QString line = wholeTextFirstLine(text, box.width(), metrics);
    const int align = (label.alignment == sheet::Align::Center ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    painter.setClipRect(box);
    painter.drawText(box, align | Qt::TextSingleLine | Qt::TextDontClip, line);
}

} // namespace

class TestLongCells : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gridShowsWhatTheWholeTextShowed_data();
    void gridShowsWhatTheWholeTextShowed();
    void gridLaysOutOnlyWhatCanShow();

    void sheetPrintsWhatTheWholeTextPrinted_data();
    void sheetPrintsWhatTheWholeTextPrinted();
};

void TestLongCells::gridShowsWhatTheWholeTextShowed_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("words, 30,000 characters") << repeated(kWords, 30000);
    QTest::newRow("one word") << repeated(QStringLiteral("Waaagh"), 3000);
    QTest::newRow("just past the first measured length") << repeated(kWords, 70);
    QTest::newRow("leading spaces") << QString(40, u' ') + repeated(kWords, 3000);
    QTest::newRow("three lines, each long")
        << repeated(kWords, 3000) + u'\n' + repeated(QStringLiteral("Kustom "), 3000) + u'\n' + repeated(kWords, 3000);
    QTest::newRow("a short line, then a long one") << QStringLiteral("Warboss\n") + repeated(kWords, 3000);
    QTest::newRow("carriage returns and tabs") << repeated(QStringLiteral("Choppa\tSlugga\r"), 3000);
    QTest::newRow("zero-width spaces before the words")
        << repeated(QString(QChar(0x200B)), 2000) + repeated(kWords, 3000);
    QTest::newRow("combining accents") << repeated(QStringLiteral("Bo\u0301yz "), 3000);
    QTest::newRow("characters outside the basic plane") << repeated(QStringLiteral("\U0001D50A\U0001D52C "), 3000);
    QTest::newRow("right to left") << repeated(QStringLiteral("\u0645\u0631\u062D\u0628\u0627 "), 3000);
    QTest::newRow("short") << QStringLiteral("Warboss");
}

void TestLongCells::gridShowsWhatTheWholeTextShowed()
{
    QFETCH(QString, text);

    TOrks w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    widgets::ArmyGrid *grid = w.grid();
    QVERIFY(qobject_cast<widgets::CellDelegate *>(grid->itemDelegate()));
    for (int r = 1; r <= 40; ++r)
        for (int c = 1; c <= 13; ++c)
            gridtesting::setCellText(grid, c, r, text);
    grid->setCurrentArmyRow(2);  // a selected row among the others

    const QImage shown = grid->viewport()->grab().toImage();
    // The standard delegate lays out each cell's whole text.
    grid->setItemDelegate(new QStyledItemDelegate(grid));
    const QImage whole = grid->viewport()->grab().toImage();
    QCOMPARE(shown, whole);
}

void TestLongCells::gridLaysOutOnlyWhatCanShow()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(9);
    const QFontMetricsF metrics(font);
    const qreal width = 258;  // the equipment column
    const QString words = repeated(kWords, 30000);

    const QString visible = widgets::CellDelegate::visibleText(words, metrics, width);
    QVERIFY(words.startsWith(visible));
    QVERIFY2(visible.size() < 1000, qPrintable(QString::number(visible.size())));
    QVERIFY(metrics.horizontalAdvance(visible) > width);

    // Each line is cut on its own; the line breaks stay.
    const QString lines = words + u'\n' + words;
    const QString visibleLines = widgets::CellDelegate::visibleText(lines, metrics, width);
    QCOMPARE(visibleLines, visible + u'\n' + visible);

    // What fits is left as it is.
    QCOMPARE(widgets::CellDelegate::visibleText(QStringLiteral("Warboss\nNob"), metrics, width), QStringLiteral("Warboss\nNob"));
}

void TestLongCells::sheetPrintsWhatTheWholeTextPrinted_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");

    const QString words = repeated(kWords, 30000);
    const QString word = repeated(QStringLiteral("Waaagh"), 30000);
    QTest::newRow("RK07 equipment, words") << "RK07" << words;
    QTest::newRow("RA05 unit, one word") << "RA05" << word;
    QTest::newRow("RArmyname, words") << "RArmyname" << words;
    QTest::newRow("RAuthor, leading spaces and one word") << "RAuthor" << QString(20, u' ') + word;
    QTest::newRow("RB03 profile, centred, first word too wide") << "RB03" << words;
    QTest::newRow("RJ04 profile, centred, a word of 60 characters")
        << "RJ04" << repeated(QStringLiteral("Waaagh"), 60) + u' ' + words;
    QTest::newRow("RL10 cost, centred, a short first line") << "RL10" << QStringLiteral("5 ") + words;
    QTest::newRow("RK08 equipment, a second paragraph") << "RK08" << QStringLiteral("Power klaw\n") + words;
    QTest::newRow("RK09 equipment, zero-width spaces first")
        << "RK09" << repeated(QString(QChar(0x200B)), 5000) + words;
    QTest::newRow("RK10 equipment, fits") << "RK10" << QStringLiteral("Power klaw, Mega armour");
}

void TestLongCells::sheetPrintsWhatTheWholeTextPrinted()
{
    QFETCH(QString, label);
    QFETCH(QString, text);

    sheet::Report sheet = sheet::armySheet();
    QVERIFY(sheet.label(label));
    const sheet::Label &printedLabel = *sheet.label(label);
    // The sheet with that label blank, and the label drawn on it as it was
    // drawn before: its whole first line laid out, clipped at its edges.
    QImage expected = print::renderImage(sheet, kDpi);
    drawAsBefore(expected, sheet, printedLabel, text);

    sheet.label(label)->caption = text;
    const QImage printed = print::renderImage(sheet, kDpi);
    QVERIFY(printed != print::renderImage(sheet::armySheet(), kDpi));  // the text is on the page
    QCOMPARE(printed, expected);
}

QTEST_MAIN(TestLongCells)
#include "tst_longcells.moc"
