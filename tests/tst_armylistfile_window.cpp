// "Save As..." and "Open..." driven through the real main window: the dialogs,
// the message boxes, what opening puts into the window, and the totals after it.

#include "gridtesting.h"
#include "app/mainwindow.h"
#include "widgets/armygrid.h"
#include "armylist/datetext.h"
#include "files/armylistfile.h"
#include "files/readfile.h"
#include "testsupport.h"

using testsupport::contentsOf;
using testsupport::writeFile;

#include <QAbstractItemView>
#include <QCompleter>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "armylisttesting.h"

using namespace armylisttesting;
using testsupport::DialogAnswers;

namespace {


QLineEdit *armyName(const TOrks &w) { return w.findChild<QLineEdit *>(QStringLiteral("ArmyName")); }
QLineEdit *author(const TOrks &w) { return w.findChild<QLineEdit *>(QStringLiteral("Author")); }
QDateEdit *dateEdit(const TOrks &w) { return w.findChild<QDateEdit *>(QStringLiteral("Date")); }

// A filled army: every cell different, costs and codes in the first rows.
void fillArmy(TOrks &w)
{
    widgets::ArmyGrid *grid = w.grid();
    for (int r = 1; r <= armylist::kRows; ++r)
        for (int c = 1; c <= armylist::kColumns; ++c)
            gridtesting::setCellText(grid, c, r, QStringLiteral("r%1c%2").arg(r).arg(c));
    const struct { int row; const char *name; const char *cost; const char *code; } units[] = {
        {1, "Warboss", "115", "HQ"}, {2, " - Nob", "18", "hq"}, {3, "16 Sluggaboyz", "96", "T"},
        {4, "Wartrukk", "45", "FA"}, {5, "5 Lootas", "75", "HS"}, {6, "Weirdboy", "40", "cu"}};
    for (const auto &u : units) {
        gridtesting::setCellText(grid, 1, u.row, QLatin1String(u.name));
        gridtesting::setCellText(grid, 12, u.row, QLatin1String(u.cost));
        gridtesting::setCellText(grid, 13, u.row, QLatin1String(u.code));
    }
    for (int r = 7; r <= armylist::kRows; ++r)
        gridtesting::setCellText(grid, 12, r, QString());
    gridtesting::setCellText(grid, 11, 40, QStringLiteral("  Grünzahn’s “shoota”  "));
    armyName(w)->setText(QStringLiteral(" Da Red Onez "));
    author(w)->setText(QStringLiteral("Jürgen"));
    dateEdit(w)->setDate(QDate(1955, 6, 15));
}

// Something else in every value, without recomputing the totals.
void overwriteArmy(TOrks &w)
{
    for (int r = 1; r <= armylist::kRows; ++r)
        for (int c = 1; c <= armylist::kColumns; ++c)
            gridtesting::setCellText(w.grid(), c, r, c == 12 ? QStringLiteral("1") : QStringLiteral("other"));
    armyName(w)->setText(QStringLiteral("other name"));
    author(w)->setText(QStringLiteral("other author"));
    dateEdit(w)->setDate(QDate(2010, 1, 2));
}

// Files that once froze, hung or crashed opening, or that a save once replaced.
enum class Hostile {
    LongId,        // line 2 a megabyte long
    LongDate,      // line 6 a megabyte long
    LongCost,      // the cost of row 2 a megabyte long
    LongTail,      // a good list, then 20 MiB of empty lines
    TooLarge,      // 16 MiB and more without a line end
    Folder,
    Fifo,
    LinkToFifo,
    LinkToZero,    // a link to /dev/zero
    Missing,
    DanglingLink,
    LinkToRegular, // a link to a regular file
};

// The list the good files hold: one Warboss.
armylist::Document fileDocument()
{
    armylist::Document d;
    d.name = QStringLiteral("File army");
    d.author = QStringLiteral("File author");
    d.date = QDate(2024, 3, 5);
    d.rows[0] = armylist::Row{"Warboss", "5", "2", "10", "4", "3", "4", "4", "9", "2+", "Power claw", "115", "HQ"};
    return d;
}

const QString kMegabyte(1024 * 1024, u'I');
const QString kQuoted = QString(100, u'I') + QChar(0x2026);

bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool isFifo(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// Makes a file of the kind at `path` (dated in de_DE form where it holds a list).
bool makeHostile(Hostile kind, const QString &path)
{
    QStringList lines = fileLines(fileDocument(), QStringLiteral("05.03.2024"));
    switch (kind) {
    case Hostile::LongId:
        lines[1] = kMegabyte;
        return writeFile(path, joinLines(lines));
    case Hostile::LongDate:
        lines[5] = kMegabyte;
        return writeFile(path, joinLines(lines));
    case Hostile::LongCost:
        lines[6 + 13 + 11] = kMegabyte;
        return writeFile(path, joinLines(lines));
    case Hostile::LongTail:
        return writeFile(path, joinLines(lines) + QByteArray(20 * 1024 * 1024, '\n'));
    case Hostile::TooLarge: {
        QFile file(path);  // sparse: all zero bytes, so no line end
        return file.open(QIODevice::WriteOnly) && file.resize(files::kMaxFileBytes + 1);
    }
    case Hostile::Folder:
        return QDir().mkdir(path);
    case Hostile::Fifo:
        return makeFifo(path);
    case Hostile::LinkToFifo:
        return makeFifo(path + QStringLiteral(".fifo")) && QFile::link(path + QStringLiteral(".fifo"), path);
    case Hostile::LinkToZero:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Hostile::Missing:
        return true;
    case Hostile::DanglingLink:
        return QFile::link(path + QStringLiteral(".gone"), path);
    case Hostile::LinkToRegular:
        return writeFile(path + QStringLiteral(".target"), "the earlier file") &&
               QFile::link(path + QStringLiteral(".target"), path);
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Hostile)

class TestArmyListFileWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void saveAndOpenAgain_data();
    void saveAndOpenAgain();
    void cancelledSaveWritesNothing();
    void openingNothing_data();
    void openingNothing();
    void refusedFilesLeaveTheWindow_data();
    void refusedFilesLeaveTheWindow();
    void unreadableFile();
    void fileCutAfterRow20();
    void version40AfterClearAll();
    void saveIntoAFolderThatIsAFile();
    void saveOntoAFullDisk();
    void hostileFiles_data();
    void hostileFiles();
    void saveOntoSpecialTargets_data();
    void saveOntoSpecialTargets();
    void saveIntoAReadOnlyFolder();
    void exportNeverReplacesTheListsOwnFile();
    void unreadableDateOpensTheRest();
    void typedNameInOpenLeavesNothingOnScreen();

private:
    QTemporaryDir dir_;
};

void TestArmyListFileWindow::saveAndOpenAgain_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan);
    // Its own date form does not read back: the file holds yyyy-MM-dd.
    QTest::newRow("ccp_BD") << QLocale(QLocale::Chakma, QLocale::Bangladesh);
}

void TestArmyListFileWindow::saveAndOpenAgain()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    TOrks w;
    fillArmy(w);
    const armylist::Document saved = w.document();
    const QStringList totals = testsupport::totalsOf(w);
    QCOMPARE(totals, (QStringList{"133", "0", "96", "45", "75", "389", "1", "0", "1", "1", "1", "4"}));

    // Saving asks before it replaces an earlier file; answered No, the
    // dialog stays for another name (cancelled here) and the file is kept.
    const QString path = dir_.filePath(QStringLiteral("army-%1.gvr").arg(locale.name()));
    QVERIFY(writeFile(path, "an earlier file"));
    {
        DialogAnswers answers(path);
        answers.replace = false;
        testsupport::trigger(w, "Save1");
        QCOMPARE(answers.questions.size(), 1);
        QVERIFY2(answers.questions.constFirst().contains(QStringLiteral("already exists")),
                 qPrintable(answers.questions.constFirst()));
        QCOMPARE(answers.fileDialogs, (QStringList{QStringLiteral("SaveDialog"), QStringLiteral("SaveDialog")}));
        QCOMPARE(answers.messages, QStringList());
    }
    QCOMPARE(contentsOf(path), QByteArray("an earlier file"));
    // Answered Yes, it replaces the file and changes nothing in the window.
    {
        DialogAnswers answers(path);
        testsupport::trigger(w, "Save1");
        QCOMPARE(answers.fileDialogs, QStringList{QStringLiteral("SaveDialog")});
        QCOMPARE(answers.questions.size(), 1);
        QCOMPARE(answers.messages, QStringList());
    }
    const QByteArray bytes = contentsOf(path);
    QVERIFY(bytes.startsWith("GVR\r\nOrks\r\n41\r\n Da Red Onez \r\nJ\xC3\xBCrgen\r\n"));
    // The 527 lines of the format, then the date in ISO form after END.
    QVERIFY(bytes.endsWith("\r\nEND\r\nDATE " + saved.date.toString(Qt::ISODate).toLatin1() + "\r\n"));
    QCOMPARE(bytes.count('\n'), 528);

    overwriteArmy(w);
    w.grid()->setCurrentArmyRow(7);
    {
        DialogAnswers answers(path);
        testsupport::trigger(w, "Load1");
        QCOMPARE(answers.fileDialogs, QStringList{QStringLiteral("OpenDialog")});
        QCOMPARE(answers.messages, QStringList());
    }
    const armylist::Document opened = w.document();
    QCOMPARE(opened.name, saved.name);
    QCOMPARE(opened.author, saved.author);
    QCOMPARE(opened.date, QDate(1955, 6, 15));
    QVERIFY(opened.rows == saved.rows);
    QCOMPARE(testsupport::totalsOf(w), totals);
    QCOMPARE(w.grid()->currentArmyRow(), 7);
}

void TestArmyListFileWindow::cancelledSaveWritesNothing()
{
    TOrks w;
    fillArmy(w);
    const QStringList before = QDir(dir_.path()).entryList(QDir::Files);
    DialogAnswers answers{QString()};
    testsupport::trigger(w, "Save1");
    QCOMPARE(answers.fileDialogs, QStringList{QStringLiteral("SaveDialog")});
    QCOMPARE(answers.messages, QStringList());
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), before);
}

void TestArmyListFileWindow::openingNothing_data()
{
    QTest::addColumn<QString>("path");  // empty: the dialog is cancelled
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("cancelled") << QString() << QStringList();
    // The path is shown as it is, markup included.
    const QString missing = dir_.filePath(QStringLiteral("<b>no such</b> army.gvr"));
    QTest::newRow("typed name of no file")
        << missing << QStringList{QStringLiteral("Cannot open file ") + missing +
                                  QStringLiteral(": No such file or directory")};
}

void TestArmyListFileWindow::openingNothing()
{
    QFETCH(QString, path);
    QFETCH(QStringList, messages);
    TOrks w;
    fillArmy(w);
    const armylist::Document before = w.document();
    // A cost typed into the grid is counted by the recompute that ends every opening.
    gridtesting::setCellText(w.grid(), 12, 10, QStringLiteral("1000"));

    DialogAnswers answers(path);
    testsupport::trigger(w, "Load1");
    QCOMPARE(answers.fileDialogs, QStringList{QStringLiteral("OpenDialog")});
    QCOMPARE(answers.messages, messages);
    QVERIFY(answers.allPlainText);
    QCOMPARE(answers.messageTitles, QStringList(messages.size(), QStringLiteral("Gorvane: Orks")));
    const armylist::Document after = w.document();
    QCOMPARE(after.name, before.name);
    QCOMPARE(after.author, before.author);
    QCOMPARE(after.date, before.date);
    QCOMPARE(armylist::cell(after.rows, 1, 1), armylist::cell(before.rows, 1, 1));
    QCOMPARE(w.totalCaption(), QStringLiteral("1389"));
}

void TestArmyListFileWindow::refusedFilesLeaveTheWindow_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("messageAfterPath");  // the message is "The file " + path + this
    QTest::addColumn<QString>("message");           // or this, whole

    QTest::newRow("not a GVR file") << "plain.gvr" << QByteArray("GVR \r\nOrks\r\n41\r\n")
                                    << QString() << QStringLiteral("Not a GVR-file");
    QTest::newRow("other army, markup in path and ID")
        << "<b>bold<b> &amp; <img src=x>.gvr" << QByteArray("GVR\r\n<i>orks</i>\r\n41\r\n")
        << QStringLiteral(" is not an Ork-file. It has an ID of <i>orks</i>") << QString();
    QTest::newRow("unknown version") << "new.gvr" << QByteArray("GVR\r\nOrks\r\n42\r\n")
        << QStringLiteral(" was generated with a version not known to this version.") << QString();
}

void TestArmyListFileWindow::refusedFilesLeaveTheWindow()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, messageAfterPath);
    QFETCH(QString, message);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    const QString path = dir_.filePath(fileName);
    QVERIFY(writeFile(path, bytes));
    TOrks w;
    fillArmy(w);
    const armylist::Document before = w.document();
    gridtesting::setCellText(w.grid(), 12, 10, QStringLiteral("1000"));

    DialogAnswers answers(path);
    testsupport::trigger(w, "Load1");
    const QString expected = message.isEmpty() ? QStringLiteral("The file ") + path + messageAfterPath
                                               : message;
    QCOMPARE(answers.messages, QStringList{expected});
    QVERIFY(answers.allPlainText);

    // Nothing taken over, not even the name and author before a bad date.
    const armylist::Document after = w.document();
    QCOMPARE(after.name, before.name);
    QCOMPARE(after.author, before.author);
    QCOMPARE(after.date, before.date);
    QCOMPARE(armylist::cell(after.rows, 12, 10), QStringLiteral("1000"));
    for (int r = 1; r <= armylist::kRows; ++r)
        for (int c = 1; c <= armylist::kColumns; ++c)
            if (r != 10 || c != 12)
                QCOMPARE(armylist::cell(after.rows, c, r), armylist::cell(before.rows, c, r));
    QCOMPARE(w.totalCaption(), QStringLiteral("1389"));
}

void TestArmyListFileWindow::unreadableFile()
{
    // A file that opens but cannot be read: reading this process's memory from
    // its first byte fails (that page is never mapped).
    const QString path = dir_.filePath(QStringLiteral("unreadable.gvr"));
    QFile::remove(path);
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
    {
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly) || (probe.readAll(), probe.error() == QFileDevice::NoError))
            QSKIP("No file here whose reading fails.");
    }
    TOrks w;
    fillArmy(w);
    const armylist::Document before = w.document();
    gridtesting::setCellText(w.grid(), 12, 10, QStringLiteral("1000"));

    DialogAnswers answers(path);
    testsupport::trigger(w, "Load1");
    QCOMPARE(answers.messages.size(), 1);
    const QString prefix = QStringLiteral("Cannot read file ") + path + QStringLiteral(": ");
    QVERIFY2(answers.messages[0].startsWith(prefix), qPrintable(answers.messages[0]));
    QCOMPARE(w.document().name, before.name);
    QCOMPARE(w.totalCaption(), QStringLiteral("1389"));
}

void TestArmyListFileWindow::fileCutAfterRow20()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    armylist::Document file;
    file.name = QStringLiteral("Short army");
    for (int r = 1; r <= armylist::kRows; ++r) {
        armylist::cell(file.rows, 1, r) = QStringLiteral("Unit %1").arg(r);
        armylist::cell(file.rows, 12, r) = QStringLiteral("10");
        armylist::cell(file.rows, 13, r) = QStringLiteral("T");
    }
    const QString path = dir_.filePath(QStringLiteral("cut.gvr"));
    QVERIFY(writeFile(path, joinLines(fileLines(file, QStringLiteral("15/03/2024"), 41).mid(0, 6 + 13 * 20))));

    TOrks w;
    fillArmy(w);
    const armylist::Document before = w.document();
    DialogAnswers answers(path);
    testsupport::trigger(w, "Load1");
    QCOMPARE(answers.messages, QStringList{QStringLiteral("Unexpected end of file.")});

    const armylist::Document after = w.document();
    QCOMPARE(after.name, QStringLiteral("Short army"));
    QCOMPARE(after.date, QDate(2024, 3, 15));
    for (int r = 1; r <= 20; ++r)
        QVERIFY(after.rows[r - 1] == file.rows[r - 1]);
    for (int r = 21; r <= armylist::kRows; ++r)
        QVERIFY(after.rows[r - 1] == before.rows[r - 1]);
    // 20 Troops rows of 10 points; rows 21..40 of the army before had no cost.
    QCOMPARE(testsupport::totalsOf(w), (QStringList{"0", "0", "200", "0", "0", "200", "0", "0", "20", "0", "0", "20"}));
}

void TestArmyListFileWindow::version40AfterClearAll()
{
    QLocale::setDefault(QLocale::c());
    armylist::Document file;
    const char *const costs[] = {"100", "20", "60", "35", "50", "40"};
    for (int r = 1; r <= 6; ++r) {
        armylist::cell(file.rows, 1, r) = QStringLiteral("Old unit %1").arg(r);
        armylist::cell(file.rows, 12, r) = QLatin1String(costs[r - 1]);
    }
    const QString path = dir_.filePath(QStringLiteral("old.gvr"));
    QVERIFY(writeFile(path, joinLines(fileLines(file, QStringLiteral("5 Mar 2024"), 40))));

    // After "Clear all" the codes stay, so the old rows count under them.
    TOrks w;
    fillArmy(w);
    testsupport::trigger(w, "Clearall1");
    {
        DialogAnswers answers(path);
        testsupport::trigger(w, "Load1");
        QCOMPARE(answers.messages, QStringList());
    }
    QCOMPARE(w.grid()->cellText(13, 1), QStringLiteral("HQ"));
    QCOMPARE(w.grid()->cellText(12, 1), QStringLiteral("100"));
    QCOMPARE(w.grid()->cellText(11, 40), QString());
    QCOMPARE(testsupport::totalsOf(w), (QStringList{"120", "0", "60", "35", "50", "305", "1", "0", "1", "1", "1", "4"}));

    // Into a fresh window every row counts in the grand total only.
    TOrks fresh;
    DialogAnswers answers(path);
    testsupport::trigger(fresh, "Load1");
    QCOMPARE(answers.messages, QStringList());
    QCOMPARE(testsupport::totalsOf(fresh), (QStringList{"0", "0", "0", "0", "0", "305", "0", "0", "0", "0", "0", "0"}));
}

void TestArmyListFileWindow::saveIntoAFolderThatIsAFile()
{
    // Permissions do not stop root; a folder that is a regular file stops everyone.
    const QString notAFolder = dir_.filePath(QStringLiteral("not-a-folder"));
    QVERIFY(writeFile(notAFolder, "plain file"));
    const QString path = notAFolder + QStringLiteral("/army.gvr");

    TOrks w;
    fillArmy(w);
    DialogAnswers answers(path);
    testsupport::trigger(w, "Save1");
    QCOMPARE(answers.messages.size(), 1);
    const QString prefix = QStringLiteral("Cannot create file ") + path + QStringLiteral(": ");
    QVERIFY2(answers.messages[0].startsWith(prefix), qPrintable(answers.messages[0]));
    QVERIFY(answers.messages[0].size() > prefix.size());  // the platform's reason follows
    QCOMPARE(contentsOf(notAFolder), QByteArray("plain file"));
}

void TestArmyListFileWindow::saveOntoAFullDisk()
{
    testsupport::TinyTmpfs disk(QStringLiteral("64k"));
    if (!disk.mounted())
        QSKIP("Mounting a tmpfs is not allowed here.");

    const QString path = disk.filePath(QStringLiteral("army.gvr"));
    const QByteArray earlier = "GVR\r\nOrks\r\n41\r\nthe earlier army\r\n";
    QVERIFY(writeFile(path, earlier));
    {
        // Fill the disk to its last byte.
        QFile filler(disk.filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size()) {
        }
    }

    TOrks w;
    fillArmy(w);
    DialogAnswers answers(path);
    testsupport::trigger(w, "Save1");
    QCOMPARE(answers.messages.size(), 1);
    QVERIFY2(answers.messages[0].startsWith(QStringLiteral("Cannot write file ") + path + QStringLiteral(": ")) ||
                 answers.messages[0].startsWith(QStringLiteral("Cannot create file ") + path + QStringLiteral(": ")),
             qPrintable(answers.messages[0]));
    QCOMPARE(contentsOf(path), earlier);
    // No half-written temporary file is left behind.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("army.gvr"), QStringLiteral("filler")}));
}

void TestArmyListFileWindow::hostileFiles_data()
{
    QTest::addColumn<Hostile>("kind");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("messages");  // the path stands for itself
    QTest::addColumn<bool>("opens");            // the window then shows the file's list
    QTest::addColumn<bool>("mightHang");        // opened in a child process, with a timeout

    auto path = [this](const char *name) { return dir_.filePath(QLatin1String(name)); };
    auto cannotOpen = [&](const char *name, const QString &reason) {
        return QStringList{QStringLiteral("Cannot open file ") + path(name) + QStringLiteral(": ") + reason};
    };
    const QString notRegular = QStringLiteral("not a regular file");
    const QString noSuchFile = QStringLiteral("No such file or directory");

    QTest::newRow("1 MB ID line") << Hostile::LongId << "id.gvr"
        << QStringList{QStringLiteral("The file ") + path("id.gvr") +
                       QStringLiteral(" is not an Ork-file. It has an ID of ") + kQuoted}
        << false << false;
    // The list is taken over but for its date, which stays as it was.
    QTest::newRow("1 MB date line") << Hostile::LongDate << "date.gvr"
        << QStringList{QStringLiteral("'%1' is not a valid date. The list was opened; its date was left as it was.")
                           .arg(kQuoted)} << true << false;
    // The list is taken over; the totals then refuse the cost, quoting a part of it.
    QTest::newRow("1 MB cost cell") << Hostile::LongCost << "cost.gvr"
        << QStringList{QStringLiteral("'%1' is not a valid integer value").arg(kQuoted)} << true << false;
    // Reading stops once every line a list can use is in, however much follows.
    QTest::newRow("20 MiB after END") << Hostile::LongTail << "tail.gvr" << QStringList() << true << false;
    QTest::newRow("16 MiB without a line end") << Hostile::TooLarge << "large.gvr"
        << cannotOpen("large.gvr", files::tooLargeReason()) << false << false;
    QTest::newRow("folder") << Hostile::Folder << "folder.gvr" << cannotOpen("folder.gvr", notRegular)
                            << false << false;
    QTest::newRow("named pipe") << Hostile::Fifo << "fifo.gvr" << cannotOpen("fifo.gvr", notRegular)
                                << false << true;
    QTest::newRow("link to a named pipe") << Hostile::LinkToFifo << "fifo-link.gvr"
        << cannotOpen("fifo-link.gvr", notRegular) << false << true;
    QTest::newRow("link to /dev/zero") << Hostile::LinkToZero << "zero.gvr"
        << cannotOpen("zero.gvr", notRegular) << false << true;
    QTest::newRow("missing file") << Hostile::Missing << "missing.gvr" << cannotOpen("missing.gvr", noSuchFile)
                                  << false << false;
    QTest::newRow("dangling link") << Hostile::DanglingLink << "dangling.gvr"
        << cannotOpen("dangling.gvr", noSuchFile) << false << false;
}

void TestArmyListFileWindow::hostileFiles()
{
    QFETCH(Hostile, kind);
    QFETCH(QString, fileName);
    QFETCH(QStringList, messages);
    QFETCH(bool, opens);
    QFETCH(bool, mightHang);

    if (mightHang && !testsupport::childRun()) {
        const testsupport::ChildOutcome child = testsupport::rerunInChild(60000);
        QVERIFY2(child.finished, qPrintable("opening did not return within a minute\n" + child.output));
        QVERIFY2(child.exitCode == 0, qPrintable(child.output));
        return;
    }

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString path = dir_.filePath(fileName);
    QVERIFY(makeHostile(kind, path));
    TOrks w;
    fillArmy(w);
    const armylist::Document before = w.document();
    const QStringList totalsBefore = testsupport::totalsOf(w);

    DialogAnswers answers(path);
    // The open dialog goes into a folder instead of returning it; the command
    // line hands any path on.
    if (kind == Hostile::Folder)
        w.openFile(path);
    else
        testsupport::trigger(w, "Load1");
    QCOMPARE(answers.messages, messages);
    QVERIFY(answers.allPlainText);
    for (const QString &message : answers.messages)
        QVERIFY2(message.size() <= path.size() + 200, "a message quotes a bounded part of the file");

    const armylist::Document after = w.document();
    armylist::Document expected = before;
    if (opens) {
        expected = fileDocument();
        if (kind == Hostile::LongCost)
            armylist::cell(expected.rows, 12, 2) = kMegabyte;
        if (kind == Hostile::LongDate)
            expected.date = before.date;
    }
    QCOMPARE(after.name, expected.name);
    QCOMPARE(after.author, expected.author);
    QCOMPARE(after.date, expected.date);
    QVERIFY(after.rows == expected.rows);
    if (!opens)
        QCOMPARE(testsupport::totalsOf(w), totalsBefore);
    else if (kind == Hostile::LongCost)
        QCOMPARE(testsupport::totalsOf(w), QStringList(12, QStringLiteral("?")));
    else
        QCOMPARE(testsupport::totalsOf(w), (QStringList{"115", "0", "0", "0", "0", "115", "1", "0", "0", "0", "0", "1"}));
}

void TestArmyListFileWindow::saveOntoSpecialTargets_data()
{
    QTest::addColumn<Hostile>("kind");
    QTest::addColumn<bool>("saves");
    QTest::newRow("link to a regular file") << Hostile::LinkToRegular << true;
    QTest::newRow("named pipe") << Hostile::Fifo << false;
    QTest::newRow("link to a named pipe") << Hostile::LinkToFifo << false;
}

// Only a regular file is replaced; through a link, the file it points to is
// replaced and the link stays.
void TestArmyListFileWindow::saveOntoSpecialTargets()
{
    QFETCH(Hostile, kind);
    QFETCH(bool, saves);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("target.gvr"));
    QVERIFY(makeHostile(kind, path));
    const QStringList entriesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

    TOrks w;
    fillArmy(w);
    DialogAnswers answers(path);
    testsupport::trigger(w, "Save1");
    QCOMPARE(answers.messages,
             saves ? QStringList()
                   : QStringList{QStringLiteral("Cannot create file ") + path + QStringLiteral(": not a regular file")});
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), entriesBefore);
    switch (kind) {
    case Hostile::LinkToRegular:
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(QFileInfo(path).symLinkTarget(), path + QStringLiteral(".target"));
        QCOMPARE(contentsOf(path + QStringLiteral(".target")), files::writeArmyList(w.document()));
        break;
    case Hostile::Fifo:
        QVERIFY(isFifo(path));
        break;
    default:
        QVERIFY(QFileInfo(path).isSymLink());
        QVERIFY(isFifo(path + QStringLiteral(".fifo")));
    }
}

// Permissions do not stop root: as root the test runs itself as the user
// nobody through setpriv.
void TestArmyListFileWindow::saveIntoAReadOnlyFolder()
{
    if (::geteuid() == 0) {
        if (testsupport::childRun())
            QFAIL("The child still runs as root.");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("Runs as root, and without setpriv it cannot run as another user; root may write into any folder.");
        const testsupport::ChildOutcome child = testsupport::rerunInChild(
            120000,
            {setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
             QStringLiteral("--clear-groups"), QStringLiteral("--")},
            {QStringLiteral("XDG_RUNTIME_DIR")});
        if (child.finished && (child.exitCode == 126 || child.exitCode == 127))
            QSKIP(qPrintable("The user nobody cannot run this test program here: " + child.output));
        QVERIFY2(child.finished && child.exitCode == 0, qPrintable(child.output));
        return;
    }

    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString folder = base.filePath(QStringLiteral("read-only"));
    QVERIFY(QDir().mkdir(folder));
    const QStringList names{QStringLiteral("army.gvr"), QStringLiteral("army.htm"), QStringLiteral("army.skv")};
    for (const QString &name : names)
        QVERIFY(writeFile(folder + u'/' + name, "the earlier file"));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    struct Restore {
        QString folder;
        ~Restore() { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
    } restore{folder};

    TOrks w;
    fillArmy(w);
    const std::function<void()> handlers[] = {[&w] { testsupport::trigger(w, "Save1"); }, [&w] { testsupport::trigger(w, "SaveAsHTMfile1"); },
                                              [&w] { testsupport::trigger(w, "SaveAsSKVfile1"); }};
    for (int i = 0; i < 3; ++i) {
        const QString path = folder + u'/' + names[i];
        DialogAnswers answers(path);
        handlers[i]();
        QCOMPARE(answers.messages.size(), 1);
        const QString &message = answers.messages.first();
        const QString head = QStringLiteral("Cannot write file ") + path + QStringLiteral(": its folder ") +
                             folder + QStringLiteral(" does not allow a temporary file (");
        const QString tail = QStringLiteral("), so the file was left as it was");
        QVERIFY2(message.startsWith(head) && message.endsWith(tail) &&
                     message.size() > head.size() + tail.size(),
                 qPrintable(message));
        QCOMPARE(contentsOf(path), QByteArray("the earlier file"));
    }
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), names);
}

// A date no locale reads one way ("3/5/2024": March or May) no longer costs
// the list: everything else is opened, the date stays, and the list counts as
// changed, since saving it now would write another date.
void TestArmyListFileWindow::unreadableDateOpensTheRest()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TOrks source;
    fillArmy(source);
    QByteArray bytes = files::writeArmyList(source.document());
    const QByteArray written = armylist::writtenDateText(source.document().date).toUtf8();
    QVERIFY(bytes.contains("\r\n" + written + "\r\n"));
    bytes.replace("\r\n" + written + "\r\n", "\r\n3/5/2024\r\n");
    const QString path = dir_.filePath(QStringLiteral("ambiguous.gvr"));
    QVERIFY(writeFile(path, bytes));

    TOrks w;
    const QDate dateBefore = w.document().date;
    QVERIFY(!w.isWindowModified());
    DialogAnswers answers(path);
    testsupport::trigger(w, "Load1");
    QCOMPARE(answers.messages, QStringList{QStringLiteral("'3/5/2024' is not a valid date. The list was opened; "
                                                          "its date was left as it was.")});
    const armylist::Document opened = w.document();
    QCOMPARE(opened.name, source.document().name);
    QCOMPARE(opened.author, source.document().author);
    QVERIFY(opened.rows == source.document().rows);
    QCOMPARE(opened.date, dateBefore);
    QCOMPARE(testsupport::totalsOf(w), testsupport::totalsOf(source));
    QVERIFY(w.isWindowModified());
}

// An export that would take the place of the list's own file (the one it
// was opened from or saved to, by whatever name) is refused; the list stays.
void TestArmyListFileWindow::exportNeverReplacesTheListsOwnFile()
{
    TOrks w;
    fillArmy(w);
    const QString path = dir_.filePath(QStringLiteral("own.gvr"));
    QFile::remove(path);
    {
        DialogAnswers answers(path);
        testsupport::trigger(w, "Save1");
        QCOMPARE(answers.messages, QStringList());
    }
    const QByteArray list = contentsOf(path);
    QVERIFY(list.startsWith("GVR\r\n"));
    const QString link = dir_.filePath(QStringLiteral("own-link.htm"));
    QFile::remove(link);
    QVERIFY(QFile::link(path, link));
    for (const QString &target : {path, link}) {
        for (const char *exportList : {"SaveAsHTMfile1", "SaveAsSKVfile1"}) {
            DialogAnswers answers(target);
            testsupport::trigger(w, exportList);
            QCOMPARE(answers.messages.size(), 1);
            QVERIFY2(answers.messages.constFirst().contains(path), qPrintable(answers.messages.constFirst()));
            QCOMPARE(contentsOf(path), list);
        }
    }
    // Another file is written as ever.
    const QString other = dir_.filePath(QStringLiteral("other.htm"));
    DialogAnswers answers(other);
    testsupport::trigger(w, "SaveAsHTMfile1");
    QCOMPARE(answers.messages, QStringList());
    QVERIFY(contentsOf(other).startsWith("<HTML>"));
}

// A name typed into "Open..." brings up the name completer; after Enter the
// dialog and its popup are gone, and the keys reach the window again.
void TestArmyListFileWindow::typedNameInOpenLeavesNothingOnScreen()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    TOrks source;
    fillArmy(source);
    const QString path = QDir(folder.path()).filePath(QStringLiteral("goff1500.gvr"));
    {
        DialogAnswers answers(path);
        testsupport::trigger(source, "Save1");
    }
    QVERIFY(QFile::exists(path));

    TOrks w;
    QVERIFY(testsupport::showActive(w));
    w.grid()->setFocus();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.grid()));
    bool popupSeen = false;
    testsupport::answerNextDialog([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return;
        dialog->setDirectory(folder.path());
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("goff"));
        QWidget *popup = name->completer() ? name->completer()->popup() : nullptr;
        popupSeen = QTest::qWaitFor([popup] { return popup && popup->isVisible(); }, 5000);
        QTest::keyClicks(popup && popup->isVisible() ? popup : name, QStringLiteral("1500.gvr"));
        QTest::keyClick(popup && popup->isVisible() ? static_cast<QWidget *>(popup) : name, Qt::Key_Return);
        if (dialog->isVisible())
            QTest::keyClick(name, Qt::Key_Return);
    });
    testsupport::trigger(w, "Load1");
    QVERIFY2(popupSeen, "the completer offered no name");
    QCOMPARE(w.grid()->cellText(1, 1), source.grid()->cellText(1, 1));
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(top == &w || !top->isVisible(), qPrintable(top->metaObject()->className()));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.grid()));

    // Delete clears the current row again.
    w.grid()->setCurrentArmyRow(1);
    QTest::keyClick(w.grid(), Qt::Key_Delete);
    QCOMPARE(w.grid()->cellText(1, 1), QString());
}

QTEST_MAIN(TestArmyListFileWindow)
#include "tst_armylistfile_window.moc"
