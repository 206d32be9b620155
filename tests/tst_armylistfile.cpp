// The army-list file without widgets: the bytes written, and the document read
// back from bytes, with every message of the reader.

#include "armylist/datetext.h"
#include "files/armylistfile.h"

#include <QStringDecoder>
#include <QTest>

#include "armylisttesting.h"

using armylist::Document;
using namespace armylisttesting;

namespace {

// Holds markup and '&' on purpose of the message checks: the expected texts contain this path
// unchanged, so a reader that escaped it would fail them.
const QString kPath = QStringLiteral("/home/grim/<b>lists</b>/waaagh & co.gvr");

// An army whose every cell is different, with blanks, empty cells and accents,
// so that a cell landing on the wrong line or losing a blank shows.
Document sampleDocument()
{
    Document d;
    d.name = QStringLiteral("  Grimtoof's Waaagh!  ");
    d.author = QStringLiteral("Jürgen Müller – “Da Boss”");
    d.date = QDate(2024, 3, 5);
    // Gives the cell in column 11 of row 9 the text "r9c11", for instance. encodingLineByLine_data
    // looks for exactly that text in the written bytes, so the pattern cannot change without
    // changing it there.
    for (int r = 1; r <= armylist::kRows; ++r)
        for (int c = 1; c <= armylist::kColumns; ++c)
            armylist::cell(d.rows, c, r) = QStringLiteral("r%1c%2").arg(r).arg(c);
    armylist::cell(d.rows, 1, 1) = QStringLiteral(" Warboss");
    armylist::cell(d.rows, 11, 1) = QStringLiteral("Power claw, Mega armour ");
    armylist::cell(d.rows, 12, 2) = QString();
    armylist::cell(d.rows, 13, 3) = QStringLiteral("\t");
    armylist::cell(d.rows, 1, 40) = QStringLiteral("Ølaf ≠ €");
    return d;
}

// What the window held before: different in every value, column 13 included.
Document presentDocument()
{
    Document d;
    d.name = QStringLiteral("Old army");
    d.author = QStringLiteral("Old author");
    // Day 14 cannot be taken for a month, and the date differs from those the test files carry, so
    // a date kept from the window is told from one that was read.
    d.date = QDate(2001, 7, 14);
    for (int r = 1; r <= armylist::kRows; ++r)
        for (int c = 1; c <= armylist::kColumns; ++c)
            armylist::cell(d.rows, c, r) = QStringLiteral("old r%1c%2").arg(r).arg(c);
    return d;
}

// The fixed `today` keeps two-digit years independent of the day the test runs: from June 2024,
// "24" means 2024 and "80" means 1980.
files::ReadContext contextFor(const QLocale &locale, QDate today = QDate(2024, 6, 1))
{
    files::ReadContext context;
    context.path = kPath;
    context.locale = locale;
    context.today = today;
    return context;
}

// What reading the first `lineCount` lines of a version "41" file holding `file`
// leaves: every value whose line is there taken over, the rest as it was.
Document takenOver(const Document &file, const Document &present, int lineCount)
{
    Document expected = present;
    if (lineCount >= 4)
        expected.name = file.name;
    if (lineCount >= 5)
        expected.author = file.author;
    if (lineCount >= 6)
        expected.date = file.date;
    for (int r = 1; r <= armylist::kRows; ++r)
        for (int c = 1; c <= armylist::kColumns; ++c)
            if (7 + 13 * (r - 1) + (c - 1) <= lineCount)
                armylist::cell(expected.rows, c, r) = armylist::cell(file.rows, c, r);
    return expected;
}

// Inserts the text as given, without shortening it; a caller expecting a cut line passes the cut
// form.
QString dateLeftMessage(const QString &quoted)
{
    return QStringLiteral("'%1' is not a valid date. The list was opened; its date was left as it was.")
        .arg(quoted);
}

// The first difference between two documents, or nothing.
QString difference(const Document &actual, const Document &expected)
{
    // One arg() call with all three texts fills the markers in a single pass, so a "%2" inside a
    // cell is not taken for a marker.
    auto show = [](const QString &what, const QString &a, const QString &e) {
        return QStringLiteral("%1: got \"%2\", expected \"%3\"").arg(what, a, e);
    };
    // Name, author, date and cells are compared, but not the points limit or the chart; tests that
    // care about those two check them on their own.
    if (actual.name != expected.name)
        return show(QStringLiteral("name"), actual.name, expected.name);
    if (actual.author != expected.author)
        return show(QStringLiteral("author"), actual.author, expected.author);
    if (actual.date != expected.date)
        return show(QStringLiteral("date"), actual.date.toString(Qt::ISODate),
                    expected.date.toString(Qt::ISODate));
    for (int r = 1; r <= armylist::kRows; ++r)
        for (int c = 1; c <= armylist::kColumns; ++c)
            if (armylist::cell(actual.rows, c, r) != armylist::cell(expected.rows, c, r))
                return show(QStringLiteral("cell (%1, %2)").arg(c).arg(r),
                            armylist::cell(actual.rows, c, r), armylist::cell(expected.rows, c, r));
    return {};
}

// A macro and not a function because QVERIFY2 leaves the function it stands in: inside a helper it
// would end only the helper, and the test would run on. The do/while makes it one statement that
// needs its semicolon.
#define COMPARE_DOCUMENTS(actual, expected)                                                  \
    do {                                                                                     \
        const QString diff = difference(actual, expected);                                   \
        QVERIFY2(diff.isEmpty(), qPrintable(diff));                                          \
    } while (false)

} // namespace

// The declarations have to stand at global scope, which is why the unnamed namespace is closed
// before them and opened again after. They let both types be used as test data columns.
Q_DECLARE_METATYPE(armylist::Document)
Q_DECLARE_METATYPE(files::ExtraLines)

namespace {

// The lines of a block as the reader gets them: split at CR LF, decoded.
QStringList blockLines(const QByteArray &bytes)
{
    // Splitting at LF leaves an empty piece behind the last line end, which is dropped, as a blank
    // line ended by a bare LF would be. The CR is chopped off before decoding.
    QStringList lines;
    for (const QByteArray &line : bytes.split('\n'))
        if (!line.isEmpty())
            lines << QString::fromUtf8(line.endsWith('\r') ? line.chopped(1) : line);
    return lines;
}

// Writes units as row, colon, recipe, such as "3:HQWB 1;0;2". A chart other than None prints as
// "standard".
QString describe(const files::ExtraLines &e)
{
    QStringList units;
    for (const files::UnitLine &u : e.units)
        units << QString::number(u.row) + u':' + u.recipe;
    return QStringLiteral("date %1, limit %2, chart %3, units [%4], file \"%5\"")
        .arg(e.date ? e.date->toString(Qt::ISODate) : QStringLiteral("none"))
        .arg(e.limit)
        .arg(e.chart == armylist::Chart::None ? QStringLiteral("none") : QStringLiteral("standard"))
        .arg(units.join(u' '), e.file);
}

// Expands `actual` twice, once to compare and once to describe it, so the expression passed in
// must be free of side effects.
#define COMPARE_EXTRAS(actual, expected)                                                      \
    QVERIFY2((actual) == (expected),                                                         \
             qPrintable(QStringLiteral("got ") + describe(actual) + QStringLiteral("\nexpected ") + describe(expected)))

// A value in each field that describe() prints. The second recipe has a double blank inside and a
// blank at its end, and the path has an umlaut, so trimming or a wrong encoding shows. Units stand
// in row order, the order the reader is expected to return.
files::ExtraLines everyKey()
{
    files::ExtraLines e;
    e.date = QDate(2024, 3, 5);
    e.limit = 1750;
    e.chart = armylist::Chart::None;
    e.units = {{3, QStringLiteral("HQWB 1;0;2")}, {12, QStringLiteral("TRBO  two blanks ")}};
    e.file = QStringLiteral("/home/jürgen/my lists/Da Boyz.gvr");
    return e;
}

} // namespace

// The tests work on bytes in memory: writeArmyList makes them from a Document, or fileLines and
// joinLines lay out a file line by line, and readArmyList reads them against a second Document for
// what the window held. sampleDocument usually plays the file and presentDocument the window;
// their values differ, so a value taken from the wrong side shows. No file is opened; the path in
// the context only feeds the messages.
class TestArmyListFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesTheVersion41Layout();
    void writesLineBreaksInsideValuesAsBlanks();
    // Qt pairs a test with its rows by name, the test's name plus "_data", so the two must be
    // renamed together.
    void roundTrip_data();
    void roundTrip();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();
    void shortFiles_data();
    void shortFiles();
    void version40KeepsTheCategoryColumn();
    void linesAfterEndAreIgnored();
    void lineEnds_data();
    void lineEnds();
    void dates_data();
    void dates();
    void betweenLocales_data();
    void betweenLocales();
    void dateLeftAsItWas_data();
    void dateLeftAsItWas();
    void extraLinesWritten();
    void extraLinesRead_data();
    void extraLinesRead();
    void extraLinesThroughTheFile();
    void dateLineAfterEnd_data();
    void dateLineAfterEnd();
    void swappingLocales_data();
    void swappingLocales();
    void decoding_data();
    void decoding();
    void encodingLineByLine_data();
    void encodingLineByLine();
    void windows1252TableMatchesTheCodec();
    void readsAWindowsFile();
};

void TestArmyListFile::writesTheVersion41Layout()
{
    Document d = sampleDocument();
    // Empty values must still take up a line each, or each line after them would move up and be
    // read as a different value.
    d.name.clear();
    d.author.clear();
    const QByteArray bytes = files::writeArmyList(d, QLocale(QLocale::German, QLocale::Germany));

    // CR LF after every line, the last included, and no other line end; the
    // 527 lines of the format, then the date in ISO form after END.
    QVERIFY(bytes.endsWith("\r\nEND\r\nDATE 2024-03-05\r\n"));
    // One line end per line: the 527 lines up to END and one more for DATE, 528 in all. A stray CR
    // or LF inside a value would upset the count.
    QCOMPARE(bytes.count('\r'), qsizetype(files::kWrittenLineCount + 1));
    QCOMPARE(bytes.count('\n'), qsizetype(files::kWrittenLineCount + 1));
    // The bytes end with a line end, so the split yields one empty piece after it; it is taken off
    // before the lines are counted.
    QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    QCOMPARE(lines.size(), 528);
    for (QByteArray &line : lines) {
        QVERIFY(line.endsWith('\r'));
        line.chop(1);
    }

    QCOMPARE(lines[0], QByteArray("GVR"));
    QCOMPARE(lines[1], QByteArray("Orks"));
    QCOMPARE(lines[2], QByteArray("41"));
    QCOMPARE(lines[3], QByteArray());  // empty name and author are empty lines
    QCOMPARE(lines[4], QByteArray());
    QCOMPARE(lines[5], QByteArray("05.03.2024"));  // four-digit year, whatever the locale's own
    for (int r = 1; r <= armylist::kRows; ++r)
        for (int c = 1; c <= armylist::kColumns; ++c) {
            const int line = 7 + 13 * (r - 1) + (c - 1);
            QCOMPARE(lines[line - 1], armylist::cell(d.rows, c, r).toUtf8());
        }
    QCOMPARE(lines[526], QByteArray("END"));
    QCOMPARE(lines[527], QByteArray("DATE 2024-03-05"));
    QCOMPARE(lines[6], QByteArray(" Warboss"));
    // Index 6 + 507 = 513 is column 1 of row 40. The bytes are spelled out, so this check does not
    // lean on toUtf8() as the loop above does.
    QCOMPARE(lines[6 + 13 * 39], QByteArray("\xC3\x98laf \xE2\x89\xA0 \xE2\x82\xAC"));
}

void TestArmyListFile::writesLineBreaksInsideValuesAsBlanks()
{
    Document d = sampleDocument();
    d.name = QStringLiteral("Two\nlines");
    // Each CR and each LF becomes one blank, so "\r\n" leaves two: "Big  choppa and more". A break
    // written as it is would push the following cells down a line.
    armylist::cell(d.rows, 11, 5) = QStringLiteral("Big\r\nchoppa\rand more");
    const QByteArray bytes = files::writeArmyList(d, QLocale::c());
    QCOMPARE(bytes.count('\n'), qsizetype(files::kWrittenLineCount + 1));  // and the DATE line

    const files::ReadResult read = files::readArmyList(bytes, presentDocument(),
                                                       contextFor(QLocale::c()));
    QCOMPARE(read.message, QString());
    QCOMPARE(read.document.name, QStringLiteral("Two lines"));
    QCOMPARE(armylist::cell(read.document.rows, 11, 5), QStringLiteral("Big  choppa and more"));
    // The cell after the changed one is still in its place, so no extra line slipped in.
    QCOMPARE(armylist::cell(read.document.rows, 12, 5), armylist::cell(d.rows, 12, 5));
}

void TestArmyListFile::roundTrip_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("date");

    const QLocale locales[] = {QLocale::c(),
                               QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::English, QLocale::UnitedKingdom),
                               QLocale(QLocale::Japanese, QLocale::Japan),
                               QLocale(QLocale::Korean, QLocale::SouthKorea),
                               QLocale(QLocale::Arabic, QLocale::Egypt),
                               // Digits outside the BMP, which Qt's date parsing cannot read.
                               QLocale(QLocale::Chakma, QLocale::Bangladesh),
                               QLocale(QLocale::Fulah, QLocale::AdlamScript, QLocale::Guinea)};
    // Dates more than 50 years away come back only if the year is written in full.
    const QDate dates[] = {QDate(2024, 3, 5), QDate(1901, 12, 31), QDate(2199, 2, 28),
                           QDate(2000, 2, 29), QDate(1752, 9, 14)};
    // Nine locales by five dates, 45 rows. 14 September 1752 is the first day the date field
    // holds; the day before it is refused in dates_data.
    for (const QLocale &locale : locales)
        for (const QDate &date : dates)
            QTest::addRow("%s %s", qPrintable(locale.name()), qPrintable(date.toString(Qt::ISODate)))
                << locale << date;
}

void TestArmyListFile::roundTrip()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, date);
    Document saved = sampleDocument();
    saved.date = date;

    // Writer and reader share one locale here; betweenLocales and swappingLocales mix them.
    const QByteArray bytes = files::writeArmyList(saved, locale);
    const files::ReadResult read =
        files::readArmyList(bytes, presentDocument(), contextFor(locale));
    QCOMPARE(read.message, QString());
    // Covers the cells with a blank at one end, the empty one and the one holding only a tab, all
    // of which must come back unchanged.
    COMPARE_DOCUMENTS(read.document, saved);
}

void TestArmyListFile::refusedFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const QString notGvr = QStringLiteral("Not a GVR-file");
    auto notOrk = [](const QString &id) {
        return QStringLiteral("The file ") + kPath +
               QStringLiteral(" is not an Ork-file. It has an ID of ") + id;
    };
    const QString version = QStringLiteral("The file ") + kPath +
                            QStringLiteral(" was generated with a version not known to this version.");
    // Without a first line there is nothing to match "GVR", so an empty file gets the same message
    // as a foreign one.
    QTest::newRow("empty file") << QByteArray() << notGvr;
    QTest::newRow("only a line end") << QByteArray("\r\n") << notGvr;
    QTest::newRow("GVR followed by a blank") << QByteArray("GVR \r\nOrks\r\n41\r\n") << notGvr;
    QTest::newRow("lower-case gvr") << QByteArray("gvr\r\nOrks\r\n41\r\n") << notGvr;
    QTest::newRow("leading blank before GVR") << QByteArray(" GVR\r\nOrks\r\n41\r\n") << notGvr;
    QTest::newRow("some other text file") << QByteArray("hello world") << notGvr;

    QTest::newRow("lower-case orks") << QByteArray("GVR\r\norks\r\n41\r\n") << notOrk("orks");
    QTest::newRow("Orks followed by a blank") << QByteArray("GVR\r\nOrks \r\n41\r\n")
                                              << notOrk("Orks ");
    QTest::newRow("another army") << QByteArray("GVR\r\nEldar\r\n41\r\n") << notOrk("Eldar");
    QTest::newRow("empty ID") << QByteArray("GVR\r\n\r\n41\r\n") << notOrk(QString());
    QTest::newRow("ID with markup, shown as it is")
        << QByteArray("GVR\r\n<img src=x onerror=alert(1)>&amp;\r\n41\r\n")
        << notOrk(QStringLiteral("<img src=x onerror=alert(1)>&amp;"));
    // At the end nothing is read, so the last line read is still "GVR".
    QTest::newRow("file ends after GVR") << QByteArray("GVR\r\n") << notOrk(QStringLiteral("GVR"));

    // The version is compared as text, not as a number: "041" is refused although its value is 41.
    QTest::newRow("version 42") << QByteArray("GVR\r\nOrks\r\n42\r\n") << version;
    QTest::newRow("version 39") << QByteArray("GVR\r\nOrks\r\n39\r\n") << version;
    QTest::newRow("version 41 followed by a blank") << QByteArray("GVR\r\nOrks\r\n41 \r\n") << version;
    QTest::newRow("version 041") << QByteArray("GVR\r\nOrks\r\n041\r\n") << version;
    QTest::newRow("file ends after Orks") << QByteArray("GVR\r\nOrks") << version;

    // A line quoted in a message is cut to 100 characters and "…", however long.
    const QString megabyte(1024 * 1024, u'I');
    // 100 characters and the ellipsis, so 101 in all.
    const QString cut = QString(100, u'I') + QChar(0x2026);
    QTest::newRow("1 MB ID") << QByteArray("GVR\r\n" + megabyte.toLatin1() + "\r\n41\r\n") << notOrk(cut);
    // The limit itself: exactly 100 characters are shown whole, without an ellipsis.
    QTest::newRow("ID of 100 characters, whole")
        << QByteArray("GVR\r\n" + QByteArray(100, 'x') + "\r\n41\r\n") << notOrk(QString(100, u'x'));
    // The skull is a surrogate pair on the 100th and 101st UTF-16 units. A cut after 100 would
    // leave half of it, so the cut moves back to 99 characters.
    QTest::newRow("ID cut before a character outside the BMP")
        << QByteArray("GVR\r\n" + QByteArray(99, 'x') + "\xF0\x9F\x92\x80tail\r\n41\r\n")
        << notOrk(QString(99, u'x') + QChar(0x2026));
}

void TestArmyListFile::refusedFilesChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const Document present = presentDocument();
    const files::ReadResult read = files::readArmyList(
        bytes, present, contextFor(QLocale(QLocale::German, QLocale::Germany)));
    QCOMPARE(read.message, message);
    // These files are refused before their date line matters, so the flag for an unread date must
    // stay off.
    QVERIFY(!read.dateUnread);
    COMPARE_DOCUMENTS(read.document, present);
}

void TestArmyListFile::shortFiles_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<bool>("endsWithLineEnd");

    // Only the three header lines are there, so no value is taken over, yet the file counts as cut
    // off and not as refused.
    QTest::newRow("ends after the version") << 3 << true;
    QTest::newRow("ends after the name") << 4 << true;
    QTest::newRow("ends after the author") << 5 << true;
    QTest::newRow("ends after the date") << 6 << true;
    // 6 + 39 + 5 = 50 lines: columns 1 to 5 of row 4 come from the file, columns 6 to 13 stay as
    // they were.
    QTest::newRow("ends in the middle of row 4") << 6 + 13 * 3 + 5 << true;
    QTest::newRow("ends after row 20") << 6 + 13 * 20 << true;
    // The same 266 lines as the row above without the last CR LF: a last line with no line end
    // still counts as read.
    QTest::newRow("ends after row 20, no last line end") << 6 + 13 * 20 << false;
    QTest::newRow("ends before END") << 526 << true;
}

void TestArmyListFile::shortFiles()
{
    QFETCH(int, lineCount);
    QFETCH(bool, endsWithLineEnd);
    const QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    Document file = sampleDocument();
    file.date = QDate(2024, 3, 15);  // a date whose day and month cannot be swapped
    const Document present = presentDocument();

    // A full file is laid out first and then cut, so the lines that remain are those of a complete
    // file.
    const QStringList lines = fileLines(file, armylist::dateText(file.date, locale)).mid(0, lineCount);
    QByteArray bytes = joinLines(lines);
    // Takes off the CR LF that closes the last line.
    if (!endsWithLineEnd)
        bytes.chop(2);

    const files::ReadResult read = files::readArmyList(bytes, present, contextFor(locale));
    QCOMPARE(read.message, QStringLiteral("Unexpected end of file."));

    // Every value whose line is in the file is taken over, the rest kept.
    QVERIFY(!read.dateUnread);
    COMPARE_DOCUMENTS(read.document, takenOver(file, present, lineCount));
}

void TestArmyListFile::version40KeepsTheCategoryColumn()
{
    const QLocale locale = QLocale::c();
    const Document file = sampleDocument();
    const Document present = presentDocument();
    const QStringList lines = fileLines(file, armylist::dateText(file.date, locale), 40);
    // Twelve columns instead of 13: 6 lines up to the date, 480 cells and END make 487.
    QCOMPARE(lines.size(), 487);

    files::ReadResult read = files::readArmyList(joinLines(lines), present, contextFor(locale));
    QCOMPARE(read.message, QString());
    Document expected = file;
    // Column 13 has no lines in a version "40" file, so the window's own values are expected
    // there.
    for (int r = 1; r <= armylist::kRows; ++r)
        armylist::cell(expected.rows, 13, r) = armylist::cell(present.rows, 13, r);
    COMPARE_DOCUMENTS(read.document, expected);

    // Cut after row 20 it fills rows 1..20, columns 1..12 only.
    read = files::readArmyList(joinLines(lines.mid(0, 6 + 12 * 20)), present, contextFor(locale));
    QCOMPARE(read.message, QStringLiteral("Unexpected end of file."));
    QCOMPARE(armylist::cell(read.document.rows, 12, 20), armylist::cell(file.rows, 12, 20));
    QCOMPARE(armylist::cell(read.document.rows, 13, 20), armylist::cell(present.rows, 13, 20));
    // Row 21 starts right after the cut and must be untouched.
    QCOMPARE(armylist::cell(read.document.rows, 1, 21), armylist::cell(present.rows, 1, 21));
}

void TestArmyListFile::linesAfterEndAreIgnored()
{
    const QLocale locale = QLocale::c();
    const Document file = sampleDocument();
    // Already has its DATE line after END, so the tails below follow that block, not END itself.
    const QByteArray complete = files::writeArmyList(file, locale);

    // Whatever follows END, even bytes that are not UTF-8, changes nothing:
    // the accents before END are still read as UTF-8.
    const QByteArray tails[] = {QByteArray("more\r\nlines\r\n"), QByteArray("\xE9t\xE9\r\n"),
                                QByteArray("END\r\nGVR\r\nOrks\r\n41\r\n")};
    for (const QByteArray &tail : tails) {
        const files::ReadResult read =
            files::readArmyList(complete + tail, presentDocument(), contextFor(locale));
        QCOMPARE(read.message, QString());
        COMPARE_DOCUMENTS(read.document, file);
    }

    // A version "40" file ends at its line 487, so its line 488 is already after END.
    const QStringList v40 = fileLines(file, armylist::dateText(file.date, locale), 40);
    const files::ReadResult read = files::readArmyList(
        joinLines(v40) + "\xFC\r\n", presentDocument(), contextFor(locale));
    QCOMPARE(read.message, QString());
    // The author's umlauts survive although the line after END holds a byte that is not valid
    // UTF-8.
    QCOMPARE(read.document.author, file.author);

    // A short file whose last line is END does not count as cut off: its END
    // is taken as the value of the line it stands on.
    const QStringList headerThenEnd{QStringLiteral("GVR"), QStringLiteral("Orks"),
                                    QStringLiteral("41"), QStringLiteral("END")};
    const files::ReadResult shortRead =
        files::readArmyList(joinLines(headerThenEnd), presentDocument(), contextFor(locale));
    QCOMPARE(shortRead.message, QString());
    QCOMPARE(shortRead.document.name, QStringLiteral("END"));
    QCOMPARE(shortRead.document.author, presentDocument().author);
}

void TestArmyListFile::lineEnds_data()
{
    QTest::addColumn<QList<QByteArray>>("lineEnds");  // used in turn, line by line
    QTest::addColumn<bool>("lastLineEnd");

    QTest::newRow("CR LF") << QList<QByteArray>{"\r\n"} << true;
    QTest::newRow("LF") << QList<QByteArray>{"\n"} << true;
    QTest::newRow("CR") << QList<QByteArray>{"\r"} << true;
    // Six line ends used over and over, so the three kinds follow one another in several orders
    // within one file.
    QTest::newRow("mixed") << QList<QByteArray>{"\r\n", "\n", "\r", "\n", "\r\n", "\r"} << true;
    QTest::newRow("CR LF, none after END") << QList<QByteArray>{"\r\n"} << false;
}

void TestArmyListFile::lineEnds()
{
    QFETCH(QList<QByteArray>, lineEnds);
    QFETCH(bool, lastLineEnd);
    const QLocale locale = QLocale::c();
    Document file = sampleDocument();
    // A CR then an empty line ended by LF would be one CR LF: keep every line non-empty.
    armylist::cell(file.rows, 12, 2) = QStringLiteral("0");

    const QStringList lines = fileLines(file, armylist::dateText(file.date, locale));
    QByteArray bytes;
    // Line i gets line end i modulo the list's size; a list of one gives the whole file the same
    // kind. The last line gets one only if the row asks for it.
    for (int i = 0; i < lines.size(); ++i) {
        bytes += lines[i].toUtf8();
        if (i + 1 < lines.size() || lastLineEnd)
            bytes += lineEnds[i % lineEnds.size()];
    }
    const files::ReadResult read = files::readArmyList(bytes, presentDocument(), contextFor(locale));
    QCOMPARE(read.message, QString());
    COMPARE_DOCUMENTS(read.document, file);
}

void TestArmyListFile::dates_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("dateLine");
    QTest::addColumn<QDate>("expected");  // invalid: left as it was

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale ja(QLocale::Japanese, QLocale::Japan);
    QTest::newRow("en_US four-digit year") << us << QStringLiteral("3/15/2024") << QDate(2024, 3, 15);
    QTest::newRow("en_US two-digit year, this century") << us << QStringLiteral("3/5/24") << QDate(2024, 3, 5);
    // Two-digit years go to the nearer century: 2080 would lie 56 years after the fixed today of
    // 2024, so 80 means 1980.
    QTest::newRow("en_US two-digit year, within 50 years back")
        << us << QStringLiteral("12/31/80") << QDate(1980, 12, 31);
    QTest::newRow("de_DE four-digit year") << de << QStringLiteral("05.03.1999") << QDate(1999, 3, 5);
    QTest::newRow("de_DE two-digit year") << de << QStringLiteral("05.03.99") << QDate(1999, 3, 5);
    QTest::newRow("ja_JP") << ja << QStringLiteral("2024/03/05") << QDate(2024, 3, 5);
    QTest::newRow("yyyy-MM-dd under en_US") << us << QStringLiteral("1999-12-31") << QDate(1999, 12, 31);
    QTest::newRow("yyyy-MM-dd under de_DE") << de << QStringLiteral("2024-03-05") << QDate(2024, 3, 5);
    // The ISO form must fill the whole line; a time behind it makes the line unreadable instead of
    // being cut off.
    QTest::newRow("yyyy-MM-dd with a time") << de << QStringLiteral("2024-03-05T10:00") << QDate();
    QTest::newRow("yyyy-MM-dd, no such day") << de << QStringLiteral("2023-02-29") << QDate();
    QTest::newRow("de_DE last day the field holds") << de << QStringLiteral("31.12.9999") << QDate(9999, 12, 31);
    // Well formed and a real day, yet one day before the earliest the field holds, so it is
    // treated like an unreadable line.
    QTest::newRow("de_DE day before the field's range") << de << QStringLiteral("13.09.1752") << QDate();
    // The reader's own form is year first and does not fit, so the forms of other locales are
    // tried; those with dots agree on the day first.
    QTest::newRow("ja_JP, date in de_DE form") << ja << QStringLiteral("05.03.2024") << QDate(2024, 3, 5);
    // There is no month 25, which leaves month first as the only reading.
    QTest::newRow("de_DE, date in en_US form") << de << QStringLiteral("3/25/2024") << QDate(2024, 3, 25);
    QTest::newRow("de_DE, another locale's form out of range")
        << de << QStringLiteral("9/13/1752") << QDate();
    QTest::newRow("en_US words") << us << QStringLiteral("yesterday") << QDate();
    // As a system without a locale set writes it; "Mar" is May in one locale.
    QTest::newRow("de_DE, date in the C locale's form") << de << QStringLiteral("9 Mar 2024") << QDate(2024, 3, 9);
}

void TestArmyListFile::dates()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, dateLine);
    QFETCH(QDate, expected);
    const Document present = presentDocument();
    const files::ReadResult read = files::readArmyList(
        joinLines(fileLines(sampleDocument(), dateLine)), present, contextFor(locale));
    Document taken = sampleDocument();
    // An invalid QDate in the column stands for "not readable": then the message and the flag are
    // required and the window's date is kept, while all other values still come from the file.
    if (expected.isValid()) {
        QCOMPARE(read.message, QString());
        QVERIFY(!read.dateUnread);
        taken.date = expected;
    } else {
        QCOMPARE(read.message, dateLeftMessage(dateLine));
        QVERIFY(read.dateUnread);
        taken.date = present.date;
    }
    COMPARE_DOCUMENTS(read.document, taken);
}

// A list saved under one locale opens under another with its date, whatever
// the two locales' short forms; a day above 12 leaves no doubt.
void TestArmyListFile::betweenLocales_data()
{
    QTest::addColumn<QLocale>("writer");
    QTest::addColumn<QLocale>("reader");
    const char *names[] = {"en_US", "en_GB", "de_DE", "fr_FR", "nl_NL", "ja_JP", "zh_CN",
                           "ru_RU", "pl_PL", "sv_SE", "es_ES", "it_IT", "pt_BR", "ko_KR"};
    // Each of the 14 locales writes for each of them, itself included: 196 rows.
    for (const char *writer : names)
        for (const char *reader : names)
            QTest::addRow("%s to %s", writer, reader) << QLocale(writer) << QLocale(reader);
}

void TestArmyListFile::betweenLocales()
{
    QFETCH(QLocale, writer);
    QFETCH(QLocale, reader);
    Document saved = sampleDocument();
    saved.date = QDate(2026, 12, 17);
    const files::ReadResult read =
        files::readArmyList(files::writeArmyList(saved, writer), presentDocument(), contextFor(reader));
    QCOMPARE(read.message, QString());
    QVERIFY(!read.dateUnread);
    COMPARE_DOCUMENTS(read.document, saved);
}

// A date line that gives no date the window can hold: the list is opened all
// the same, with the window's date, and the message says so.
void TestArmyListFile::dateLeftAsItWas_data()
{
    QTest::addColumn<QLocale>("reader");
    QTest::addColumn<QString>("dateLine");
    QTest::addColumn<int>("lineCount");  // of the file, cut there
    QTest::addColumn<QString>("message");

    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale ja(QLocale::Japanese, QLocale::Japan);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // Rows for a whole file up to END, with the date line quoted unchanged in the message. Rows
    // that cut the file or the quoted text are written out below instead.
    auto row = [](const char *name, const QLocale &reader, const QString &dateLine) {
        QTest::newRow(name) << reader << dateLine << files::kWrittenLineCount << dateLeftMessage(dateLine);
    };
    // Day-first and month-first forms read it differently, and the reader's own form not at all.
    row("day and month in doubt, de_DE", de, QStringLiteral("05/06/2026"));
    row("day and month in doubt, ja_JP", ja, QStringLiteral("05/06/2026"));
    row("words", us, QStringLiteral("next Tuesday"));
    row("empty date line", de, QString());
    row("no such day", de, QStringLiteral("31.02.2024"));
    // A blank at the end is not trimmed away, so the line fits no form even though the date in it
    // is plain.
    row("date with a trailing blank", de, QStringLiteral("05.03.2024 "));
    row("before the date field's range", de, QStringLiteral("01.01.1700"));
    row("markup, shown as it is", us, QStringLiteral("<b>soon</b>"));
    // A line quoted in a message is cut to 100 characters and "…", however long.
    const QString megabyte(1024 * 1024, u'7');
    QTest::newRow("1 MB date line") << de << megabyte << files::kWrittenLineCount
                                    << dateLeftMessage(QString(100, u'7') + QChar(0x2026));
    // Also cut off: both are said, the date first.
    QTest::newRow("file also ends after row 20")
        << de << QStringLiteral("05/06/2026") << 6 + 13 * 20
        << dateLeftMessage(QStringLiteral("05/06/2026")) + QStringLiteral("\nUnexpected end of file.");
    QTest::newRow("file also ends at the date line")
        << de << QStringLiteral("yesterday") << 6
        << dateLeftMessage(QStringLiteral("yesterday")) + QStringLiteral("\nUnexpected end of file.");
    // Its last line is END, so the file does not count as cut off.
    QTest::newRow("date line is END, nothing after it")
        << de << QStringLiteral("END") << 6 << dateLeftMessage(QStringLiteral("END"));
}

void TestArmyListFile::dateLeftAsItWas()
{
    QFETCH(QLocale, reader);
    QFETCH(QString, dateLine);
    QFETCH(int, lineCount);
    QFETCH(QString, message);
    const Document file = sampleDocument();
    const Document present = presentDocument();

    const QByteArray bytes = joinLines(fileLines(file, dateLine).mid(0, lineCount));
    const files::ReadResult read = files::readArmyList(bytes, present, contextFor(reader));
    QVERIFY(read.dateUnread);
    QCOMPARE(read.message, message);
    Document expected = takenOver(file, present, lineCount);
    expected.date = present.date;
    COMPARE_DOCUMENTS(read.document, expected);
}

void TestArmyListFile::extraLinesWritten()
{
    // Nothing set gives no bytes at all, not even a blank line after END.
    QCOMPARE(files::writeExtraLines({}), QByteArray());
    const QByteArray bytes = files::writeExtraLines(everyKey());
    // The order of the keys is fixed on writing: DATE, LIMIT, CHART, UNIT by row, FILE. On reading
    // it does not matter, as extraLinesRead_data shows.
    QCOMPARE(bytes, QByteArray("DATE 2024-03-05\r\n"
                               "LIMIT 1750\r\n"
                               "CHART NONE\r\n"
                               "UNIT 3 HQWB 1;0;2\r\n"
                               "UNIT 12 TRBO  two blanks \r\n"
                               "FILE /home/j\xC3\xBCrgen/my lists/Da Boyz.gvr\r\n"));
    COMPARE_EXTRAS(files::readExtraLines(blockLines(bytes)), everyKey());

    // A value that would break its line apart, or that no reader would take
    // back, is left out rather than written.
    files::ExtraLines unwritable;
    unwritable.date = QDate();
    // One above the largest limit. The units that follow lie just outside rows 1 to 40, hold a
    // line break or have an empty recipe.
    unwritable.limit = armylist::kMaxPointsLimit + 1;
    unwritable.units = {{0, QStringLiteral("x")}, {41, QStringLiteral("x")}, {5, QStringLiteral("two\nlines")},
                        {6, QStringLiteral("cr\rinside")}, {7, QString()}};
    // Written as it is, this path would turn into a FILE line and a DATE line of its own, and the
    // file would come back with a false date.
    unwritable.file = QStringLiteral("/lists/a\r\nDATE 1999-01-01");
    QCOMPARE(files::writeExtraLines(unwritable), QByteArray());
}

void TestArmyListFile::extraLinesRead_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<files::ExtraLines>("expected");

    QTest::newRow("nothing") << QStringList() << files::ExtraLines{};
    QTest::newRow("every key, in another order")
        << QStringList{"FILE /home/jürgen/my lists/Da Boyz.gvr", "UNIT 12 TRBO  two blanks ", "CHART NONE",
                       "UNIT 3 HQWB 1;0;2", "LIMIT 1750", "DATE 2024-03-05"}
        << everyKey();

    // Shared by the rows for skipped lines. Each of them has one good LIMIT line after bad ones,
    // so a reader that gave up at the first bad line would fail.
    files::ExtraLines limitOnly;
    limitOnly.limit = 1750;
    QTest::newRow("unknown keys and stray lines skipped")
        << QStringList{"NOTE from a later version", "", " ", "DATE", "date 2024-03-05", "Limit 500", "GVR",
                       "END", "LIMIT 1750", "\xFF\xFE", "UNIT", "FILE"}
        << limitOnly;
    // Only yyyy-MM-dd with exactly one blank before it and nothing behind it counts, and it must
    // be a real day: 29 February 2023 is skipped.
    QTest::newRow("malformed dates")
        << QStringList{"DATE 2024-3-5", "DATE 2023-02-29", "DATE 2024-03-05T10:00", "DATE 05.03.2024",
                       "DATE  2024-03-05", "DATE 2024-03-05 ", "DATE 24-03-05", "DATE 12024-03-05", "LIMIT 1750"}
        << limitOnly;
    // 100000 is one above the largest limit. Signs, letters, inner blanks and a second blank after
    // the key make the line count as malformed.
    QTest::newRow("malformed limits")
        << QStringList{"LIMIT 0", "LIMIT -5", "LIMIT +5", "LIMIT 100000", "LIMIT 12a", "LIMIT 1 750",
                       "LIMIT  1750", "LIMIT ", "LIMIT 1750"}
        << limitOnly;
    // NONE in capitals is the one chart value taken. "CHART STANDARD" is skipped as well, which
    // leaves the standard chart in force anyway.
    QTest::newRow("malformed charts and units")
        << QStringList{"CHART none", "CHART STANDARD", "CHART NONE ", "UNIT 0 x", "UNIT 41 x", "UNIT 3",
                       "UNIT 3 ", "UNIT x 3", "UNIT -3 x", "UNIT  3 x", "LIMIT 1750"}
        << limitOnly;

    // A malformed line does not use up its key: "DATE 2024-02-30" and the empty "FILE " are passed
    // over, and the next good line counts. For units the key includes the row, so the second "UNIT
    // 5" is dropped.
    files::ExtraLines firsts;
    firsts.date = QDate(2024, 3, 5);
    firsts.limit = 500;
    firsts.units = {{5, QStringLiteral("first")}};
    firsts.file = QStringLiteral("/first.gvr");
    QTest::newRow("a second line for a key: the first well-formed one counts")
        << QStringList{"DATE 2024-02-30", "DATE 2024-03-05", "DATE 2025-01-01", "LIMIT 500", "LIMIT 750",
                       "UNIT 5 first", "UNIT 5 second", "FILE ", "FILE /first.gvr", "FILE /second.gvr"}
        << firsts;

    // The lines give unit 40 before unit 1, while the expected list is in row order: the reader
    // sorts them.
    files::ExtraLines bounds;
    bounds.date = QDate(9999, 12, 31);
    bounds.limit = armylist::kMaxPointsLimit;
    bounds.units = {{1, QStringLiteral("a")}, {40, QStringLiteral("b")}};
    QTest::newRow("values at their bounds")
        << QStringList{"DATE 9999-12-31", "LIMIT 99999", "UNIT 40 b", "UNIT 1 a"} << bounds;
}

void TestArmyListFile::extraLinesRead()
{
    QFETCH(QStringList, lines);
    QFETCH(files::ExtraLines, expected);
    COMPARE_EXTRAS(files::readExtraLines(lines), expected);
}

// The block travels in the file: written after END from the document, read
// back into the document, and a file with nothing after END reads as it did
// before there was a block.
void TestArmyListFile::extraLinesThroughTheFile()
{
    const QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    Document saved = sampleDocument();
    saved.pointsLimit = 1500;
    saved.chart = armylist::Chart::None;
    const QByteArray bytes = files::writeArmyList(saved, locale);
    // Limit and chart are written only when they differ from their defaults, behind the DATE line;
    // writesTheVersion41Layout shows a file with DATE alone.
    QVERIFY(bytes.endsWith("\r\nEND\r\nDATE 2024-03-05\r\nLIMIT 1500\r\nCHART NONE\r\n"));
    files::ReadResult read = files::readArmyList(bytes, presentDocument(), contextFor(locale));
    QCOMPARE(read.message, QString());
    COMPARE_DOCUMENTS(read.document, saved);
    // Checked separately, because COMPARE_DOCUMENTS looks at neither the limit nor the chart.
    QCOMPARE(read.document.pointsLimit, 1500);
    QCOMPARE(read.document.chart, armylist::Chart::None);
    COMPARE_EXTRAS(read.extras, files::extraLinesOf(saved));

    // A writer's own line (the recovery copy's FILE) comes last and is read
    // back, without touching the document.
    files::ExtraLines withFile = files::extraLinesOf(saved);
    // A path from the extra lines stays in read.extras; a Document is not changed by it.
    withFile.file = QStringLiteral("/lists/goffs.gvr");
    read = files::readArmyList(files::writeArmyList(saved, withFile, locale), presentDocument(), contextFor(locale));
    QVERIFY(read.readWhole());
    QCOMPARE(read.extras.file, QStringLiteral("/lists/goffs.gvr"));
    COMPARE_DOCUMENTS(read.document, saved);

    // Nothing after END: no limit, the standard chart, whatever the window
    // held, and the date from line 6 alone.
    Document present = presentDocument();
    // A limit and a chart that are not the defaults, so that resetting them and keeping them give
    // different results in the two reads below.
    present.pointsLimit = 2000;
    present.chart = armylist::Chart::None;
    const QByteArray bare = joinLines(fileLines(saved, QStringLiteral("15/03/2024")));
    read = files::readArmyList(bare, present, contextFor(locale));
    QCOMPARE(read.message, QString());
    QVERIFY(read.readWhole());
    COMPARE_EXTRAS(read.extras, files::ExtraLines{});
    // A complete file without a LIMIT line means no limit, so the window's 2000 is replaced by 0
    // and not kept.
    QCOMPARE(read.document.pointsLimit, 0);
    QCOMPARE(read.document.chart, armylist::Chart::Standard);
    QCOMPARE(read.document.date, QDate(2024, 3, 15));

    // A cut-off file has no block: what the window held stays.
    read = files::readArmyList(bytes.left(bytes.indexOf("\r\nEND\r\n")), present, contextFor(locale));
    // The cut falls before END, so the reader cannot know whether a block would have followed;
    // limit and chart stay at 2000 and None.
    QVERIFY(read.cutShort);
    QCOMPARE(read.document.pointsLimit, 2000);
    QCOMPARE(read.document.chart, armylist::Chart::None);
}

// Line 6 against the DATE line after END: the DATE line settles day and
// month while line 6 still reads as it in some locale's short form.
void TestArmyListFile::dateLineAfterEnd_data()
{
    QTest::addColumn<QLocale>("reader");
    QTest::addColumn<QString>("line6");
    QTest::addColumn<QString>("block");  // the lines after END, "|" between lines
    QTest::addColumn<QDate>("expected"); // invalid: left as it was
    QTest::addColumn<QString>("message");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale gb(QLocale::English, QLocale::UnitedKingdom);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QDate march5(2024, 3, 5);
    // What a reader under en_US says of 05/03/2024: both readings, then the one it took, which is
    // month first.
    const QString ambiguousInUs = QStringLiteral(
        "The date '05/03/2024' can be read as 5 March 2024 or 3 May 2024; it was read as 3 May 2024.");

    QTest::newRow("written in en_GB, read in en_US") << us << "05/03/2024" << "DATE 2024-03-05" << march5 << "";
    QTest::newRow("written in en_US, read in en_GB") << gb << "3/5/2024" << "DATE 2024-03-05" << march5 << "";
    // Slashes do not fit the German form and the other forms disagree, so without the DATE line
    // this date would be left unread.
    QTest::newRow("line 6 alone in doubt under de_DE") << de << "05/03/2024" << "DATE 2024-03-05" << march5 << "";
    QTest::newRow("C locale's form") << de << "5 Mar 2024" << "DATE 2024-03-05" << march5 << "";
    QTest::newRow("yyyy-MM-dd line 6") << us << "2024-03-05" << "DATE 2024-03-05" << march5 << "";
    QTest::newRow("among other lines")
        << us << "05/03/2024" << "LIMIT 1750|NOTE x|DATE 2024-03-05|FILE /a.gvr" << march5 << "";

    // Line 6 changed by hand (or by another program that kept the lines
    // after END) wins: it no longer reads as the DATE line's date.
    QTest::newRow("line 6 changed since") << gb << "17/03/2024" << "DATE 2024-03-05" << QDate(2024, 3, 17) << "";
    QTest::newRow("line 6 changed, now in doubt") << us << "05/03/2024" << "DATE 2024-03-06" << QDate(2024, 5, 3)
                                                  << ambiguousInUs;
    QTest::newRow("line 6 changed, unreadable") << us << "yesterday" << "DATE 2024-03-05" << QDate()
                                                << dateLeftMessage(QStringLiteral("yesterday"));
    // A malformed DATE line is skipped; line 6 is read as without it.
    QTest::newRow("malformed DATE line") << us << "05/03/2024" << "DATE 2024-3-5" << QDate(2024, 5, 3)
                                         << ambiguousInUs;
    QTest::newRow("DATE line outside the field's range")
        << de << "13.09.1752" << "DATE 1752-09-13" << QDate() << dateLeftMessage(QStringLiteral("13.09.1752"));

    // An old file, nothing after END: this computer's reading, and a word
    // naming both whenever day and month could be the other way round.
    QTest::newRow("old file in doubt, en_US") << us << "05/03/2024" << "" << QDate(2024, 5, 3) << ambiguousInUs;
    // The doubt is reported even when the reading taken is day first: the message depends on a
    // second possible date, not on which of the two was chosen.
    QTest::newRow("old file in doubt, en_GB")
        << gb << "05/03/2024" << "" << march5
        << "The date '05/03/2024' can be read as 5 March 2024 or 3 May 2024; it was read as 5 March 2024.";
    QTest::newRow("old file in doubt, en_AU, one digit each")
        << QLocale(QLocale::English, QLocale::Australia) << "3/5/2024" << "" << QDate(2024, 5, 3)
        << "The date '3/5/2024' can be read as 5 March 2024 or 3 May 2024; it was read as 3 May 2024.";
    // Swapping day and month gives 5 May again, so there is no second date to mention.
    QTest::newRow("old file, the same day either way") << gb << "05/05/2024" << "" << QDate(2024, 5, 5) << "";
    QTest::newRow("old file, a day above 12") << us << "17/03/2024" << "" << QDate(2024, 3, 17) << "";
    // The month-first reading is not offered for dots, so even a day below 13 raises no doubt.
    QTest::newRow("old file, dots only one way") << us << "05.03.2024" << "" << march5 << "";
    QTest::newRow("old file, month name") << gb << "5 Mar 2024" << "" << march5 << "";
}

void TestArmyListFile::dateLineAfterEnd()
{
    QFETCH(QLocale, reader);
    QFETCH(QString, line6);
    QFETCH(QString, block);
    QFETCH(QDate, expected);
    QFETCH(QString, message);
    QStringList lines = fileLines(sampleDocument(), line6);
    // Splitting an empty string gives one empty line, which would put a blank line after END in
    // the rows meant to have nothing there.
    if (!block.isEmpty())
        lines << block.split(u'|');
    const Document present = presentDocument();
    const files::ReadResult read = files::readArmyList(joinLines(lines), present, contextFor(reader));
    QCOMPARE(read.message, message);
    // An invalid expected date stands for both the flag and the window's date being kept, so one
    // column serves two checks.
    QCOMPARE(read.dateUnread, !expected.isValid());
    QCOMPARE(read.document.date, expected.isValid() ? expected : present.date);
}

// Lists exchanged between locales whose short forms swap day and month: with
// the DATE line the date arrives exact; an old file without it never opens
// with the other reading silently.
void TestArmyListFile::swappingLocales_data()
{
    QTest::addColumn<QLocale>("writer");
    QTest::addColumn<QLocale>("reader");
    const char *names[] = {"en_US", "en_GB", "en_AU", "fr_FR", "hi_IN", "de_DE", "ja_JP", "C"};
    // Eight locales each way, 64 rows, each run with three dates.
    for (const char *writer : names)
        for (const char *reader : names)
            QTest::addRow("%s to %s", writer, reader) << QLocale(writer) << QLocale(reader);
}

void TestArmyListFile::swappingLocales()
{
    QFETCH(QLocale, writer);
    QFETCH(QLocale, reader);
    // 5 March and 1 December turn into other real days when swapped, 3 May and 12 January; 1
    // January stays the same and has no second reading.
    for (const QDate date : {QDate(2024, 3, 5), QDate(2024, 12, 1), QDate(2024, 1, 1)}) {
        Document saved = sampleDocument();
        saved.date = date;
        const QByteArray bytes = files::writeArmyList(saved, writer);
        files::ReadResult read = files::readArmyList(bytes, presentDocument(), contextFor(reader));
        QCOMPARE(read.message, QString());
        QCOMPARE(read.document.date, date);

        // The same file as an older version wrote it, without the block.
        const QByteArray old = bytes.left(bytes.indexOf("\r\nEND\r\n") + 7);
        // `old` keeps END and its line end: the searched text is 7 bytes long, so adding 7 cuts
        // right behind it and the file still counts as complete.
        read = files::readArmyList(old, presentDocument(), contextFor(reader));
        const QString line6 = armylist::writtenDateText(date, writer);
        // Three outcomes are allowed without the DATE line: the date is left unread and the
        // message says so, a different date is taken and the message names both, or the right date
        // is read. A wrong date without a message is what fails.
        if (read.dateUnread) {
            QCOMPARE(read.message, dateLeftMessage(line6));
        } else if (read.document.date != date) {
            // Read otherwise: the message names the file's date too, and the one taken.
            const QString where = QStringLiteral("%1 %2").arg(line6, read.message);
            QVERIFY2(read.message.startsWith(QStringLiteral("The date '%1' can be read as ").arg(line6)),
                     qPrintable(where));
            // The dates in the message are spelled in the reader's language, so the expected text
            // is made with the reader's locale and not the writer's.
            QVERIFY2(read.message.contains(reader.toString(date, QStringLiteral("d MMMM yyyy"))), qPrintable(where));
            QVERIFY2(read.message.endsWith(QStringLiteral("; it was read as %1.")
                                               .arg(reader.toString(read.document.date, QStringLiteral("d MMMM yyyy")))),
                     qPrintable(where));
        }
    }
}

void TestArmyListFile::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ASCII") << QByteArray("Boyz") << QStringLiteral("Boyz");
    QTest::newRow("UTF-8") << QByteArray("M\xC3\xBCller \xE2\x82\xAC") << QStringLiteral("Müller €");
    QTest::newRow("UTF-8, four-byte character") << QByteArray("\xF0\x9F\x92\x80") << QStringLiteral("💀");
    QTest::newRow("Windows-1252 letters") << QByteArray("M\xFCller Gr\xFCnzahn") << QStringLiteral("Müller Grünzahn");
    QTest::newRow("Windows-1252 0x80..0x9F") << QByteArray("\x80\x92\x93\x94\x96\x99\x9F")
                                             << QStringLiteral("€’“”–™Ÿ");
    // These five bytes have no character in Windows-1252; each becomes the control character of
    // the same value, so no byte is lost or replaced by a question mark.
    QTest::newRow("Windows-1252 undefined bytes") << QByteArray("\x81\x8D\x8F\x90\x9D")
                                                  << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
    // C3 opens a two-byte character whose second byte is missing. That makes the whole line
    // invalid as UTF-8, and C3 is then read as "Ã".
    QTest::newRow("UTF-8 cut off at the end is Windows-1252") << QByteArray("ab\xC3") << QStringLiteral("abÃ");
    // Two bytes for a character that fits in one are not valid UTF-8, so the line falls back to
    // Windows-1252 byte by byte.
    QTest::newRow("overlong UTF-8 is Windows-1252") << QByteArray("\xC0\xAF") << QStringLiteral("À¯");
    QTest::newRow("encoded surrogate is Windows-1252") << QByteArray("\xED\xA0\x80")
                                                       << QStringLiteral("í\u00A0€");
    // The length is passed in because the array would otherwise end at the NUL and hold only "a".
    QTest::newRow("NUL kept") << QByteArray("a\0b", 3) << QString(QStringLiteral("a")) + QChar(0) + u'b';
}

void TestArmyListFile::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(files::decodeLine(bytes), text);
}

// One stray byte garbles only its own line: the encoding is judged line by line.
void TestArmyListFile::encodingLineByLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Document>("expected");

    const QLocale de(QLocale::German, QLocale::Germany);
    Document utf8 = sampleDocument();
    // Accented letter and typographic apostrophe in row 7, written as UTF-8: they must stay right
    // while row 9 of the same file is read as Windows-1252.
    armylist::cell(utf8.rows, 11, 7) = QStringLiteral("Grünzahn’s Spalta");
    const QByteArray utf8Bytes = files::writeArmyList(utf8, de);

    QByteArray oneStrayByte = utf8Bytes;
    // Replaced in the finished bytes, since the writer itself only produces UTF-8. FC alone is "ü"
    // in Windows-1252 and invalid in UTF-8.
    oneStrayByte.replace("r9c11", "Gr\xFCnzahn");
    Document oneStray = utf8;
    armylist::cell(oneStray.rows, 11, 9) = QStringLiteral("Grünzahn");
    QTest::newRow("UTF-8 file, one line in Windows-1252") << oneStrayByte << oneStray;

    QByteArray windows = joinLines(fileLines(presentDocument(), QStringLiteral("05.03.2024")));
    windows.replace("Old army", "Gr\xFCnzahns Horde");
    // The literal is split before "Big" because a hex escape takes in all hex digits that follow,
    // and B is one of them.
    windows.replace("old r2c11", "\xE2\x80\x9C" "Big\xE2\x80\x9D choppa");  // one UTF-8 line
    Document mixed = presentDocument();
    mixed.name = QStringLiteral("Grünzahns Horde");
    mixed.date = QDate(2024, 3, 5);
    armylist::cell(mixed.rows, 11, 2) = QStringLiteral("“Big” choppa");
    QTest::newRow("Windows-1252 file, one line in UTF-8") << windows << mixed;

    QTest::newRow("byte-order mark, then UTF-8") << QByteArray("\xEF\xBB\xBF") + utf8Bytes << utf8;
    QByteArray markThenWindows = "\xEF\xBB\xBF" + oneStrayByte;
    // A byte-order mark does not bind the whole file to UTF-8; the stray line is still judged by
    // itself.
    QTest::newRow("byte-order mark, one line in Windows-1252") << markThenWindows << oneStray;
}

void TestArmyListFile::encodingLineByLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Document, expected);
    // Starts from an empty Document, so each value found afterwards was read from the bytes.
    const files::ReadResult read = files::readArmyList(
        bytes, Document{}, contextFor(QLocale(QLocale::German, QLocale::Germany)));
    QCOMPARE(read.message, QString());
    COMPARE_DOCUMENTS(read.document, expected);
}

void TestArmyListFile::windows1252TableMatchesTheCodec()
{
    // Which codecs exist depends on how Qt was built, so a missing one skips the test instead of
    // failing it.
    QStringDecoder codec("windows-1252");
    if (!codec.isValid())
        QSKIP("This Qt has no Windows-1252 codec; the table is used alone.");
    // All 256 byte values in order, the undefined ones included, so one comparison covers the
    // entire table.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    QCOMPARE(files::windows1252ByTable(all), QString(codec(all)));
}

void TestArmyListFile::readsAWindowsFile()
{
    // Saved by a Windows program: Windows-1252 text, an accent in the name and a
    // typographic quote in a cell.
    QByteArray bytes = joinLines(fileLines(presentDocument(), QStringLiteral("05.03.2024")));
    bytes.replace("Old army", "Gr\xFCnzahns Horde");
    // Bytes 93 and 94 are the typographic quotes of Windows-1252. The literal is split so that the
    // B of "Big" does not become part of the hex escape.
    bytes.replace("old r2c11", "\x93" "Big\x94 choppa");
    const files::ReadResult read = files::readArmyList(
        bytes, Document{}, contextFor(QLocale(QLocale::German, QLocale::Germany)));
    QCOMPARE(read.message, QString());
    QCOMPARE(read.document.name, QStringLiteral("Grünzahns Horde"));
    QCOMPARE(armylist::cell(read.document.rows, 11, 2), QStringLiteral("“Big” choppa"));
}

// Sets up only a QCoreApplication, so these tests run without a display; a test that needed a
// widget would have to go elsewhere.
QTEST_GUILESS_MAIN(TestArmyListFile)
#include "tst_armylistfile.moc"
