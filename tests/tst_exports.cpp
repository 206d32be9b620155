// The HTML page and the semicolon file: whole files byte for byte, the page
// read back by Qt's HTML reader, the semicolon file read back the way a
// spreadsheet reads it, and both exports driven through the main window.
#include "gridtesting.h"
#include "app/mainwindow.h"
#include "widgets/armygrid.h"
#include "files/htmlexport.h"
#include "files/skvexport.h"
#include "armylisttesting.h"
#include "testsupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

#include <functional>
#include <utility>

#include <sys/stat.h>

namespace {

// ---- fixtures -------------------------------------------------------------

// A row from its texts for columns 1, 2, ...; missing columns stay empty.
armylist::Row row(const QStringList &cells)
{
    // The row is indexed from 0 while columns are numbered from 1, so cells.at(0) is column 1 and
    // a thirteenth text is the category code.
    armylist::Row r;
    for (int c = 0; c < cells.size(); ++c)
        r[c] = cells.at(c);
    return r;
}

// An army list with the given rows (1-based) filled.
armylist::Rows listOf(const QList<std::pair<int, armylist::Row>> &filled)
{
    armylist::Rows rows;
    // Row numbers start at 1, so number 3 fills index 2. Rows that are not named stay empty, and a
    // number given twice keeps the later cells.
    for (const auto &[number, cells] : filled)
        rows[number - 1] = cells;
    return rows;
}

// Thirteen texts: the twelve columns that both exports write, then the category code, which
// neither writes.
const armylist::Row kWarboss = row({"Warboss", "5", "2", "10", "4", "3", "4", "4", "9", "2+",
                                "Power claw, Mega armour", "115", "HQ"});
// The equipment holds an ampersand, which the HTML page must escape and the semicolon file must
// leave alone.
const armylist::Row kBoarboyz = row({"5 Boarboyz", "4", "2", "3", "4", "1", "2", "2", "7", "4+",
                                 "Choppa, Slugga, Frag & Krak stikkbombz", "90", "FA"});
// The name starts with a minus sign and the equipment has a double quote inside it, so this row
// also tries the formula and quoting rules of the semicolon file.
const armylist::Row kWeirdboy = row({"- Weirdboy", "3", "2", "3", "4", "1", "2", "1", "7", "6+",
                                 "Psychic Stomp (Range:Guess24\" Str:5 AP:3 Assault1 Blast)", "30",
                                 "cu"});

// One row per category code, the slot-less and unknown ones included.
armylist::Rows everyCategory()
{
    const QStringList codes{"HQ", "E", "T", "FA", "HS", "hq", "e", "t", "fa", "hs", "cu", ""};
    armylist::Rows rows;
    // The points run 10, 20, ... 120, which add up to the 780 that the tests pass as the total.
    for (int i = 0; i < codes.size(); ++i)
        rows[i] = row({"Unit " + QString::number(i + 1), "4", "", "", "", "", "", "", "", "",
                       "", QString::number(10 * (i + 1)), codes.at(i)});
    return rows;
}

// ---- the expected HTML, spelled out ---------------------------------------

const QByteArray kHtmlHead =
    "<HTML>\r\n"
    "<TITLE>Gorvane: Orks</TITLE>\r\n"
    R"(<BODY BGCOLOR="#FFFFFF" TEXT="#333333" LINK="#666699" VLINK="#333366" ALINK="#666699" TOPMARGIN="4" LEFTMARGIN="4" MARGINHEIGHT="4" MARGINWIDTH="4">)"
    "\r\n"
    R"(<TABLE BORDER="1" CELLPADDING="1" CELLSPACING="1">)"
    "\r\n"
    R"(<TR VALIGN="top"><TD>Unit/Character</TD><TD ALIGN="center">WS</TD><TD ALIGN="center">BS</TD><TD ALIGN="center">S</TD><TD ALIGN="center">T</TD><TD ALIGN="center">W</TD><TD ALIGN="center">I</TD><TD ALIGN="center">A</TD><TD ALIGN="center">Ld</TD><TD ALIGN="center">Sv</TD><TD>Equipment</TD><TD ALIGN="center">Points</TD>)"
    "\r\n";

// The total must come in already escaped, since it is pasted in as it is. The caption spans 11
// columns, leaving the twelfth for the number under Points.
QByteArray htmlTail(const QByteArray &total)
{
    return R"(<TR VALIGN="top"><TD COLSPAN="11" ALIGN="right">Total</TD><TD ALIGN="center">)" + total
           + "</TD>\r\n</TABLE>\r\n</BODY>\r\n</HTML>\r\n";
}

// One table row line from already-escaped cell texts (for the longer tables).
QByteArray htmlRowLine(const QList<QByteArray> &cells)
{
    QByteArray line = R"(<TR VALIGN="top">)";
    // value() gives an empty text past the end of the list, so a call with just a name still
    // yields twelve cells.
    for (int c = 1; c <= 12; ++c) {
        // Only the name (1) and the equipment (11) are left-aligned; the other ten columns are
        // centred.
        const bool centred = c != 1 && c != 11;
        line += (centred ? R"(<TD ALIGN="center">)" : "<TD>") + cells.value(c - 1) + "</TD>";
    }
    return line + "\r\n";
}

// The titles carry no semicolon at the end, so twelve fields have eleven separators. Lines end in
// CR LF.
const QByteArray kSkvHead = "Unit/Character;WS;BS;S;T;W;I;A;Ld;Sv;Equipment;Points\r\n";

// A file that cannot be opened gives a text naming it instead of an empty array, so a failed
// comparison tells a missing file from an empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<cannot read " + path.toLocal8Bit() + '>';
    return file.readAll();
}

// ---- driving the window ---------------------------------------------------

using testsupport::DialogAnswers;

enum class Format { Html, Skv };

// What the window tests need to drive one export: the object names of its save dialog, button and
// menu action, and the file suffix without the dot. The tests look widgets up by these names at
// run time.
struct Control {
    Format format;
    QString dialog;
    QString button;
    QString menuItem;
    QString suffix;
};

const Control kHtmlControl{Format::Html, "HTMSaveDialog", "BitBtn2", "SaveAsHTMfile1", "htm"};
const Control kSkvControl{Format::Skv, "SKVSaveDialog", "BitBtn4", "SaveAsSKVfile1", "skv"};

// The window tests take their expected bytes from the export functions themselves. They show that
// the window passes on the right rows and total; the layout of the bytes is checked by the
// whole-file tests.
QByteArray exportBytes(Format format, const armylist::Rows &rows, const QString &total)
{
    return format == Format::Html ? files::htmlExport(rows, total) : files::skvExport(rows, total);
}

// The click is returned as a function, so a test can set up its dialog answers first and can
// repeat the click. The window is held by reference and must outlive the function; the name is
// copied.
std::function<void()> clickButton(TOrks &w, const QString &name)
{
    return [&w, name] {
        auto *button = w.findChild<QPushButton *>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
    };
}

std::function<void()> triggerMenu(TOrks &w, const QString &name)
{
    // The action is looked up when the function runs, not when it is made, and a missing one is
    // reported by name before the pointer is used.
    return [&w, name] {
        auto *action = w.findChild<QAction *>(name);
        QVERIFY2(action, qPrintable(name));
        action->trigger();
    };
}

// A list long enough not to fit in what is left of a full disk.
armylist::Rows longList()
{
    armylist::Rows rows;
    // Every row is filled, each with 400 characters of equipment, so the size comes from the cells
    // and not from the fixed text around them.
    for (int r = 1; r <= armylist::kRows; ++r)
        rows[r - 1] = row({"Mob " + QString::number(r), "4", "2", "3", "4", "1", "2", "2", "7",
                           "6+", QString(400, u'x'), "100", "T"});
    return rows;
}

void showList(TOrks &w, const armylist::Rows &rows)
{
    // Filling the grid also brings the window's total up to date: the tests read the new caption
    // straight after this call.
    gridtesting::setRows(w.grid(), rows);
}

} // namespace

using armylisttesting::cellText;
using armylisttesting::onlyTable;
using armylisttesting::readSkv;

// Qt Test keeps data columns as QVariants, so both types must be declared here, before the first
// addColumn or QFETCH that uses them.
Q_DECLARE_METATYPE(armylist::Rows)
Q_DECLARE_METATYPE(Control)

class TestExports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot ending in _data first, then calls the slot without that ending once for
    // each row it added. The two names must stay in step.
    void htmlWholeFile_data();
    void htmlWholeFile();
    void skvWholeFile_data();
    void skvWholeFile();
    void skvFields_data();
    void skvFields();
    void htmlReadsBackAsTheTable();
    void skvReadsBackAsTwelveFields();

    // From here on the tests open a real TOrks window, answer its save dialog and look at what is
    // on disk afterwards.
    void exportFromWindow_data();
    void exportFromWindow();
    void addsSuffixToTypedName_data();
    void addsSuffixToTypedName();
    void cancelDoesNothing_data();
    void cancelDoesNothing();
    void exportTwiceReplacesFile_data();
    void exportTwiceReplacesFile();
    void cannotCreateFile_data();
    void cannotCreateFile();
    void fullDiskKeepsEarlierFile_data();
    void fullDiskKeepsEarlierFile();
    void specialTargets_data();
    void specialTargets();

private:
    // Kept out of the slots because Qt Test would run a private slot as a test of its own. The
    // _data slots call it to share one table.
    void controlsTable();
};

// ---- the HTML page ---------------------------------------------------------

void TestExports::htmlWholeFile_data()
{
    // The names and types of these columns must match the QFETCH lines in htmlWholeFile.
    QTest::addColumn<armylist::Rows>("rows");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QByteArray>("expected");

    // The page is written out in full without kHtmlHead and htmlTail, so it also holds those two
    // to a literal text: a slip in either would not show up here and in the other rows alike.
    QTest::newRow("empty list: nine lines, total as the label reads")
        << armylist::Rows{} << "0"
        << QByteArray("<HTML>\r\n"
                      "<TITLE>Gorvane: Orks</TITLE>\r\n"
                      R"(<BODY BGCOLOR="#FFFFFF" TEXT="#333333" LINK="#666699" VLINK="#333366" ALINK="#666699" TOPMARGIN="4" LEFTMARGIN="4" MARGINHEIGHT="4" MARGINWIDTH="4">)"
                      "\r\n"
                      R"(<TABLE BORDER="1" CELLPADDING="1" CELLSPACING="1">)"
                      "\r\n"
                      R"(<TR VALIGN="top"><TD>Unit/Character</TD><TD ALIGN="center">WS</TD><TD ALIGN="center">BS</TD><TD ALIGN="center">S</TD><TD ALIGN="center">T</TD><TD ALIGN="center">W</TD><TD ALIGN="center">I</TD><TD ALIGN="center">A</TD><TD ALIGN="center">Ld</TD><TD ALIGN="center">Sv</TD><TD>Equipment</TD><TD ALIGN="center">Points</TD>)"
                      "\r\n"
                      R"(<TR VALIGN="top"><TD COLSPAN="11" ALIGN="right">Total</TD><TD ALIGN="center">0</TD>)"
                      "\r\n"
                      "</TABLE>\r\n"
                      "</BODY>\r\n"
                      "</HTML>\r\n");

    // The empty row leaves no line and no gap. The double quote in the equipment stays bare,
    // because it stands in cell text and not in an attribute.
    QTest::newRow("rows 1 and 3 filled, row 2 empty: two lines, back to back")
        << listOf({{1, kWarboss}, {3, kWeirdboy}}) << "145"
        << kHtmlHead
               + R"(<TR VALIGN="top"><TD>Warboss</TD><TD ALIGN="center">5</TD><TD ALIGN="center">2</TD><TD ALIGN="center">10</TD><TD ALIGN="center">4</TD><TD ALIGN="center">3</TD><TD ALIGN="center">4</TD><TD ALIGN="center">4</TD><TD ALIGN="center">9</TD><TD ALIGN="center">2+</TD><TD>Power claw, Mega armour</TD><TD ALIGN="center">115</TD>)"
                 "\r\n"
                 R"(<TR VALIGN="top"><TD>- Weirdboy</TD><TD ALIGN="center">3</TD><TD ALIGN="center">2</TD><TD ALIGN="center">3</TD><TD ALIGN="center">4</TD><TD ALIGN="center">1</TD><TD ALIGN="center">2</TD><TD ALIGN="center">1</TD><TD ALIGN="center">7</TD><TD ALIGN="center">6+</TD><TD>Psychic Stomp (Range:Guess24" Str:5 AP:3 Assault1 Blast)</TD><TD ALIGN="center">30</TD>)"
                 "\r\n"
               + htmlTail("145");

    // The total is 40 although the one row written has no points: the export copies the caption it
    // is given and does not add up the rows.
    QTest::newRow("row without a name is skipped though its other cells hold text")
        << listOf({{1, row({"", "4", "2", "", "", "", "", "", "", "", "Choppa", "40", "T"})},
                   {2, row({"Gretchin"})}})
        << "40"
        << kHtmlHead + htmlRowLine({"Gretchin"}) + htmlTail("40");

    // Lower-case, empty and unusual codes change nothing: each named row gives the same kind of
    // line, and no thirteenth cell appears.
    QTest::newRow("every category alike, codes never written")
        << everyCategory() << "780"
        << [] {
               // Starts from a copy of the page head and adds one line per unit; the lambda is
               // called on the spot so that the loop can sit inside the row.
               QByteArray lines = kHtmlHead;
               for (int i = 1; i <= 12; ++i)
                   lines += htmlRowLine({"Unit " + QByteArray::number(i), "4", "", "", "", "", "",
                                         "", "", "", "", QByteArray::number(10 * i)});
               return lines + htmlTail("780");
           }();

    QTest::newRow("ampersand escaped, shows as before")
        << listOf({{1, kBoarboyz}}) << "90"
        << kHtmlHead
               + R"(<TR VALIGN="top"><TD>5 Boarboyz</TD><TD ALIGN="center">4</TD><TD ALIGN="center">2</TD><TD ALIGN="center">3</TD><TD ALIGN="center">4</TD><TD ALIGN="center">1</TD><TD ALIGN="center">2</TD><TD ALIGN="center">2</TD><TD ALIGN="center">7</TD><TD ALIGN="center">4+</TD><TD>Choppa, Slugga, Frag &amp; Krak stikkbombz</TD><TD ALIGN="center">90</TD>)"
                 "\r\n"
               + htmlTail("90");

    // The angle brackets and the ampersand are escaped while the apostrophes stay as they are.
    // Empty cells are still written, so the columns keep their places.
    QTest::newRow("markup in a cell is text, not markup")
        << listOf({{1, row({"<script>alert('Waaagh')</script>", "-", "", "", "", "", "", "", "",
                            "", "<b>big</b> & <i>loud</i>", "5"})}})
        << "5"
        << kHtmlHead
               + R"(<TR VALIGN="top"><TD>&lt;script&gt;alert('Waaagh')&lt;/script&gt;</TD><TD ALIGN="center">-</TD><TD ALIGN="center"></TD><TD ALIGN="center"></TD><TD ALIGN="center"></TD><TD ALIGN="center"></TD><TD ALIGN="center"></TD><TD ALIGN="center"></TD><TD ALIGN="center"></TD><TD ALIGN="center"></TD><TD>&lt;b&gt;big&lt;/b&gt; &amp; &lt;i&gt;loud&lt;/i&gt;</TD><TD ALIGN="center">5</TD>)"
                 "\r\n"
               + htmlTail("5");

    // The last character of the equipment is a surrogate pair in a QString, D83D DC17, but must
    // come out as one reference: 0x1F417 is 128023. Two references, one for each half, would be
    // wrong.
    QTest::newRow("non-ASCII as character references, outside the BMP by code point")
        << listOf({{1, row({QString::fromUtf8("Böss Zägstruk"), "", "", "", "", "", "", "", "",
                            "", QString::fromUtf8("Große Spalta \xF0\x9F\x90\x97"), "55"})}})
        << "55"
        << kHtmlHead
               + htmlRowLine({"B&#246;ss Z&#228;gstruk", "", "", "", "", "", "", "", "", "",
                              "Gro&#223;e Spalta &#128023;", "55"})
               + htmlTail("55");

    // CR and LF each get their own reference, so the first name gives &#13;&#10; and the
    // equipment, with LF alone, gives &#10;.
    QTest::newRow("line breaks in a cell keep the row on one line")
        << listOf({{1, row({"Two\r\nlines", "", "", "", "", "", "", "", "", "", "a\nb"})}}) << "0"
        << kHtmlHead
               + htmlRowLine({"Two&#13;&#10;lines", "", "", "", "", "", "", "", "", "", "a&#10;b"})
               + htmlTail("0");

    // The high half 0xD800 is followed by a plain G and so has no partner. It becomes U+FFFD,
    // 65533, and the G after it must not be swallowed.
    QTest::newRow("broken surrogate becomes the replacement character")
        << listOf({{1, row({QString(QChar(0xD800)) + "Grot"})}}) << "0"
        << kHtmlHead + htmlRowLine({"&#65533;Grot"}) + htmlTail("0");

    // The caption is text and need not be a number. htmlTail does no escaping, so the expected
    // value is given to it already escaped.
    QTest::newRow("total caption copied as it reads, escaped like a cell")
        << listOf({{1, kWarboss}}) << "9<9"
        << kHtmlHead
               + htmlRowLine({"Warboss", "5", "2", "10", "4", "3", "4", "4", "9", "2+",
                              "Power claw, Mega armour", "115"})
               + htmlTail("9&lt;9");
}

void TestExports::htmlWholeFile()
{
    QFETCH(armylist::Rows, rows);
    QFETCH(QString, total);
    QFETCH(QByteArray, expected);

    const QByteArray page = files::htmlExport(rows, total);
    QCOMPARE(page, expected);
    // The cast matters: where char is signed, a byte such as 0xC3 is negative and would pass a
    // plain comparison with 0x80.
    for (const char byte : page)
        QVERIFY2(uchar(byte) < 0x80, "the page is plain ASCII");
}

void TestExports::htmlReadsBackAsTheTable()
{
    // Rows 3 and 6 stay empty, so rows of the table and rows of the list drift apart. Row 4 tries
    // to close the table early, which would leave a second block or a short table if it were not
    // escaped.
    const armylist::Rows rows = listOf(
        {{1, kWarboss},
         {2, kBoarboyz},
         {4, row({"<script>alert(1)</script>", "-", "", "", "", "", "", "", "", "",
                  "</TD></TR></TABLE><h1>owned</h1>", "1"})},
         {5, kWeirdboy},
         {7, row({QString::fromUtf8("Größter Mek \xF0\x9F\x94\xA7"), "", "", "", "", "", "", "", "",
                  "", QString::fromUtf8("Kustom-Kannon für Zägstruk"), "77"})}});
    const QString total = "313";

    QTextDocument doc;
    // Latin-1 is enough for decoding because the page is plain ASCII; other letters travel as
    // references, which the reader turns back.
    doc.setHtml(QString::fromLatin1(files::htmlExport(rows, total)));
    QCOMPARE(doc.metaInformation(QTextDocument::DocumentTitle), QString("Gorvane: Orks"));

    QTextTable *table = onlyTable(doc);
    QVERIFY2(table, "exactly one table");
    const QList<int> written{1, 2, 4, 5, 7};
    // One title row, five unit rows and one total row make seven.
    QCOMPARE(table->rows(), 1 + int(written.size()) + 1);
    QCOMPARE(table->columns(), 12);

    const QStringList titles{"Unit/Character", "WS", "BS", "S", "T", "W", "I",
                             "A", "Ld", "Sv", "Equipment", "Points"};
    for (int c = 0; c < 12; ++c)
        QCOMPARE(cellText(table, 0, c), titles.at(c));
    for (int i = 0; i < written.size(); ++i) {
        // Table cells count from 0, and row 0 holds the titles. The list counts from 1, so for i =
        // 2 table row 3 is compared with list row 4.
        for (int c = 1; c <= 12; ++c)
            QCOMPARE(cellText(table, i + 1, c - 1), armylist::cell(rows, c, written.at(i)));
    }
    const int last = table->rows() - 1;
    // The caption covers columns 0 to 10, which puts the total in column 11.
    QCOMPARE(table->cellAt(last, 0).columnSpan(), 11);
    QCOMPARE(cellText(table, last, 0), QString("Total"));
    QCOMPARE(cellText(table, last, 11), total);
}

// ---- the semicolon file ----------------------------------------------------

void TestExports::skvWholeFile_data()
{
    QTest::addColumn<armylist::Rows>("rows");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QByteArray>("expected");

    // Eleven separators come before the total, which places it in the twelfth field, under Points.
    QTest::newRow("empty list: title and total line")
        << armylist::Rows{} << "0"
        << QByteArray("Unit/Character;WS;BS;S;T;W;I;A;Ld;Sv;Equipment;Points\r\n"
                      ";;;;;;;;;;;0\r\n");

    // A quote in the middle of a field needs no quoting; only one at the start would be taken as
    // an opening quote.
    QTest::newRow("rows 1 and 3 filled, row 2 empty; a quote inside stays bare")
        << listOf({{1, kWarboss}, {3, kWeirdboy}}) << "145"
        << kSkvHead
               + "Warboss;5;2;10;4;3;4;4;9;2+;Power claw, Mega armour;115\r\n"
                 "- Weirdboy;3;2;3;4;1;2;1;7;6+;Psychic Stomp (Range:Guess24\" Str:5 AP:3 Assault1 Blast);30\r\n"
                 ";;;;;;;;;;;145\r\n";

    // A name alone still gives all twelve fields, so Gretchin is followed by eleven semicolons.
    QTest::newRow("row without a name is skipped, later rows follow in order")
        << listOf({{1, row({"", "4", "2", "", "", "", "", "", "", "", "Choppa", "40", "T"})},
                   {2, row({"Gretchin"})},
                   {5, row({"Runtherd", "", "", "", "", "", "", "", "", "", "Grabba stikk", "10"})}})
        << "50"
        << kSkvHead
               + "Gretchin;;;;;;;;;;;\r\n"
                 "Runtherd;;;;;;;;;;Grabba stikk;10\r\n"
                 ";;;;;;;;;;;50\r\n";

    QTest::newRow("every category alike, codes never written")
        << everyCategory() << "780"
        << kSkvHead
               + "Unit 1;4;;;;;;;;;;10\r\nUnit 2;4;;;;;;;;;;20\r\nUnit 3;4;;;;;;;;;;30\r\n"
                 "Unit 4;4;;;;;;;;;;40\r\nUnit 5;4;;;;;;;;;;50\r\nUnit 6;4;;;;;;;;;;60\r\n"
                 "Unit 7;4;;;;;;;;;;70\r\nUnit 8;4;;;;;;;;;;80\r\nUnit 9;4;;;;;;;;;;90\r\n"
                 "Unit 10;4;;;;;;;;;;100\r\nUnit 11;4;;;;;;;;;;110\r\nUnit 12;4;;;;;;;;;;120\r\n"
                 ";;;;;;;;;;;780\r\n";

    // Only the semicolon separates fields here, so the commas need no quotes, and the ampersand is
    // not turned into a reference as on the HTML page.
    QTest::newRow("ampersand and commas stay in one field")
        << listOf({{1, kBoarboyz}}) << "90"
        << kSkvHead
               + "5 Boarboyz;4;2;3;4;1;2;2;7;4+;Choppa, Slugga, Frag & Krak stikkbombz;90\r\n"
                 ";;;;;;;;;;;90\r\n";

    QTest::newRow("markup is plain text here")
        << listOf({{1, row({"<script>alert(1)</script>", "-", "", "", "", "", "", "", "", "", "",
                            "5"})}})
        << "5" << kSkvHead + "<script>alert(1)</script>;-;;;;;;;;;;5\r\n;;;;;;;;;;;5\r\n";

    // A quoted field has its inner quotes doubled: the name "Da Boss" gets three quotes at either
    // end, one that encloses and two that stand for its own. The line break is kept inside the
    // quotes as it is.
    QTest::newRow("semicolon, leading quote and line break are quoted")
        << listOf({{1, row({"Boyz; the loud ones", "4", "", "", "", "", "", "", "", "",
                            "\"Big\" choppa; \"shiny\"", "60"})},
                   {2, row({"\"Da Boss\"", "", "", "", "", "", "", "", "", "", "one\r\ntwo",
                            "1"})}})
        << "61"
        << kSkvHead
               + "\"Boyz; the loud ones\";4;;;;;;;;;\"\"\"Big\"\" choppa; \"\"shiny\"\"\";60\r\n"
                 "\"\"\"Da Boss\"\"\";;;;;;;;;;\"one\r\ntwo\";1\r\n"
                 ";;;;;;;;;;;61\r\n";

    // The expected bytes are split after \x9F because a hex escape takes in as many hex digits as
    // follow, and the e of the next word is one.
    QTest::newRow("non-ASCII letters as UTF-8, no byte-order mark")
        << listOf({{1, row({QString::fromUtf8("Böss Zägstruk"), "", "", "", "", "", "", "", "",
                            "", QString::fromUtf8("Große Spalta"), "55"})}})
        << "55"
        << kSkvHead + "B\xC3\xB6ss Z\xC3\xA4gstruk;;;;;;;;;;Gro\xC3\x9F" "e Spalta;55\r\n"
                      ";;;;;;;;;;;55\r\n";

    // The marking looks at the text and not at the column: the name -5 Nobs stays bare, while -5
    // as points or as the total is marked. The first cell is marked and then quoted, since it also
    // holds a semicolon and quotes.
    QTest::newRow("cells a spreadsheet would run are marked as text; the catalogue's are not")
        << listOf({{1, row({"=HYPERLINK(\"http://x\";\"Boss\")", "-", "+1", "", "", "", "", "", "", "",
                            "@SUM(A1)", "-5"})},
                   {2, row({"- Nob", "-", "", "", "", "", "", "", "", "", "-cmd|' /C calc'!A0", "10"})},
                   {3, row({"-5 Nobs", "4", "", "", "", "", "", "", "", "", "", "50"})}})
        << "-5"
        << kSkvHead
               + "\"'=HYPERLINK(\"\"http://x\"\";\"\"Boss\"\")\";-;'+1;;;;;;;;'@SUM(A1);'-5\r\n"
                 "- Nob;-;;;;;;;;;'-cmd|' /C calc'!A0;10\r\n"
                 "-5 Nobs;4;;;;;;;;;;50\r\n"
                 ";;;;;;;;;;;'-5\r\n";

    // The total goes through the same quoting as a cell, so a semicolon in it does not make a
    // thirteenth field.
    QTest::newRow("total caption copied as it reads")
        << listOf({{1, kWarboss}}) << "1;2"
        << kSkvHead + "Warboss;5;2;10;4;3;4;4;9;2+;Power claw, Mega armour;115\r\n"
                      ";;;;;;;;;;;\"1;2\"\r\n";
}

void TestExports::skvWholeFile()
{
    QFETCH(armylist::Rows, rows);
    QFETCH(QString, total);
    QFETCH(QByteArray, expected);

    QCOMPARE(files::skvExport(rows, total), expected);
}

// A field that a spreadsheet would run as a formula gets a leading apostrophe,
// before the quoting rule looks at it; every other field stays as it is.
void TestExports::skvFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");

    // From here to the formula without a semicolon, each text must gain an apostrophe. Most differ
    // from an allowed name in one detail, so that loosening the rule makes a row fail.
    QTest::newRow("equals sign") << "=1+1" << "'=1+1";
    QTest::newRow("plus sign") << "+x" << "'+x";
    QTest::newRow("at sign") << "@SUM(A1)" << "'@SUM(A1)";
    QTest::newRow("minus and a word") << "-cmd" << "'-cmd";
    // With nothing after the digits this is a number and not a count of models, unlike -5 Nobs
    // further down.
    QTest::newRow("minus and a number alone") << "-5" << "'-5";
    QTest::newRow("minus, digits, then no blank") << "-12x" << "'-12x";
    QTest::newRow("minus and a tab") << "-\tNob" << "'-\tNob";
    QTest::newRow("two minus signs") << "--5 Nobs" << "'--5 Nobs";
    QTest::newRow("tab first") << "\t=1+1" << "'\t=1+1";
    QTest::newRow("tab alone") << "\t" << "'\t";
    // The apostrophe goes inside the quotes. The CR calls for quoting as a line break does,
    // whether or not the field is marked.
    QTest::newRow("CR first: marked, then quoted") << "\r=1" << "\"'\r=1\"";
    // The full-width forms U+FF1D, U+FF0B, U+FF20 and U+FF0D are treated like their ASCII twins.
    // The full-width minus is marked even before a count and a word, where the ASCII one is let
    // through.
    QTest::newRow("full-width equals sign") << QStringLiteral("\uFF1D1+1") << QStringLiteral("'\uFF1D1+1");
    QTest::newRow("full-width plus sign") << QStringLiteral("\uFF0Bx") << QStringLiteral("'\uFF0Bx");
    QTest::newRow("full-width at sign") << QStringLiteral("\uFF20SUM(A1)") << QStringLiteral("'\uFF20SUM(A1)");
    QTest::newRow("full-width minus sign") << QStringLiteral("\uFF0D5 Nobs") << QStringLiteral("'\uFF0D5 Nobs");
    // Digits and a blank after the minus are not enough; what follows the blank decides. Here it
    // is a plus sign, so the field is marked.
    QTest::newRow("minus, digits, blank, then an operator")
        << "-2 +cmd|' /C calc'!A0" << "'-2 +cmd|' /C calc'!A0";
    QTest::newRow("minus, blank, then an equals sign") << "- =1+1" << "'- =1+1";
    QTest::newRow("minus, digits, blank, then a digit") << "-2 3" << "'-2 3";
    QTest::newRow("minus, digits and a blank alone") << "-2 " << "'-2 ";
    QTest::newRow("minus, two blanks, then a word") << "-  Nob" << "'-  Nob";
    // The order shows in the result: marking first puts the apostrophe after the opening quote.
    // Quoting first would leave it outside, before the quote.
    QTest::newRow("formula holding a semicolon: marked, then quoted")
        << "=A1;B1" << "\"'=A1;B1\"";
    QTest::newRow("formula with quotes: marked, then quoted for its semicolon")
        << "=HYPERLINK(\"u\";\"v\")" << "\"'=HYPERLINK(\"\"u\"\";\"\"v\"\")\"";
    // Quotes inside a field do not call for quoting unless the field starts with one, and here it
    // starts with the equals sign.
    QTest::newRow("formula with quotes, no semicolon: marked, not quoted")
        << "=\"a\"" << "'=\"a\"";

    // The names let through have a minus sign, digits or none, one blank and then a letter. The
    // catalogue writes leaders such as - Nob this way.
    QTest::newRow("a leader's name") << "- Nob" << "- Nob";
    QTest::newRow("a number of leaders") << "-5 Nobs" << "-5 Nobs";
    QTest::newRow("many digits then a blank") << "-12 Gretchin" << "-12 Gretchin";
    // The letter after the blank may lie outside ASCII, so a check for A to Z alone would mark
    // this name.
    QTest::newRow("a leader's name with an accent") << QStringLiteral("- Ölaf") << QStringLiteral("- Ölaf");
    // Units without a value in a profile column show a single dash, which must stay as it is.
    QTest::newRow("profile dash alone") << "-" << "-";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("sign inside the text") << "Boyz =+@-" << "Boyz =+@-";
    // Only the first character is looked at, so a sign further in, even after one blank, leaves
    // the field unmarked.
    QTest::newRow("leading blank before an equals sign") << " =1" << " =1";
    QTest::newRow("leading apostrophe already") << "'=1" << "'=1";
    QTest::newRow("unknown total") << "?" << "?";
    // No apostrophe is added, but the leading quote still makes the field quoted, with its own
    // quotes doubled.
    QTest::newRow("quote first is still quoted") << "\"Da Boss\"" << "\"\"\"Da Boss\"\"\"";
}

void TestExports::skvFields()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QCOMPARE(files::skvField(text), written);
}

void TestExports::skvReadsBackAsTwelveFields()
{
    // The cells hold each thing that could split a line wrongly: semicolons, quotes, a line break,
    // and a field that is only a semicolon or only a quote. None starts like a formula, so they
    // must come back with no apostrophe added.
    const armylist::Rows rows = listOf(
        {{1, kWeirdboy},
         {2, row({"Boyz; the loud ones", "4", "", "", "", "", "", "", "", "", "a;b;c", "60"})},
         {3, row({"\"Quoted\" name", "", "", "", "", "", "", "", "", "", "x\"y", "1"})},
         {4, row({"Multi\nline", "", "", "", "", "", "", "", "", "", "", "2"})},
         {6, row({QString::fromUtf8("Grötz"), ";", "\"", "", "", "", "", "", "", "", "", "3"})}});

    const QList<QStringList> lines =
        readSkv(QString::fromUtf8(files::skvExport(rows, QStringLiteral("93"))));
    // Counts records and not lines of text: the name with a line break covers two lines but is one
    // record. Title, five rows and total make seven.
    QCOMPARE(lines.size(), 1 + 5 + 1);
    for (const QStringList &fields : lines)
        QCOMPARE(fields.size(), 12);
    QCOMPARE(lines.first().join(u'|'),
             QString("Unit/Character|WS|BS|S|T|W|I|A|Ld|Sv|Equipment|Points"));
    const QList<int> written{1, 2, 3, 4, 6};
    for (int i = 0; i < written.size(); ++i) {
        // Record 0 is the title, and row 5 of the list is empty, so record 5 is compared with list
        // row 6.
        for (int c = 1; c <= 12; ++c)
            QCOMPARE(lines.at(i + 1).at(c - 1), armylist::cell(rows, c, written.at(i)));
    }
    // QStringList(11) makes eleven empty texts, and the total follows as the twelfth.
    QCOMPARE(lines.last(), QStringList(11) << "93");
}

// ---- through the main window -------------------------------------------------

void TestExports::controlsTable()
{
    // Both formats, each by button and by menu item, give four rows. A test that uses this table
    // must fetch control and viaMenu.
    QTest::addColumn<Control>("control");
    QTest::addColumn<bool>("viaMenu");
    QTest::newRow("HTM button") << kHtmlControl << false;
    QTest::newRow("HTM menu item") << kHtmlControl << true;
    QTest::newRow("SKV button") << kSkvControl << false;
    QTest::newRow("SKV menu item") << kSkvControl << true;
}

void TestExports::exportFromWindow_data()
{
    controlsTable();
}

// The list as it stands, with the total its label shows.
void TestExports::exportFromWindow()
{
    QFETCH(Control, control);
    QFETCH(bool, viaMenu);

    TOrks w;
    const armylist::Rows rows = listOf({{1, kWarboss}, {3, kBoarboyz}, {4, kWeirdboy}});
    showList(w, rows);
    // 115 + 90 + 30 = 235. The caption and the label are both checked before the export, so a
    // wrong total there is not blamed on the file.
    QCOMPARE(w.totalCaption(), QString("235"));
    auto *total = w.findChild<QLabel *>("Total");
    QVERIFY(total);
    QCOMPARE(total->text(), QString("235"));
    // A copy taken before the export, to compare with afterwards: exporting must only read the
    // grid.
    const armylist::Rows before = w.grid()->rows();

    QTemporaryDir dir;
    const QString path = dir.filePath("army." + control.suffix);
    // Must exist before the export is triggered, because the save dialog opens during that call
    // and this object answers it.
    DialogAnswers answers(path);
    (viaMenu ? triggerMenu(w, control.menuItem) : clickButton(w, control.button))();

    QCOMPARE(answers.fileDialogs, QStringList{control.dialog});
    QCOMPARE(answers.leftOpen(), QStringList());
    QCOMPARE(answers.messages, QStringList());
    // The rows put into the grid, not those read back from it, give the expected bytes, so a cell
    // changed on its way through the grid shows up too.
    QCOMPARE(readFile(path), exportBytes(control.format, rows, "235"));
    QVERIFY(w.grid()->rows() == before);
    QCOMPARE(w.totalCaption(), QString("235"));
}

void TestExports::addsSuffixToTypedName_data()
{
    controlsTable();
}

void TestExports::addsSuffixToTypedName()
{
    QFETCH(Control, control);
    QFETCH(bool, viaMenu);

    TOrks w;
    QTemporaryDir dir;
    // The name is given without a suffix, and the dialog has to add the one for its format.
    DialogAnswers answers(dir.filePath("army"));
    (viaMenu ? triggerMenu(w, control.menuItem) : clickButton(w, control.button))();

    QCOMPARE(answers.leftOpen(), QStringList());
    QCOMPARE(answers.messages, QStringList());
    // Listing the whole folder shows both that the suffix was added and that no file named plain
    // army was left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"army." + control.suffix});
}

void TestExports::cancelDoesNothing_data()
{
    controlsTable();
}

void TestExports::cancelDoesNothing()
{
    QFETCH(Control, control);
    QFETCH(bool, viaMenu);

    TOrks w;
    showList(w, listOf({{1, kWarboss}}));
    QTemporaryDir dir;
    // A name is chosen before the dialog is rejected, so the window could find one in the dialog
    // and must still write nothing.
    DialogAnswers answers([&dir](QFileDialog *dialog) {
        dialog->selectFile(dir.filePath("army"));
        dialog->reject();
    });
    (viaMenu ? triggerMenu(w, control.menuItem) : clickButton(w, control.button))();

    QCOMPARE(answers.fileDialogs, QStringList{control.dialog});
    QCOMPARE(answers.messages, QStringList());
    // Folders are listed as well as files, so anything at all left behind makes this fail.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestExports::exportTwiceReplacesFile_data()
{
    controlsTable();
}

void TestExports::exportTwiceReplacesFile()
{
    QFETCH(Control, control);
    QFETCH(bool, viaMenu);

    TOrks w;
    QTemporaryDir dir;
    const QString path = dir.filePath("army." + control.suffix);
    // One function serves both exports; it acts on the same window and so picks up whatever list
    // the grid holds at that moment.
    const auto trigger = viaMenu ? triggerMenu(w, control.menuItem) : clickButton(w, control.button);

    DialogAnswers answers(path);
    // The long list goes first and the short one second. If the file were written over without
    // being cut to length, the end of the long export would remain after the short one.
    showList(w, longList());
    trigger();
    const qint64 firstSize = QFileInfo(path).size();

    showList(w, listOf({{2, kWarboss}}));
    trigger();
    // The save dialog is shown again for the second export, and replacing the file brings up no
    // message from the window.
    QCOMPARE(answers.fileDialogs, QStringList(2, control.dialog));
    QCOMPARE(answers.messages, QStringList());
    const QByteArray second = readFile(path);
    QVERIFY(second.size() < firstSize);
    QCOMPARE(second, exportBytes(control.format, listOf({{2, kWarboss}}), "115"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"army." + control.suffix});
}

void TestExports::cannotCreateFile_data()
{
    controlsTable();
}

// A folder that is a regular file cannot hold the export, whoever runs the test.
void TestExports::cannotCreateFile()
{
    QFETCH(Control, control);
    QFETCH(bool, viaMenu);

    TOrks w;
    showList(w, listOf({{1, kWarboss}}));
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath("plain-file");
    {
        // The block closes the file on leaving, which puts its seven bytes on disk before the
        // export is tried.
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    // The path runs through a regular file as if it were a folder, so creating the export fails
    // even for root, who would get past plain permissions.
    DialogAnswers answers(notAFolder + "/army." + control.suffix);
    (viaMenu ? triggerMenu(w, control.menuItem) : clickButton(w, control.button))();

    QCOMPARE(answers.fileDialogs, QStringList{control.dialog});
    // One message is expected and no more, with this exact text, so changing the wording in the
    // window means changing it here.
    QCOMPARE(answers.messages, QStringList{"File access error! File could be in use or something..."});
    QCOMPARE(answers.messageTitles, QStringList{"Gorvane: Orks"});
    // The file in the way keeps its content, and the window still shows its list and total after
    // the failure.
    QCOMPARE(readFile(notAFolder), QByteArray("keep me"));
    QCOMPARE(w.totalCaption(), QString("115"));
}

void TestExports::fullDiskKeepsEarlierFile_data()
{
    QTest::addColumn<Control>("control");
    // The button alone is used here, so the table has no viaMenu column and controlsTable does not
    // fit.
    QTest::newRow("HTM") << kHtmlControl;
    QTest::newRow("SKV") << kSkvControl;
}

void TestExports::fullDiskKeepsEarlierFile()
{
    QFETCH(Control, control);

    // A file system of 64 KiB that belongs to this test can be filled up without touching the real
    // disk. Mounting needs rights that not every machine gives, hence the skip.
    testsupport::TinyTmpfs disk(QStringLiteral("64k"));
    if (!disk.mounted())
        QSKIP("mounting a tmpfs is not allowed here");

    TOrks w;
    const QString path = disk.filePath("army." + control.suffix);
    const auto trigger = clickButton(w, control.button);

    showList(w, listOf({{1, kWarboss}}));
    {
        // These answers live only in this block, so they are gone before the second export sets up
        // its own and their messages cannot mix.
        DialogAnswers answers(path);
        trigger();
        QCOMPARE(answers.messages, QStringList());
    }
    // Read while there is still room and compared at once, so that the later check has a known
    // good file to hold against.
    const QByteArray earlier = readFile(path);
    QCOMPARE(earlier, exportBytes(control.format, listOf({{1, kWarboss}}), "115"));

    {
        QFile filler(disk.filePath("filler"));
        // Without a buffer each write reaches the file system at once, so a full disk shows as a
        // short or failed write and ends the loop. With a buffer the loop could not tell when the
        // space ran out.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size()) {
        }
    }

    showList(w, longList());
    // Guards the premise of the test: if the long list ever shrank to a few bytes, it might fit in
    // what is left and the failure would not happen.
    QVERIFY(exportBytes(control.format, longList(), "4000").size() > 8 * 1024);
    DialogAnswers answers(path);
    trigger();

    // The failure names the file it could not write.
    QCOMPARE(answers.messages.size(), 1);
    const QString shown = answers.messages.first();
    const QString head = "Cannot write file " + path + ": ";
    // The reason after the path comes from the system and may differ, so only its presence is
    // checked, by asking for more text than the head.
    QVERIFY2(shown.startsWith(head) && shown.size() > head.size(), qPrintable(shown));
    // The earlier export must survive whole, so the new bytes may not go straight into it before
    // they are known to fit.
    QCOMPARE(readFile(path), earlier);
    // A half-written or temporary file would appear as a third name. The list is sorted by name,
    // so army comes before filler.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files),
             (QStringList{"army." + control.suffix, "filler"}));
}

void TestExports::specialTargets_data()
{
    QTest::addColumn<Control>("control");
    QTest::addColumn<QString>("target");  // what the chosen name is
    for (const Control &control : {kHtmlControl, kSkvControl}) {
        // Two formats with two kinds of link give four rows. The text is both part of the row's
        // name and the value that specialTargets compares, so the strings must agree.
        for (const char *target : {"link to a regular file", "link to a named pipe"})
            QTest::addRow("%s, %s", qPrintable(control.suffix), target) << control << QString(target);
    }
}

// Only a regular file is replaced; through a link, the file it points to is
// replaced and the link stays.
void TestExports::specialTargets()
{
    QFETCH(Control, control);
    QFETCH(QString, target);

    QTemporaryDir dir;
    const QString path = dir.filePath("army." + control.suffix);
    const QString pointee = dir.filePath("pointee");
    if (target == "link to a regular file") {
        QFile file(pointee);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("the earlier file") > 0);
        file.close();
        // The first argument is the file that exists and the second the link to make, so path, the
        // name chosen in the dialog, points to pointee.
        QVERIFY(QFile::link(pointee, path));
    } else {
        // Nothing reads from this pipe, so an ordinary open for writing would block and hang the
        // test. The window has to look at the kind of file before it opens it.
        QCOMPARE(::mkfifo(QFile::encodeName(pointee).constData(), 0600), 0);
        QVERIFY(QFile::link(pointee, path));
    }
    // The System flag is needed for the pipe to be listed at all, and Hidden would show a
    // temporary file whose name starts with a dot.
    const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

    TOrks w;
    showList(w, listOf({{1, kWarboss}}));
    DialogAnswers answers(path);
    clickButton(w, control.button)();

    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), entries);
    if (target == "link to a regular file") {
        QCOMPARE(answers.messages, QStringList());
        // Had the export been renamed over path, the link would be gone and the target empty. The
        // new bytes must be found under the pointee's own name.
        QCOMPARE(QFileInfo(path).symLinkTarget(), pointee);
        QCOMPARE(readFile(pointee), exportBytes(control.format, listOf({{1, kWarboss}}), "115"));
        return;
    }
    QCOMPARE(answers.messages, QStringList{"Cannot create file " + path + ": not a regular file"});
    struct stat info {};
    // stat follows the link and so describes the pointee, which must still be a pipe; isSymLink
    // below looks at path itself.
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
    QVERIFY(QFileInfo(path).isSymLink());
}

// Creates the application object that widgets need before any window is built, then runs the
// slots. The .moc file is included because the class with Q_OBJECT is declared in a source file
// and not in a header.
QTEST_MAIN(TestExports)
#include "tst_exports.moc"
