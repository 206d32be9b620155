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

const QString kPath = QStringLiteral("/home/grim/<b>lists</b>/waaagh & co.gvr");

// An army whose every cell is different, with blanks, empty cells and accents,
// so that a cell landing on the wrong line or losing a blank shows.
Document sampleDocument()
{
    Document d;
    d.name = QStringLiteral("  Grimtoof's Waaagh!  ");
    d.author = QStringLiteral("Jürgen Müller – “Da Boss”");
    d.date = QDate(2024, 3, 5);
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
    d.date = QDate(2001, 7, 14);
    for (int r = 1; r <= armylist::kRows; ++r)
        for (int c = 1; c <= armylist::kColumns; ++c)
            armylist::cell(d.rows, c, r) = QStringLiteral("old r%1c%2").arg(r).arg(c);
    return d;
}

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

QString dateLeftMessage(const QString &quoted)
{
    return QStringLiteral("'%1' is not a valid date. The list was opened; its date was left as it was.")
        .arg(quoted);
}

// The first difference between two documents, or nothing.
QString difference(const Document &actual, const Document &expected)
{
    auto show = [](const QString &what, const QString &a, const QString &e) {
        return QStringLiteral("%1: got \"%2\", expected \"%3\"").arg(what, a, e);
    };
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

#define COMPARE_DOCUMENTS(actual, expected)                                                  \
    do {                                                                                     \
        const QString diff = difference(actual, expected);                                   \
        QVERIFY2(diff.isEmpty(), qPrintable(diff));                                          \
    } while (false)

} // namespace

Q_DECLARE_METATYPE(armylist::Document)

class TestArmyListFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesTheVersion41Layout();
    void writesLineBreaksInsideValuesAsBlanks();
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
    d.name.clear();
    d.author.clear();
    const QByteArray bytes = files::writeArmyList(d, QLocale(QLocale::German, QLocale::Germany));

    // CR LF after every line, the last included, and no other line end.
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\r'), qsizetype(files::kWrittenLineCount));
    QCOMPARE(bytes.count('\n'), qsizetype(files::kWrittenLineCount));
    QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    QCOMPARE(lines.size(), 527);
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
    QCOMPARE(lines[6], QByteArray(" Warboss"));
    QCOMPARE(lines[6 + 13 * 39], QByteArray("\xC3\x98laf \xE2\x89\xA0 \xE2\x82\xAC"));
}

void TestArmyListFile::writesLineBreaksInsideValuesAsBlanks()
{
    Document d = sampleDocument();
    d.name = QStringLiteral("Two\nlines");
    armylist::cell(d.rows, 11, 5) = QStringLiteral("Big\r\nchoppa\rand more");
    const QByteArray bytes = files::writeArmyList(d, QLocale::c());
    QCOMPARE(bytes.count('\n'), qsizetype(files::kWrittenLineCount));

    const files::ReadResult read = files::readArmyList(bytes, presentDocument(),
                                                       contextFor(QLocale::c()));
    QCOMPARE(read.message, QString());
    QCOMPARE(read.document.name, QStringLiteral("Two lines"));
    QCOMPARE(armylist::cell(read.document.rows, 11, 5), QStringLiteral("Big  choppa and more"));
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

    const QByteArray bytes = files::writeArmyList(saved, locale);
    const files::ReadResult read =
        files::readArmyList(bytes, presentDocument(), contextFor(locale));
    QCOMPARE(read.message, QString());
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

    QTest::newRow("version 42") << QByteArray("GVR\r\nOrks\r\n42\r\n") << version;
    QTest::newRow("version 39") << QByteArray("GVR\r\nOrks\r\n39\r\n") << version;
    QTest::newRow("version 41 followed by a blank") << QByteArray("GVR\r\nOrks\r\n41 \r\n") << version;
    QTest::newRow("version 041") << QByteArray("GVR\r\nOrks\r\n041\r\n") << version;
    QTest::newRow("file ends after Orks") << QByteArray("GVR\r\nOrks") << version;

    // A line quoted in a message is cut to 100 characters and "…", however long.
    const QString megabyte(1024 * 1024, u'I');
    const QString cut = QString(100, u'I') + QChar(0x2026);
    QTest::newRow("1 MB ID") << QByteArray("GVR\r\n" + megabyte.toLatin1() + "\r\n41\r\n") << notOrk(cut);
    QTest::newRow("ID of 100 characters, whole")
        << QByteArray("GVR\r\n" + QByteArray(100, 'x') + "\r\n41\r\n") << notOrk(QString(100, u'x'));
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
    QVERIFY(!read.dateUnread);
    COMPARE_DOCUMENTS(read.document, present);
}

void TestArmyListFile::shortFiles_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<bool>("endsWithLineEnd");

    QTest::newRow("ends after the version") << 3 << true;
    QTest::newRow("ends after the name") << 4 << true;
    QTest::newRow("ends after the author") << 5 << true;
    QTest::newRow("ends after the date") << 6 << true;
    QTest::newRow("ends in the middle of row 4") << 6 + 13 * 3 + 5 << true;
    QTest::newRow("ends after row 20") << 6 + 13 * 20 << true;
    QTest::newRow("ends after row 20, no last line end") << 6 + 13 * 20 << false;
    QTest::newRow("ends before END") << 526 << true;
}

void TestArmyListFile::shortFiles()
{
    QFETCH(int, lineCount);
    QFETCH(bool, endsWithLineEnd);
    const QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    const Document file = sampleDocument();
    const Document present = presentDocument();

    const QStringList lines = fileLines(file, armylist::dateText(file.date, locale)).mid(0, lineCount);
    QByteArray bytes = joinLines(lines);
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
    QCOMPARE(lines.size(), 487);

    files::ReadResult read = files::readArmyList(joinLines(lines), present, contextFor(locale));
    QCOMPARE(read.message, QString());
    Document expected = file;
    for (int r = 1; r <= armylist::kRows; ++r)
        armylist::cell(expected.rows, 13, r) = armylist::cell(present.rows, 13, r);
    COMPARE_DOCUMENTS(read.document, expected);

    // Cut after row 20 it fills rows 1..20, columns 1..12 only.
    read = files::readArmyList(joinLines(lines.mid(0, 6 + 12 * 20)), present, contextFor(locale));
    QCOMPARE(read.message, QStringLiteral("Unexpected end of file."));
    QCOMPARE(armylist::cell(read.document.rows, 12, 20), armylist::cell(file.rows, 12, 20));
    QCOMPARE(armylist::cell(read.document.rows, 13, 20), armylist::cell(present.rows, 13, 20));
    QCOMPARE(armylist::cell(read.document.rows, 1, 21), armylist::cell(present.rows, 1, 21));
}

void TestArmyListFile::linesAfterEndAreIgnored()
{
    const QLocale locale = QLocale::c();
    const Document file = sampleDocument();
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
    QTest::newRow("en_US four-digit year") << us << QStringLiteral("3/5/2024") << QDate(2024, 3, 5);
    QTest::newRow("en_US two-digit year, this century") << us << QStringLiteral("3/5/24") << QDate(2024, 3, 5);
    QTest::newRow("en_US two-digit year, within 50 years back")
        << us << QStringLiteral("12/31/80") << QDate(1980, 12, 31);
    QTest::newRow("de_DE four-digit year") << de << QStringLiteral("05.03.1999") << QDate(1999, 3, 5);
    QTest::newRow("de_DE two-digit year") << de << QStringLiteral("05.03.99") << QDate(1999, 3, 5);
    QTest::newRow("ja_JP") << ja << QStringLiteral("2024/03/05") << QDate(2024, 3, 5);
    QTest::newRow("yyyy-MM-dd under en_US") << us << QStringLiteral("1999-12-31") << QDate(1999, 12, 31);
    QTest::newRow("yyyy-MM-dd under de_DE") << de << QStringLiteral("2024-03-05") << QDate(2024, 3, 5);
    QTest::newRow("yyyy-MM-dd with a time") << de << QStringLiteral("2024-03-05T10:00") << QDate();
    QTest::newRow("yyyy-MM-dd, no such day") << de << QStringLiteral("2023-02-29") << QDate();
    QTest::newRow("de_DE last day the field holds") << de << QStringLiteral("31.12.9999") << QDate(9999, 12, 31);
    QTest::newRow("de_DE day before the field's range") << de << QStringLiteral("13.09.1752") << QDate();
    QTest::newRow("ja_JP, date in de_DE form") << ja << QStringLiteral("05.03.2024") << QDate(2024, 3, 5);
    QTest::newRow("de_DE, date in en_US form") << de << QStringLiteral("3/25/2024") << QDate(2024, 3, 25);
    QTest::newRow("de_DE, another locale's form out of range")
        << de << QStringLiteral("9/13/1752") << QDate();
    QTest::newRow("en_US words") << us << QStringLiteral("yesterday") << QDate();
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
    auto row = [](const char *name, const QLocale &reader, const QString &dateLine) {
        QTest::newRow(name) << reader << dateLine << files::kWrittenLineCount << dateLeftMessage(dateLine);
    };
    // Day-first and month-first forms read it differently, and the reader's own form not at all.
    row("day and month in doubt, de_DE", de, QStringLiteral("05/06/2026"));
    row("day and month in doubt, ja_JP", ja, QStringLiteral("05/06/2026"));
    row("words", us, QStringLiteral("next Tuesday"));
    row("empty date line", de, QString());
    row("no such day", de, QStringLiteral("31.02.2024"));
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
    QTest::newRow("Windows-1252 undefined bytes") << QByteArray("\x81\x8D\x8F\x90\x9D")
                                                  << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
    QTest::newRow("UTF-8 cut off at the end is Windows-1252") << QByteArray("ab\xC3") << QStringLiteral("abÃ");
    QTest::newRow("overlong UTF-8 is Windows-1252") << QByteArray("\xC0\xAF") << QStringLiteral("À¯");
    QTest::newRow("encoded surrogate is Windows-1252") << QByteArray("\xED\xA0\x80")
                                                       << QStringLiteral("í\u00A0€");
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
    armylist::cell(utf8.rows, 11, 7) = QStringLiteral("Grünzahn’s Spalta");
    const QByteArray utf8Bytes = files::writeArmyList(utf8, de);

    QByteArray oneStrayByte = utf8Bytes;
    oneStrayByte.replace("r9c11", "Gr\xFCnzahn");
    Document oneStray = utf8;
    armylist::cell(oneStray.rows, 11, 9) = QStringLiteral("Grünzahn");
    QTest::newRow("UTF-8 file, one line in Windows-1252") << oneStrayByte << oneStray;

    QByteArray windows = joinLines(fileLines(presentDocument(), QStringLiteral("05.03.2024")));
    windows.replace("Old army", "Gr\xFCnzahns Horde");
    windows.replace("old r2c11", "\xE2\x80\x9C" "Big\xE2\x80\x9D choppa");  // one UTF-8 line
    Document mixed = presentDocument();
    mixed.name = QStringLiteral("Grünzahns Horde");
    mixed.date = QDate(2024, 3, 5);
    armylist::cell(mixed.rows, 11, 2) = QStringLiteral("“Big” choppa");
    QTest::newRow("Windows-1252 file, one line in UTF-8") << windows << mixed;

    QTest::newRow("byte-order mark, then UTF-8") << QByteArray("\xEF\xBB\xBF") + utf8Bytes << utf8;
    QByteArray markThenWindows = "\xEF\xBB\xBF" + oneStrayByte;
    QTest::newRow("byte-order mark, one line in Windows-1252") << markThenWindows << oneStray;
}

void TestArmyListFile::encodingLineByLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Document, expected);
    const files::ReadResult read = files::readArmyList(
        bytes, Document{}, contextFor(QLocale(QLocale::German, QLocale::Germany)));
    QCOMPARE(read.message, QString());
    COMPARE_DOCUMENTS(read.document, expected);
}

void TestArmyListFile::windows1252TableMatchesTheCodec()
{
    QStringDecoder codec("windows-1252");
    if (!codec.isValid())
        QSKIP("This Qt has no Windows-1252 codec; the table is used alone.");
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
    bytes.replace("old r2c11", "\x93" "Big\x94 choppa");
    const files::ReadResult read = files::readArmyList(
        bytes, Document{}, contextFor(QLocale(QLocale::German, QLocale::Germany)));
    QCOMPARE(read.message, QString());
    QCOMPARE(read.document.name, QStringLiteral("Grünzahns Horde"));
    QCOMPARE(armylist::cell(read.document.rows, 11, 2), QStringLiteral("“Big” choppa"));
}

QTEST_GUILESS_MAIN(TestArmyListFile)
#include "tst_armylistfile.moc"
