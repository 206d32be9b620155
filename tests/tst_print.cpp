// The printed army sheet: the report's elements, the fill from the main window,
// where the texts and the rules land on the page, and the preview that prints
// only when told to.
#include "gridtesting.h"
#include "app/mainwindow.h"
#include "app/appinfo.h"
#include "widgets/armygrid.h"
#include "armylist/datetext.h"
#include "print/reportform.h"
#include "print/reportrenderer.h"
#include "sheettesting.h"
#include "testsupport.h"

#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using sheettesting::repeated;
using sheettesting::wholeTextFirstLine;

namespace {

// Subtracted when PDF positions are read and added again when a pixel is looked up, so all
// expected positions in this test count from the margin corner.
constexpr qreal kMargin = 15;          // mm around the area the layout is measured in
// PDF positions come in points of 1/72 inch; one point is about 0.353 mm.
constexpr qreal kMmPerPoint = 25.4 / 72;

// A word of the PDF's text, its box in millimetres inside the margins.
struct Word {
    QString text;
    QRectF box;
};

// Gives an empty list when the tool cannot be started, fails or takes longer than a minute. The
// order is that of the tool's output, which the tests joining words into a line rely on.
QList<Word> pdfWords(const QString &pdfPath)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Captures 1 to 4 are the left, top, right and bottom edges, capture 5 the text. The text is
    // matched lazily, so it stops at the first closing tag.
    static const QRegularExpression wordRe(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>)re"));
    QList<Word> words;
    for (const QRegularExpressionMatch &m : wordRe.globalMatch(html)) {
        // For example, 72 points are 25.4 mm from the paper's edge and so 10.4 mm inside the
        // margin.
        auto mm = [&m](int i) { return m.captured(i).toDouble() * kMmPerPoint - kMargin; };
        QString text = m.captured(5);
        // The ampersand is decoded last. Done first, a printed "&lt;" that arrives as "&amp;lt;"
        // would be decoded twice and end up as "<".
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.append({text, QRectF(QPointF(mm(1), mm(2)), QPointF(mm(3), mm(4)))});
    }
    return words;
}

QString pdfInfo(const QString &pdfPath)
{
    // When the tool gives nothing the result is an empty text, which fails the callers' searches
    // for title, pages and paper size.
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdfPath});
    pdfinfo.waitForFinished(60000);
    return QString::fromUtf8(pdfinfo.readAllStandardOutput());
}

// The sheet as the preview's paint request draws it, into a PDF file.
bool writePdf(const TReportForm &form, const QString &path)
{
    // With PDF as the format and a file name set, the sheet is written without a printer or a
    // dialog. The form's own settings are applied before it draws, as they fix the page that the
    // positions refer to.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    form.setUpPrinter(&printer);
    form.print(&printer);
    return QFile::exists(path);
}

// Runs the print handler; `inPreview` sees the preview window, which is then
// closed without printing unless `inPreview` has closed it already.
void runPrint(TOrks &window, const std::function<void(QPrintPreviewDialog *)> &inPreview = {})
{
    // The answer is set up before the action is triggered, because it is meant for the dialog
    // which that action opens. `inPreview` is copied into it and may be empty.
    testsupport::answerNextDialog([inPreview](QWidget *modal) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(modal);
        if (preview && inPreview)
            inPreview(preview);
        // A dialog that is not a preview is rejected as well, so it cannot hold up the test. One
        // that `inPreview` has already closed is left alone, and keeps its own result.
        if (modal->isVisible())
            static_cast<QDialog *>(modal)->reject();
    });
    testsupport::trigger(window, "Index1");
}

QLineEdit *edit(TOrks &w, const char *name)
{
    // Null for an unknown name; the callers use the result directly, so the name must be that of a
    // line edit in the window.
    return w.findChild<QLineEdit *>(QLatin1String(name));
}

QString numberedWords(int count)
{
    // Three words give "w01 w02 w03". The two-digit padding keeps the words equally wide and
    // matches the pattern the cut test looks for, which holds up to 99 words.
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words << QStringLiteral("w%1").arg(i, 2, 10, QLatin1Char('0'));
    return words.join(QLatin1Char(' '));
}

// A measure of the font a label is printed in, free of screen hinting.
qreal textWidthMm(const QFont &font, const QString &text)
{
    // The one-pixel image is never drawn on; it only lends the font metrics its resolution of
    // about 1200 dots per inch. The advance in dots is then turned into millimetres: 1200 dots are
    // 25.4 mm.
    QImage device(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(1200 / 0.0254);
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    return QFontMetricsF(font, &device).horizontalAdvance(text) * 25.4 / 1200;
}

} // namespace

// Two kinds of test share this class. Some read `filledWords_`, the words of one PDF made in
// `initTestCase`, and must leave it unchanged; the others build their own window, form or image.
// Functions ending in `_data` supply the rows for the test of the same name.
class TestPrint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void sheetHasItsNamedElements();
    void firstLine_data();
    void firstLine();
    void firstLineOfLongTexts_data();
    void firstLineOfLongTexts();

    void printFillsEveryLabelFromTheWindow();
    void clearAllGivesBlankTableOnNextSheet();

    void textsStandWhereLaidOut_data();
    void textsStandWhereLaidOut();
    void longTextsCutAfterLastWholeWord_data();
    void longTextsCutAfterLastWholeWord();
    void footerLine();
    void dateStaysInsideItsPlace_data();
    void dateStaysInsideItsPlace();

    void ruledLinesAtTheirPositions_data();
    void ruledLinesAtTheirPositions();
    void pageFrameOnInnerSideOfMargins();

    void previewPrintsOnlyOnCommand_data();
    void previewPrintsOnlyOnCommand();
    void keptPreviewShowsTheSheetAsItIsNow();

private:
    // Holds the PDFs of all tests and is removed with the test object, so each test or row uses a
    // file name of its own.
    QTemporaryDir tmp_;
    QList<Word> filledWords_;  // the words of the sample sheet's PDF
    // Day and month differ, so a date printed in the wrong order shows: 09/03/2024 is right here,
    // 03/09/2024 is not.
    QDate date_{2024, 3, 9};
};

void TestPrint::initTestCase()
{
    // The printed date follows the default locale, so this is set before any window or form
    // exists; otherwise the expected 09/03/2024 would depend on the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QVERIFY(tmp_.isValid());

    // The sample sheet: a filled list, long texts where labels have fixed widths.
    TOrks w;
    edit(w, "ArmyName")->setText(QStringLiteral("Bad Moon Boyz"));
    edit(w, "Author")->setText(QStringLiteral("Grukk"));
    w.findChild<QDateEdit *>(QStringLiteral("Date"))->setDate(date_);
    // Thirteen texts in column order, from the name to the category; index `c - 1` belongs to grid
    // column `c`.
    const QStringList warboss{"Warboss", "5", "2", "10", "5", "3", "4", "4", "9", "2+",
                              "Power claw, Mega armour", "115", "HQ"};
    const QStringList kans{"3 Killer Kanz", "4", "2", "5", "5", "1", "2", "3", "7", "-",
                           "Armour 11/11/10, Rokkit launcha", "135", "HS"};
    // The first and the last row are filled, so an error in the row pitch that adds up down the
    // page shows at row 40.
    for (int c = 1; c <= 13; ++c) {
        gridtesting::setCellText(w.grid(), c, 1, warboss[c - 1]);
        gridtesting::setCellText(w.grid(), c, 40, kans[c - 1]);
    }
    // Twenty words in the unit name and sixty in the equipment are more than the labels hold,
    // which gives the cut tests something to cut.
    gridtesting::setCellText(w.grid(), 1, 5, numberedWords(20));
    gridtesting::setCellText(w.grid(), 11, 7, numberedWords(60));
    // Brings the expected total to 115 + 135 + 20 = 270.
    gridtesting::setCellText(w.grid(), 12, 7, QStringLiteral("20"));
    runPrint(w);

    // Long header values go straight into the labels: the fixed widths hold one line.
    TReportForm *form = w.reportForm();
    // This has to follow `runPrint`, which fills the labels from the window and would replace
    // these captions.
    form->label(QStringLiteral("RArmyname"))->caption = numberedWords(30);
    form->label(QStringLiteral("RAuthor"))->caption = numberedWords(30);

    const QString pdf = tmp_.filePath(QStringLiteral("filled.pdf"));
    QVERIFY(writePdf(*form, pdf));
    filledWords_ = pdfWords(pdf);
    // A failure here stops the run before the tests that depend on the words, since Qt Test runs
    // no test function after a failed `initTestCase`.
    QVERIFY2(!filledWords_.isEmpty(), "pdftotext (poppler-utils) gave no words");
}

void TestPrint::sheetHasItsNamedElements()
{
    const TReportForm form;
    QStringList missing;
    // The elements that do not follow a numbered series, or stand outside it, are listed by hand;
    // the loops below add the numbered ones.
    QStringList names{QStringLiteral("TitleBand1"), QStringLiteral("QRShape16"), QStringLiteral("RArmyname"),
                      QStringLiteral("RAuthor"), QStringLiteral("RTotal"), QStringLiteral("RDate")};
    for (int i = 1; i <= 13; ++i)
        names << QStringLiteral("QRShape%1").arg(i);
    for (int i = 1; i <= 18; ++i)
        names << QStringLiteral("QRLabel%1").arg(i);
    // A cell's name is R, the column's letter and the row in two digits: RK07 is column 11, row 7.
    // These few sit at the corners and inside; the full number is counted further down.
    for (const char *cell : {"RA01", "RL01", "RA40", "RL40", "RK07", "RF23"})
        names << QLatin1String(cell);
    // Missing names are collected first, so one failure reports them all.
    for (const QString &name : names)
        if (!form.report().element(name))
            missing << name;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));

    // The category column and a 41st row are not on the sheet.
    QVERIFY(!form.report().element(QStringLiteral("RM01")));
    QVERIFY(!form.report().element(QStringLiteral("RA41")));
    QVERIFY(!form.report().element(QStringLiteral("RA00")));

    // Twelve letters, A to L, and rows 01 to 40 with a leading zero: 12 x 40 = 480 labels. A
    // doubled or misnamed label would change the count.
    static const QRegularExpression cellName(QStringLiteral("^R[A-L](0[1-9]|[1-3][0-9]|40)$"));
    int cells = 0;
    for (const sheet::Label &l : form.report().labels)
        cells += cellName.match(l.name).hasMatch();
    QCOMPARE(cells, 480);
    QCOMPARE(form.report().title, QStringLiteral("Orks"));
}

void TestPrint::firstLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<QString>("expected");

    // Widths in characters: the measure below counts them.
    QTest::newRow("fits whole") << "abc def" << qreal(7) << "abc def";
    // A text as wide as the label still fits: four characters in a width of 4.
    QTest::newRow("one word exactly fits") << "abcd" << qreal(4) << "abcd";
    QTest::newRow("next word ends exactly at the edge") << "abc def ghi" << qreal(7) << "abc def";
    // The whole text is 11 wide against 10, so the line goes back to the end of "def" at 7 and
    // does not keep a part of "ghi".
    QTest::newRow("next word one short") << "abc def ghi" << qreal(10) << "abc def";
    QTest::newRow("cut inside the second word") << "abc def" << qreal(5) << "abc";
    // There is no earlier break to go back to, so the word is given whole although it is 8 wide in
    // a label of 4; the result is neither empty nor cut inside the word.
    QTest::newRow("first word wider than the label") << "abcdefgh ij" << qreal(4) << "abcdefgh";
    // Five characters would reach into the spaces, but the line ends with the last letter before
    // them.
    QTest::newRow("run of spaces dropped at the break") << "abc   def" << qreal(5) << "abc";
    QTest::newRow("spaces inside the line kept") << "ab  cd ef" << qreal(6) << "ab  cd";
    // Leading spaces take up width: "  ab" is 4 wide, and adding " cd" would make 7 against the 5
    // allowed.
    QTest::newRow("leading spaces kept") << "  ab cd" << qreal(5) << "  ab";
    QTest::newRow("first paragraph only") << "ab\ncd" << qreal(10) << "ab";
    // Neither the carriage return nor the line feed may be left at the end of the line.
    QTest::newRow("CR LF ends the line") << "ab cd\r\nef" << qreal(10) << "ab cd";
    QTest::newRow("empty") << "" << qreal(3) << "";
}

void TestPrint::firstLine()
{
    QFETCH(QString, text);
    QFETCH(qreal, width);
    QFETCH(QString, expected);
    // One unit for each character makes the widths whole numbers and keeps the rows independent of
    // fonts.
    const auto characters = [](const QString &s) { return qreal(s.size()); };
    QCOMPARE(print::firstLine(text, width, characters), expected);
}

void TestPrint::firstLineOfLongTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("width");

    const QString words = repeated(QStringLiteral("Choppa, Slugga, Stikkbombz, "), 30000);
    QTest::newRow("words, narrow") << words << qreal(10);
    QTest::newRow("words, wide") << words << qreal(300);
    // Without a space there is nowhere to break, so the result is the whole word, yet the limit on
    // measuring still holds.
    QTest::newRow("one word") << repeated(QStringLiteral("Waaagh"), 30000) << qreal(40);
    QTest::newRow("leading spaces, then one word") << QString(100, u' ') + repeated(QStringLiteral("Waaagh"), 30000)
                                                   << qreal(40);
    QTest::newRow("long runs of spaces") << repeated(QStringLiteral("ab      "), 30000) << qreal(40);
    // 63 letters and a space put the break at 64 characters. Within 70 the line goes on with "y y
    // y" and ends at 69, as one more "y" would end at 71.
    QTest::newRow("a break at the first measured length")
        << QString(63, u'x') + u' ' + repeated(QStringLiteral("y "), 30000) << qreal(70);
    // The first paragraph is 10 characters and fits in 40; nothing after the line feed may reach
    // the result or add to the measuring.
    QTest::newRow("a short first paragraph") << QStringLiteral("Power klaw\n") + words << qreal(40);
    // The first paragraph is as long as the label is wide, 500, so it must come back whole and
    // stop at the line feed.
    QTest::newRow("a long first paragraph that fits") << words.left(500) + u'\n' + words << qreal(500);
}

void TestPrint::firstLineOfLongTexts()
{
    QFETCH(QString, text);
    QFETCH(qreal, width);

    qsizetype measured = 0;
    const auto counted = [&measured](const QString &s) {
        // Adds up the lengths over all calls, so measuring a long prefix again and again counts
        // each time.
        measured += s.size();
        return qreal(s.size());
    };
    const auto characters = [](const QString &s) { return qreal(s.size()); };
    // The expected line comes from a plain helper that is given its own measure, so its work does
    // not add to `measured`.
    QCOMPARE(print::firstLine(text, width, counted), wholeTextFirstLine(text, width, characters));
    // What is measured follows the width, not the length of the text.
    QVERIFY2(measured <= 20 * (width + 64), qPrintable(QStringLiteral("%1 characters measured").arg(measured)));
}

void TestPrint::printFillsEveryLabelFromTheWindow()
{
    TOrks w;
    edit(w, "ArmyName")->setText(QStringLiteral("Da Red Gobbos"));
    edit(w, "Author")->setText(QStringLiteral("Snikrot"));
    w.findChild<QDateEdit *>(QStringLiteral("Date"))->setDate(date_);
    // Every cell distinct, so a label filled from the wrong cell shows.
    for (int r = 1; r <= 40; ++r)
        for (int c = 1; c <= 12; ++c)
            gridtesting::setCellText(w.grid(), c, r, QStringLiteral("c%1r%2").arg(c).arg(r));
    // A row without a name still prints its other cells; an empty cell an empty label.
    gridtesting::setCellText(w.grid(), 1, 3, QString());
    // Rows 3 and 4 separate two cases: a missing name must not suppress the row, and a missing
    // cell in the middle must not shift its neighbours.
    gridtesting::setCellText(w.grid(), 5, 4, QString());
    // Costs and categories replace the placeholder texts, so that the total can be reckoned. The
    // categories alternate between "cu" and "HQ", and the rows of both count in the total.
    for (int r = 1; r <= 40; ++r) {
        gridtesting::setCellText(w.grid(), 12, r, QStringLiteral("10"));
        gridtesting::setCellText(w.grid(), 13, r, r % 2 ? QStringLiteral("cu") : QStringLiteral("HQ"));
    }
    // The total as its label shows it.
    gridtesting::setCellText(w.grid(), 12, 1, QStringLiteral("999"));
    // 39 rows at 10 points and one at 999 make 1389. The text is kept from before printing, to
    // compare with the sheet and with the window afterwards.
    const QString total = w.totalCaption();
    QCOMPARE(total, QStringLiteral("1389"));
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("Total"))->text(), total);
    // A snapshot of the list and the header, compared after the preview has closed.
    const armylist::Document before = w.document();

    runPrint(w);

    TReportForm *form = w.reportForm();
    QCOMPARE(form->label(QStringLiteral("RArmyname"))->caption, QStringLiteral("Da Red Gobbos"));
    QCOMPARE(form->label(QStringLiteral("RAuthor"))->caption, QStringLiteral("Snikrot"));
    QCOMPARE(form->label(QStringLiteral("RDate"))->caption, QStringLiteral("09/03/2024"));
    QCOMPARE(form->label(QStringLiteral("RTotal"))->caption, total);
    QStringList wrong;
    for (int r = 1; r <= 40; ++r)
        for (int c = 1; c <= 12; ++c) {
            // Column 2 of row 3, for example, gives RB03. Column 13 is left out of the loop, as it
            // has no label on the sheet.
            const QString name = sheet::cellLabelName(c, r);
            if (form->label(name)->caption != w.grid()->cellText(c, r))
                wrong << name;
        }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u' ')));
    QCOMPARE(form->label(QStringLiteral("RA03"))->caption, QString());
    QCOMPARE(form->label(QStringLiteral("RB03"))->caption, QStringLiteral("c2r3"));
    QCOMPARE(form->label(QStringLiteral("RE04"))->caption, QString());
    QCOMPARE(form->label(QStringLiteral("RL01"))->caption, QStringLiteral("999"));

    // Printing leaves the list, the header fields and the totals as they were.
    const armylist::Document after = w.document();
    QCOMPARE(after.name, before.name);
    QCOMPARE(after.author, before.author);
    QCOMPARE(after.date, before.date);
    QVERIFY(after.rows == before.rows);
    QCOMPARE(w.totalCaption(), total);
}

void TestPrint::clearAllGivesBlankTableOnNextSheet()
{
    TOrks w;
    edit(w, "ArmyName")->setText(QStringLiteral("Waaagh"));
    // All forty rows are filled, with 5 points each, so the first sheet shows a total of 200 and
    // any label not blanked later still holds a text.
    for (int r = 1; r <= 40; ++r)
        for (int c = 1; c <= 13; ++c)
            gridtesting::setCellText(w.grid(), c, r, c == 12 ? QStringLiteral("5") : QStringLiteral("x%1").arg(r));
    runPrint(w);
    TReportForm *form = w.reportForm();
    QCOMPARE(form->label(QStringLiteral("RK40"))->caption, QStringLiteral("x40"));
    QCOMPARE(form->label(QStringLiteral("RTotal"))->caption, QStringLiteral("200"));

    testsupport::trigger(w, "Clearall1");
    // `form` is not fetched again after this: the window keeps one form, so its labels still hold
    // the first sheet unless the new fill overwrites them with empty texts.
    runPrint(w);

    QStringList leftOver;
    for (int r = 1; r <= 40; ++r)
        for (int c = 1; c <= 12; ++c)
            if (!form->label(sheet::cellLabelName(c, r))->caption.isEmpty())
                leftOver << sheet::cellLabelName(c, r);
    QVERIFY2(leftOver.isEmpty(), qPrintable(leftOver.join(u' ')));
    QCOMPARE(form->label(QStringLiteral("RTotal"))->caption, QStringLiteral("0"));
    // Clearing empties the list but leaves the army's name, so the header still prints it.
    QCOMPARE(form->label(QStringLiteral("RArmyname"))->caption, QStringLiteral("Waaagh"));

    // And on the page: the table between the column titles and its bottom is blank.
    const QString pdf = tmp_.filePath(QStringLiteral("cleared.pdf"));
    QVERIFY(writePdf(*form, pdf));
    QStringList inTable;
    // 12 mm lies between the column titles, whose tops are at 8.47, and the first row at 12.70;
    // 182.30 is the bottom of the table. The notes and the footer below it are thus left out.
    for (const Word &word : pdfWords(pdf))
        if (word.box.top() > 12 && word.box.bottom() < 182.30)
            inTable << word.text;
    QVERIFY2(inTable.isEmpty(), qPrintable(inTable.join(u' ')));
}

void TestPrint::textsStandWhereLaidOut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("x");  // the left edge, or the centre of a centred label
    QTest::addColumn<qreal>("y");
    QTest::addColumn<bool>("centred");

    // One pitch serves both ways: from one profile column to the next and from one row to the
    // next. Row 7 begins at 12.70 + 6 x 4.233 = 38.10 mm.
    const qreal pitch = 4.233;
    // The middle of the first profile column, 31.745 mm; the T column, three further on, is
    // centred at about 44.44 mm.
    const qreal profileCentre = 29.63 + 4.23 / 2;
    const qreal costCentre = 170.39 + 5.82 / 2;
    // Written out rather than derived from the pitch; 39 steps from 12.70 give 177.79, which
    // agrees within the tolerance.
    const qreal row40 = 177.80;

    // Each row's name begins with the element's name, up to the first space: the test takes it
    // from there to find the label and its font.
    QTest::newRow("QRLabel1 Name:") << "Name:" << 2.12 << 2.12 << false;
    QTest::newRow("RArmyname") << "w01" << 10.58 << 2.12 << false;
    QTest::newRow("QRLabel14 Author:") << "Author:" << 63.50 << 2.12 << false;
    QTest::newRow("RAuthor") << "w01" << 73.55 << 2.12 << false;
    QTest::newRow("QRLabel15 Points:") << "Points:" << 114.30 << 2.12 << false;
    // The total of the sample list, 115 + 135 + 20.
    QTest::newRow("RTotal") << "270" << 123.30 << 2.12 << false;
    QTest::newRow("QRLabel16 Date:") << "Date:" << 155.84 << 2.12 << false;
    QTest::newRow("RDate") << "09/03/2024" << 162.98 << 2.12 << false;

    QTest::newRow("QRLabel2 Unit/Character") << "Unit/Character" << 4.23 << 8.47 << false;
    QTest::newRow("QRLabel3 WS") << "WS" << profileCentre << 8.47 << true;
    QTest::newRow("QRLabel6 T") << "T" << profileCentre + 3 * pitch << 8.47 << true;
    QTest::newRow("QRLabel11 Sv") << "Sv" << profileCentre + 8 * pitch << 8.47 << true;
    QTest::newRow("QRLabel12 Equipment") << "Equipment" << 69.85 << 8.47 << false;
    QTest::newRow("QRLabel13 Points") << "Points" << costCentre << 8.47 << true;

    QTest::newRow("RA01") << "Warboss" << 4.23 << 12.70 << false;
    QTest::newRow("RB01") << "5" << profileCentre << 12.70 << true;
    QTest::newRow("RD01") << "10" << profileCentre + 2 * pitch << 12.70 << true;
    QTest::newRow("RJ01") << "2+" << profileCentre + 8 * pitch << 12.70 << true;
    // The PDF is read word by word, so a longer text is looked for by its first word.
    QTest::newRow("RK01") << "Power" << 69.85 << 12.70 << false;
    QTest::newRow("RL01") << "115" << costCentre << 12.70 << true;
    QTest::newRow("RL07") << "20" << costCentre << 12.70 + 6 * pitch << true;
    QTest::newRow("RA40") << "3" << 4.23 << row40 << false;
    QTest::newRow("RI40") << "7" << profileCentre + 7 * pitch << row40 << true;
    QTest::newRow("RK40") << "Armour" << 69.85 << row40 << false;
    QTest::newRow("RL40") << "135" << costCentre << row40 << true;

    QTest::newRow("QRLabel17 Notes") << "Notes" << 3.17 << 185.21 << false;
    QTest::newRow("QRLabel18 footer") << "Warhammer" << 2.12 << 262.47 << false;
}

void TestPrint::textsStandWhereLaidOut()
{
    QFETCH(QString, text);
    QFETCH(qreal, x);
    QFETCH(qreal, y);
    QFETCH(bool, centred);

    // The nearest word of that text to the expected place. The army name starts
    // so close to its caption that the PDF's text joins them into one word
    // ("Name:w01"): a word that starts with the text was joined to the label
    // after it, one that ends with it to the label before it.
    const QString element = QString::fromLatin1(QTest::currentDataTag()).section(u' ', 0, 0);
    const TReportForm form;
    const sheet::Label *label = form.label(element);
    QVERIFY(label);
    const QFont font = print::qtFont(label->font.value_or(form.report().defaultFont));
    // For a joined word such as "Name:w01" the left edge belongs to the caption. The start of
    // "w01" is then the word's right edge less the width of "w01" in the label's font.
    auto leftOf = [&](const Word &word) {
        return word.text.startsWith(text) ? word.box.left() : word.box.right() - textWidthMm(font, text);
    };

    // Points into `filledWords_`, which is read through `as_const` and not changed while the
    // pointer is in use.
    const Word *best = nullptr;
    qreal bestDistance = 1e9;
    for (const Word &word : std::as_const(filledWords_)) {
        // A centred text must be a word of its own, because the centre of a joined word says
        // nothing about either part.
        if (word.text != text && (centred || !(word.text.startsWith(text) || word.text.endsWith(text))))
            continue;
        const qreal wx = centred ? word.box.center().x() : leftOf(word);
        // Short texts such as "5" or "3" occur several times on the sheet; the distance picks the
        // one that belongs to this label.
        const qreal distance = std::hypot(wx - x, word.box.top() - y);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &word;
        }
    }
    QVERIFY2(best, qPrintable(QStringLiteral("'%1' is not on the sheet").arg(text)));
    const qreal wx = centred ? best->box.center().x() : leftOf(*best);
    // One millimetre allows for the font's own spacing, yet stays well below the 4.233 mm to the
    // next row or profile column.
    QVERIFY2(qAbs(wx - x) <= 1.0, qPrintable(QStringLiteral("x %1 mm, expected %2").arg(wx).arg(x)));
    QVERIFY2(qAbs(best->box.top() - y) <= 1.0,
             qPrintable(QStringLiteral("y %1 mm, expected %2").arg(best->box.top()).arg(y)));
}

void TestPrint::longTextsCutAfterLastWholeWord_data()
{
    QTest::addColumn<qreal>("left");
    QTest::addColumn<qreal>("right");
    QTest::addColumn<qreal>("y");
    QTest::addColumn<int>("given");  // words in the text

    // The right edge is the label's left edge plus its width: 10.58 + 51.06 = 61.64 mm.
    QTest::newRow("RArmyname, 8 pt bold") << 10.58 << 10.58 + 51.06 << 2.12 << 30;
    QTest::newRow("RAuthor, 8 pt bold") << 73.55 << 73.55 + 38.89 << 2.12 << 30;
    QTest::newRow("RA05, unit name") << 4.23 << 4.23 + 25.66 << 12.70 + 4 * 4.233 << 20;
    QTest::newRow("RK07, equipment") << 69.85 << 69.85 + 98.69 << 12.70 + 6 * 4.233 << 60;
}

void TestPrint::longTextsCutAfterLastWholeWord()
{
    QFETCH(qreal, left);
    QFETCH(qreal, right);
    QFETCH(qreal, y);
    QFETCH(int, given);

    // The texts are "w01 w02 ...": all words of one width (the digits are
    // tabular), so the pitch of the printed words tells where the next would end.
    static const QRegularExpression numbered(QStringLiteral("w(\\d\\d)$"));
    QList<Word> line;
    QList<int> numbers;
    for (const Word &word : std::as_const(filledWords_)) {
        // Words up to 10 mm past the label are gathered too, so one that runs over the edge is
        // caught by the check below instead of being overlooked.
        if (qAbs(word.box.top() - y) > 1.0 || word.box.right() < left || word.box.left() > right + 10)
            continue;
        // The pattern is tied to the end of the word only, so "Name:w01" still counts as number 1.
        const QRegularExpressionMatch m = numbered.match(word.text);
        if (!m.hasMatch())
            continue;
        line << word;
        numbers << m.captured(1).toInt();
    }
    // With three words the last two are both free of a joined caption, so the distance between
    // them is a true pitch.
    QVERIFY2(line.size() >= 3, "fewer than three words printed");
    for (int i = 0; i < numbers.size(); ++i)
        QCOMPARE(numbers[i], i + 1);  // whole words, in order, from the first
    // Fewer words than given shows that the text was really cut and the row tests what it means
    // to.
    QVERIFY(numbers.size() < given);

    const Word &last = line.last();
    // (The first word may be joined to a caption, so the pitch is taken at the end.)
    const qreal pitch = last.box.left() - line[line.size() - 2].box.left();
    // No word may cross the label's edge; the tenth of a millimetre covers rounding in the PDF.
    QVERIFY2(last.box.right() <= right + 0.1,
             qPrintable(QStringLiteral("last word ends at %1 mm, the label at %2").arg(last.box.right()).arg(right)));
    // The cut may not come too early either: with a last word ending at 58 and a pitch of 7, the
    // next would end at 65, past a label ending at 61.64.
    QVERIFY2(last.box.right() + pitch > right,
             qPrintable(QStringLiteral("the next word would end at %1 mm, inside the label ending at %2")
                            .arg(last.box.right() + pitch)
                            .arg(right)));
}

void TestPrint::footerLine()
{
    QList<Word> footer;
    // The notes frame ends at 259.56 mm, so what begins below 260 belongs to the footer.
    for (const Word &word : std::as_const(filledWords_))
        if (word.box.top() > 260)
            footer << word;
    QVERIFY(!footer.isEmpty());
    QStringList texts;
    for (const Word &word : std::as_const(footer)) {
        QVERIFY2(qAbs(word.box.top() - 262.47) <= 1.0, qPrintable(word.text));  // one line
        // 180 mm is the width between the margins: 210 mm of paper less 15 on each side.
        QVERIFY2(word.box.right() <= 180, qPrintable(word.text));              // inside the frame
        texts << word.text;
    }
    const QString line = texts.join(u' ');
    static const QRegularExpression notice(
        QStringLiteral("^Warhammer 40,000 .*Games Workshop Ltd.* All rights reserved\\. "
                       "This army was generated with Gorvane (\\S+)$"));
    const QRegularExpressionMatch m = notice.match(line);
    QVERIFY2(m.hasMatch(), qPrintable(line));
    // Checked against the constant and then against the written-out number, so a new version
    // number has to be changed in the next check as well.
    QCOMPARE(m.captured(1), app::kVersion);
    QVERIFY(line.endsWith(QStringLiteral("Gorvane 1.0")));
}

void TestPrint::dateStaysInsideItsPlace_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("format");  // empty: the locale's short date
    QTest::addColumn<bool>("fits");       // at the sheet's own 8 points
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QString() << true;
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QString() << true;
    // Gives "Thursday, 17 December 2026" for the date used below, too long for the place at 8
    // points, so it must be printed smaller.
    QTest::newRow("month name") << QLocale(QLocale::English, QLocale::UnitedStates)
                                << QStringLiteral("dddd, d MMMM yyyy") << false;
}

// The date runs from its place to the table's right edge, whatever the
// locale makes of it; a date that fits keeps the header's font.
void TestPrint::dateStaysInsideItsPlace()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, format);
    QFETCH(bool, fits);
    // A default-constructed `QLocale` is a copy of the current default. It is put back straight
    // after the fill, before any check can leave the function, so the other tests keep their
    // locale.
    const QLocale before;
    QLocale::setDefault(locale);
    armylist::Document document = armylist::freshDocument();
    document.date = QDate(2026, 12, 17);
    TReportForm form;
    form.fill(document, QStringLiteral("0"), app::kVersion);
    QLocale::setDefault(before);
    // Made with the locale passed explicitly, so the expected text does not depend on the default
    // that was just restored.
    QString date = armylist::dateText(document.date, locale);
    if (!format.isEmpty()) {
        date = locale.toString(document.date, format);
        // The fill writes the short date, so the long form is put into the label afterwards and
        // before the sheet is drawn.
        form.label(QStringLiteral("RDate"))->caption = date;
    }
    QCOMPARE(form.label(QStringLiteral("RDate"))->caption, date);

    // The row's name goes into the file name, with hyphens for spaces, so each row reads its own
    // PDF.
    const QString pdf = tmp_.filePath(QStringLiteral("date-%1.pdf").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')));
    QVERIFY(writePdf(form, pdf));
    QStringList printed;
    qreal right = 0;
    qreal height = 0;
    qreal captionHeight = 0;
    for (const Word &word : pdfWords(pdf)) {
        // Keeps the header line at 2.12 mm; the column titles at 8.47 are well outside.
        if (qAbs(word.box.top() - 2.12) > 1.5)
            continue;
        // The caption is printed at the header's size, so its height is the yardstick for the
        // date's.
        if (word.text.startsWith(QLatin1String("Date:")))
            captionHeight = word.box.height();
        // The date begins at 162.98 mm and its caption at 155.84, so this limit separates the two.
        if (word.box.left() < 162.5)
            continue;
        printed << word.text;
        right = std::max(right, word.box.right());
        height = std::max(height, word.box.height());
    }
    // Unlike the long names, the date may not lose a word: the printed words together must give
    // all of it.
    QCOMPARE(printed.join(u' '), date);
    QVERIFY2(right <= 177.80 + 0.1, qPrintable(QStringLiteral("the date ends at %1 mm").arg(right)));
    QVERIFY(captionHeight > 0);
    // Equal heights mean that the font was kept; a lower word means that it was reduced to make
    // the date fit.
    if (fits)
        QVERIFY2(qAbs(height - captionHeight) < 0.2, qPrintable(QStringLiteral("%1 / %2").arg(height).arg(captionHeight)));
    else
        QVERIFY(height < captionHeight);
}

void TestPrint::ruledLinesAtTheirPositions_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<qreal>("at");     // x of a vertical line, y of a horizontal one
    QTest::addColumn<qreal>("from");   // where it starts and ends along its length
    QTest::addColumn<qreal>("to");

    // A frame is tested as four separate lines, each with its own start and end.
    QTest::newRow("QRShape16 left") << true << 2.12 << 7.41 << 182.30;
    QTest::newRow("QRShape16 right") << true << 177.80 << 7.41 << 182.30;
    QTest::newRow("QRShape16 top") << false << 7.41 << 2.12 << 177.80;
    QTest::newRow("QRShape16 bottom") << false << 182.30 << 2.12 << 177.80;
    QTest::newRow("QRShape2 under the titles") << false << 11.77 << 2.12 << 177.80;
    // The rules on both sides of the nine profile columns, about 4.233 mm apart.
    const qreal rules[] = {29.77, 34.00, 38.23, 42.47, 46.70, 50.93, 55.17, 59.40, 63.63, 67.87};
    // The ten positions belong to QRShape3 up to QRShape12.
    for (int i = 0; i < 10; ++i)
        QTest::addRow("QRShape%d", i + 3) << true << rules[i] << 7.41 << 182.30;
    QTest::newRow("QRShape13 before the cost") << true << 169.47 << 7.41 << 182.30;
    QTest::newRow("QRShape1 left") << true << 2.12 << 184.15 << 259.56;
    QTest::newRow("QRShape1 right") << true << 177.80 << 184.15 << 259.56;
    QTest::newRow("QRShape1 top") << false << 184.15 << 2.12 << 177.80;
    QTest::newRow("QRShape1 bottom") << false << 259.56 << 2.12 << 177.80;
}

namespace {

constexpr int kDpi = 254;  // 10 dots per millimetre

bool darkAt(const QImage &image, qreal xMm, qreal yMm)
{
    // At 10 dots per millimetre, a line at 2.12 mm is looked for at dot 171: (2.12 + 15) x 10,
    // rounded.
    const int px = qRound((xMm + kMargin) * 10);
    const int py = qRound((yMm + kMargin) * 10);
    return qGray(image.pixel(px, py)) < 128;
}

// Dark within two dots (0.2 mm) of the point, across the line's direction.
bool lineAt(const QImage &image, bool vertical, qreal at, qreal along)
{
    // Five dots are tried, from 0.2 mm before to 0.2 mm after, so rounding to whole dots does not
    // hide a line.
    for (int d = -2; d <= 2; ++d) {
        const qreal off = d / 10.0;
        if (vertical ? darkAt(image, at + off, along) : darkAt(image, along, at + off))
            return true;
    }
    return false;
}

// A sheet with every cell filled: the rules must show through the profile cells.
QImage filledSheetImage()
{
    // The captions are set directly, without a window, since only the drawing matters here.
    TReportForm form;
    for (int r = 1; r <= 40; ++r)
        for (int c = 1; c <= 12; ++c)
            form.label(sheet::cellLabelName(c, r))->caption = c == 11 ? QStringLiteral("Choppa") : QStringLiteral("8");
    return print::renderImage(form.report(), kDpi);
}

} // namespace

void TestPrint::ruledLinesAtTheirPositions()
{
    QFETCH(bool, vertical);
    QFETCH(qreal, at);
    QFETCH(qreal, from);
    QFETCH(qreal, to);

    // Drawn once, for the first row of data, and then shared by all rows; it is only read.
    static const QImage image = filledSheetImage();
    // 210 mm at 10 dots each. Another size would make the conversion in `darkAt` wrong.
    QCOMPARE(image.width(), 2100);

    // Along the line: each cell row's middle (where a white cell would hide it)
    // for the vertical ones, the middle of each column for the horizontal ones.
    QList<qreal> samples;
    if (vertical) {
        // Starts at 14.15, inside the first row, and goes down by the row pitch. For the notes
        // frame, which begins at 184.15, the samples above it are skipped and the first one falls
        // at about 187.70.
        for (qreal y = 12.70 + 1.45; y < to; y += 4.233)
            if (y > from)
                samples << y;
        samples << from + 0.5 << to - 0.5;
    } else {
        // Thirteen edges enclose twelve columns. The middle of each, such as 15.945 for the first,
        // keeps the samples away from the vertical rules that cross the line.
        const qreal columns[] = {2.12, 29.77, 34.00, 38.23, 42.47, 46.70, 50.93,
                                 55.17, 59.40, 63.63, 67.87, 169.47, 177.80};
        for (int i = 0; i + 1 < 13; ++i)
            samples << (columns[i] + columns[i + 1]) / 2;
    }
    for (qreal s : std::as_const(samples)) {
        QVERIFY2(lineAt(image, vertical, at, s), qPrintable(QStringLiteral("no line at %1 mm").arg(s)));
        // Thin: nothing half a millimetre to either side.
        QVERIFY2(!lineAt(image, vertical, at - 0.6, s) && !lineAt(image, vertical, at + 0.6, s),
                 qPrintable(QStringLiteral("not a thin line at %1 mm").arg(s)));
    }
    // And it ends where it should.
    QVERIFY(!lineAt(image, vertical, at, from - 0.8));
    // 0.8 mm past the end is beyond the 0.2 mm of tolerance and the line's thickness, so a line
    // that runs on is found.
    QVERIFY(!lineAt(image, vertical, at, to + 0.8));
}

void TestPrint::pageFrameOnInnerSideOfMargins()
{
    const TReportForm form;
    const QImage image = print::renderImage(form.report(), kDpi);
    // 1 point is 0.35 mm: dark just inside each edge, white outside and further in.
    struct Probe {
        const char *edge;
        qreal x, y, dx, dy;  // a point on the edge, and the inward direction
    };
    // The area inside the margins is 180 x 267 mm, A4 less 15 mm on each side. Each probe sits on
    // one edge, away from the corners, where the neighbouring edge would be dark too.
    const Probe probes[] = {{"top", 90, 0, 0, 1}, {"bottom", 90, 267, 0, -1},
                            {"left", 0, 130, 1, 0}, {"right", 180, 130, -1, 0}};
    for (const Probe &p : probes) {
        // The three distances fix the line's place: 0.15 mm inside is within its thickness, 0.2 mm
        // outside must be white, and so must 0.6 mm inside.
        QVERIFY2(darkAt(image, p.x + 0.15 * p.dx, p.y + 0.15 * p.dy), p.edge);
        QVERIFY2(!darkAt(image, p.x - 0.2 * p.dx, p.y - 0.2 * p.dy), p.edge);
        QVERIFY2(!darkAt(image, p.x + 0.6 * p.dx, p.y + 0.6 * p.dy), p.edge);
    }
}

void TestPrint::previewPrintsOnlyOnCommand_data()
{
    QTest::addColumn<bool>("userPrints");
    QTest::newRow("closed without printing") << false;
    QTest::newRow("printed to a PDF file through the print dialog") << true;
}

void TestPrint::previewPrintsOnlyOnCommand()
{
    QFETCH(bool, userPrints);

    TOrks w;
    edit(w, "ArmyName")->setText(QStringLiteral("Goff Rokkers"));
    gridtesting::setCellText(w.grid(), 1, 1, QStringLiteral("Warboss"));
    // Each row gets its own file name, so the file printed by one cannot be taken for the other's.
    const QString pdf = tmp_.filePath(QStringLiteral("printed-%1.pdf").arg(userPrints));

    QString title;
    bool maximised = false;
    int pages = 0;
    // Starts as true, so the test fails if the preview never opens and the value is never set.
    bool printedBeforeCommand = true;
    bool printDialogShown = false;
    QPageLayout layout;
    QString docName;
    int copies = 0;

    // The values are collected here and compared after `runPrint`: a failed comparison inside the
    // lambda would leave only the lambda, and the test would go on.
    runPrint(w, [&](QPrintPreviewDialog *preview) {
        title = preview->windowTitle();
        maximised = preview->windowState().testFlag(Qt::WindowMaximized);
        if (auto *view = preview->findChild<QPrintPreviewWidget *>())
            pages = view->pageCount();
        // The report's settings are read before the printer is turned to a PDF file, so they are
        // those the preview opened with.
        QPrinter *printer = preview->printer();
        layout = printer->pageLayout();
        docName = printer->docName();
        copies = printer->copyCount();

        // Where the print would go if the user printed to a file.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        // Taken after the file name is set and before any command, so it shows whether the preview
        // alone writes to the file.
        printedBeforeCommand = QFile::exists(pdf);
        if (!userPrints)
            return;
        // The action is found by its visible text. If it is missing the function returns, and the
        // test fails later because no print dialog was shown.
        QAction *print = nullptr;
        for (QAction *action : preview->findChildren<QAction *>())
            if (action->text() == QLatin1String("Print"))
                print = action;
        if (!print)
            return;
        // The answer for the print dialog is set up before the action that opens it, as in
        // `runPrint`. Accepting it sends the page to the file named above.
        testsupport::answerNextDialog([&](QWidget *modal) {
            printDialogShown = qobject_cast<QPrintDialog *>(modal) != nullptr;
            static_cast<QDialog *>(modal)->accept();
        });
        print->trigger();
    });

    QCOMPARE(title, QStringLiteral("Orks"));
    QVERIFY(maximised);
    QCOMPARE(pages, 1);
    QCOMPARE(docName, QStringLiteral("Orks"));
    QCOMPARE(copies, 1);
    QCOMPARE(layout.pageSize().id(), QPageSize::A4);
    QCOMPARE(layout.orientation(), QPageLayout::Portrait);
    QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));
    QVERIFY(!printedBeforeCommand);

    // Comparing with `userPrints` covers both rows: dialog and file must be there after the
    // command, and absent without it.
    QCOMPARE(printDialogShown, userPrints);
    QCOMPARE(QFile::exists(pdf), userPrints);
    if (userPrints) {
        const QString info = pdfInfo(pdf);
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Orks\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        QStringList texts;
        // The text is read as single words, so the army's name is looked for by one of its two
        // words.
        for (const Word &word : pdfWords(pdf))
            texts << word.text;
        QVERIFY(texts.contains(QStringLiteral("Warboss")));
        QVERIFY(texts.contains(QStringLiteral("Rokkers")));
    }
}

void TestPrint::keptPreviewShowsTheSheetAsItIsNow()
{
    // The page as the preview holds it, drawn at one size whatever the zoom.
    const auto shownPage = [](QPrintPreviewDialog *preview) {
        // The preview shows its pages in a graphics view inside its own widget. Without one the
        // lambda gives a null image, which is checked for at the end.
        auto *view = preview->findChild<QGraphicsView *>();
        if (!view || !view->scene())
            return QImage();
        QImage page(420, 600, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        // The whole scene is drawn into the fixed size, so neither the scroll position nor the
        // window's size affects the comparison.
        view->scene()->render(&painter, QRectF(page.rect()), view->scene()->sceneRect());
        return page;
    };

    TOrks w;
    edit(w, "ArmyName")->setText(QStringLiteral("Goff Rokkers"));
    QPrintPreviewDialog *first = nullptr;
    QImage firstPage;
    runPrint(w, [&](QPrintPreviewDialog *preview) {
        // Kept to compare its address with the second preview's.
        first = preview;
        firstPage = shownPage(preview);
        // A change that must not survive: the next preview has to be back at one copy.
        preview->printer()->setCopyCount(3);  // as the printer set-up may
    });

    // The window stays the same and only the name changes, so an unchanged page could only be the
    // old one.
    edit(w, "ArmyName")->setText(QStringLiteral("Deathskulls"));
    QPrintPreviewDialog *second = nullptr;
    QImage secondPage;
    int copies = 0;
    runPrint(w, [&](QPrintPreviewDialog *preview) {
        second = preview;
        secondPage = shownPage(preview);
        copies = preview->printer()->copyCount();
    });

    // A new window with the same list shows the page a first preview shows.
    TOrks fresh;
    edit(fresh, "ArmyName")->setText(QStringLiteral("Deathskulls"));
    QImage freshPage;
    runPrint(fresh, [&](QPrintPreviewDialog *preview) { freshPage = shownPage(preview); });

    QVERIFY(first);
    QCOMPARE(second, first);  // made once, then kept
    QCOMPARE(copies, 1);      // the report's settings again
    // Checked before the pictures are compared, since null images would be equal to each other and
    // prove nothing.
    QVERIFY(!firstPage.isNull());
    // The new name must show on the page; the comparison with `freshPage` then makes sure that
    // nothing of the first drawing is left.
    QVERIFY(secondPage != firstPage);
    QCOMPARE(secondPage, freshPage);
}

// Windows, dialogs and fonts are used throughout, so the test needs a full GUI application.
QTEST_MAIN(TestPrint)
#include "tst_print.moc"
