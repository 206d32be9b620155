// "Save As..." and "Open..." driven through the real main window: the dialogs,
// the message boxes, what opening puts into the window, and the totals after it.

#include "app/Unit1.h"
#include "widgets/armygrid.h"
#include "armylist/datetext.h"
#include "files/armylistfile.h"
#include "testsupport.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "armylisttesting.h"

using namespace armylisttesting;

namespace {


QLineEdit *armyName(const TOrks &w) { return w.findChild<QLineEdit *>(QStringLiteral("ArmyName")); }
QLineEdit *author(const TOrks &w) { return w.findChild<QLineEdit *>(QStringLiteral("Author")); }
QDateEdit *dateEdit(const TOrks &w) { return w.findChild<QDateEdit *>(QStringLiteral("Date")); }

// Answers the modal dialogs of one handler as a user would: the file dialog
// with `path` (cancelled when empty), every message box with OK, noting its
// text. Unlike a one-shot answer it also shows that no message box came.
class DialogAnswers
{
public:
    explicit DialogAnswers(const QString &path) : path_(path)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { poll(); });
        timer_.start();
    }

    QStringList messages;
    QStringList fileDialogs;  // object names of the file dialogs answered
    bool allPlainText = true;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == answered_)
            return;
        answered_ = modal;
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            fileDialogs << dialog->objectName();
            if (path_.isEmpty()) {
                dialog->reject();
            } else {
                testsupport::chooseFile(dialog, path_);
            }
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            messages << box->text();
            allPlainText = allPlainText && box->textFormat() == Qt::PlainText;
            box->accept();
        }
    }

    QString path_;
    QTimer timer_;
    QPointer<QWidget> answered_;
};

// A filled army: every cell different, costs and codes in the first rows.
void fillArmy(TOrks &w)
{
    ArmyGrid *grid = w.grid();
    for (int r = 1; r <= army::kRows; ++r)
        for (int c = 1; c <= army::kColumns; ++c)
            grid->setCellText(c, r, QStringLiteral("r%1c%2").arg(r).arg(c));
    const struct { int row; const char *name; const char *cost; const char *code; } units[] = {
        {1, "Warboss", "115", "HQ"}, {2, " - Nob", "18", "hq"}, {3, "16 Sluggaboyz", "96", "T"},
        {4, "Wartrukk", "45", "FA"}, {5, "5 Lootas", "75", "HS"}, {6, "Weirdboy", "40", "cu"}};
    for (const auto &u : units) {
        grid->setCellText(1, u.row, QLatin1String(u.name));
        grid->setCellText(12, u.row, QLatin1String(u.cost));
        grid->setCellText(13, u.row, QLatin1String(u.code));
    }
    for (int r = 7; r <= army::kRows; ++r)
        grid->setCellText(12, r, QString());
    grid->setCellText(11, 40, QStringLiteral("  Grünzahn’s “shoota”  "));
    armyName(w)->setText(QStringLiteral(" Da Red Onez "));
    author(w)->setText(QStringLiteral("Jürgen"));
    dateEdit(w)->setDate(QDate(1955, 6, 15));
    w.CalcClick();
}

// Something else in every value, without recomputing the totals.
void overwriteArmy(TOrks &w)
{
    for (int r = 1; r <= army::kRows; ++r)
        for (int c = 1; c <= army::kColumns; ++c)
            w.grid()->setCellText(c, r, c == 12 ? QStringLiteral("1") : QStringLiteral("other"));
    armyName(w)->setText(QStringLiteral("other name"));
    author(w)->setText(QStringLiteral("other author"));
    dateEdit(w)->setDate(QDate(2010, 1, 2));
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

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
}

void TestArmyListFileWindow::saveAndOpenAgain()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    TOrks w;
    fillArmy(w);
    const army::Document saved = w.document();
    const QStringList totals = testsupport::totalsOf(w);
    QCOMPARE(totals, (QStringList{"133", "0", "96", "45", "75", "389", "1", "0", "1", "1", "1", "4"}));

    // Saving replaces an earlier file without asking, and changes nothing in the window.
    const QString path = dir_.filePath(QStringLiteral("army-%1.gvr").arg(locale.name()));
    QVERIFY(writeFile(path, "an earlier file"));
    {
        DialogAnswers answers(path);
        w.Save1Click();
        QCOMPARE(answers.fileDialogs, QStringList{QStringLiteral("SaveDialog")});
        QCOMPARE(answers.messages, QStringList());
    }
    const QByteArray bytes = contentsOf(path);
    QVERIFY(bytes.startsWith("GVR\r\nOrks\r\n41\r\n Da Red Onez \r\nJ\xC3\xBCrgen\r\n"));
    QVERIFY(bytes.endsWith("\r\nEND\r\n"));
    QCOMPARE(bytes.count('\n'), 527);

    overwriteArmy(w);
    w.grid()->setCurrentArmyRow(7);
    {
        DialogAnswers answers(path);
        w.Load1Click();
        QCOMPARE(answers.fileDialogs, QStringList{QStringLiteral("OpenDialog")});
        QCOMPARE(answers.messages, QStringList());
    }
    const army::Document opened = w.document();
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
    w.Save1Click();
    QCOMPARE(answers.fileDialogs, QStringList{QStringLiteral("SaveDialog")});
    QCOMPARE(answers.messages, QStringList());
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), before);
}

void TestArmyListFileWindow::openingNothing_data()
{
    QTest::addColumn<QString>("path");  // empty: the dialog is cancelled
    QTest::newRow("cancelled") << QString();
    QTest::newRow("typed name of no file") << dir_.filePath(QStringLiteral("no such army.gvr"));
}

void TestArmyListFileWindow::openingNothing()
{
    QFETCH(QString, path);
    TOrks w;
    fillArmy(w);
    const army::Document before = w.document();
    // A cost typed into the grid is counted by the recompute that ends every opening.
    w.grid()->setCellText(12, 10, QStringLiteral("1000"));

    DialogAnswers answers(path);
    w.Load1Click();
    QCOMPARE(answers.fileDialogs.size(), 1);
    QCOMPARE(answers.messages, QStringList());
    const army::Document after = w.document();
    QCOMPARE(after.name, before.name);
    QCOMPARE(after.author, before.author);
    QCOMPARE(after.date, before.date);
    QCOMPARE(army::cell(after.rows, 1, 1), army::cell(before.rows, 1, 1));
    QCOMPARE(w.totalCaption(), QStringLiteral("1389"));
}

void TestArmyListFileWindow::refusedFilesLeaveTheWindow_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("messageAfterPath");  // the message is "The file " + path + this
    QTest::addColumn<QString>("message");           // or this, whole

    const QByteArray good = joinLines(fileLines(army::Document{}, QStringLiteral("05.03.2024"), 41));
    QByteArray badDate = good;
    badDate.replace("05.03.2024", "3/5/2024");

    QTest::newRow("not a GVR file") << "plain.gvr" << QByteArray("GVR \r\nOrks\r\n41\r\n")
                                    << QString() << QStringLiteral("Not a GVR-file");
    QTest::newRow("other army, markup in path and ID")
        << "<b>bold<b> &amp; <img src=x>.gvr" << QByteArray("GVR\r\n<i>orks</i>\r\n41\r\n")
        << QStringLiteral(" is not an Ork-file. It has an ID of <i>orks</i>") << QString();
    QTest::newRow("unknown version") << "new.gvr" << QByteArray("GVR\r\nOrks\r\n42\r\n")
        << QStringLiteral(" was generated with a version not known to this version.") << QString();
    QTest::newRow("date of another locale") << "us.gvr" << badDate << QString()
                                            << QStringLiteral("'3/5/2024' is not a valid date");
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
    const army::Document before = w.document();
    w.grid()->setCellText(12, 10, QStringLiteral("1000"));

    DialogAnswers answers(path);
    w.Load1Click();
    const QString expected = message.isEmpty() ? QStringLiteral("The file ") + path + messageAfterPath
                                               : message;
    QCOMPARE(answers.messages, QStringList{expected});
    QVERIFY(answers.allPlainText);

    // Nothing taken over, not even the name and author before a bad date.
    const army::Document after = w.document();
    QCOMPARE(after.name, before.name);
    QCOMPARE(after.author, before.author);
    QCOMPARE(after.date, before.date);
    QCOMPARE(army::cell(after.rows, 12, 10), QStringLiteral("1000"));
    for (int r = 1; r <= army::kRows; ++r)
        for (int c = 1; c <= army::kColumns; ++c)
            if (r != 10 || c != 12)
                QCOMPARE(army::cell(after.rows, c, r), army::cell(before.rows, c, r));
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
    const army::Document before = w.document();
    w.grid()->setCellText(12, 10, QStringLiteral("1000"));

    DialogAnswers answers(path);
    w.Load1Click();
    QCOMPARE(answers.messages.size(), 1);
    const QString prefix = QStringLiteral("Cannot read file ") + path + QStringLiteral(": ");
    QVERIFY2(answers.messages[0].startsWith(prefix), qPrintable(answers.messages[0]));
    QCOMPARE(w.document().name, before.name);
    QCOMPARE(w.totalCaption(), QStringLiteral("1389"));
}

void TestArmyListFileWindow::fileCutAfterRow20()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    army::Document file;
    file.name = QStringLiteral("Short army");
    for (int r = 1; r <= army::kRows; ++r) {
        army::cell(file.rows, 1, r) = QStringLiteral("Unit %1").arg(r);
        army::cell(file.rows, 12, r) = QStringLiteral("10");
        army::cell(file.rows, 13, r) = QStringLiteral("T");
    }
    const QString path = dir_.filePath(QStringLiteral("cut.gvr"));
    QVERIFY(writeFile(path, joinLines(fileLines(file, QStringLiteral("05/03/2024"), 41).mid(0, 6 + 13 * 20))));

    TOrks w;
    fillArmy(w);
    const army::Document before = w.document();
    DialogAnswers answers(path);
    w.Load1Click();
    QCOMPARE(answers.messages, QStringList{QStringLiteral("Unexpected end of file.")});

    const army::Document after = w.document();
    QCOMPARE(after.name, QStringLiteral("Short army"));
    QCOMPARE(after.date, QDate(2024, 3, 5));
    for (int r = 1; r <= 20; ++r)
        QVERIFY(after.rows[r - 1] == file.rows[r - 1]);
    for (int r = 21; r <= army::kRows; ++r)
        QVERIFY(after.rows[r - 1] == before.rows[r - 1]);
    // 20 Troops rows of 10 points; rows 21..40 of the army before had no cost.
    QCOMPARE(testsupport::totalsOf(w), (QStringList{"0", "0", "200", "0", "0", "200", "0", "0", "20", "0", "0", "20"}));
}

void TestArmyListFileWindow::version40AfterClearAll()
{
    QLocale::setDefault(QLocale::c());
    army::Document file;
    const char *const costs[] = {"100", "20", "60", "35", "50", "40"};
    for (int r = 1; r <= 6; ++r) {
        army::cell(file.rows, 1, r) = QStringLiteral("Old unit %1").arg(r);
        army::cell(file.rows, 12, r) = QLatin1String(costs[r - 1]);
    }
    const QString path = dir_.filePath(QStringLiteral("old.gvr"));
    QVERIFY(writeFile(path, joinLines(fileLines(file, QStringLiteral("5 Mar 2024"), 40))));

    // After "Clear all" the codes stay, so the old rows count under them.
    TOrks w;
    fillArmy(w);
    w.Clearall1Click();
    {
        DialogAnswers answers(path);
        w.Load1Click();
        QCOMPARE(answers.messages, QStringList());
    }
    QCOMPARE(w.grid()->cellText(13, 1), QStringLiteral("HQ"));
    QCOMPARE(w.grid()->cellText(12, 1), QStringLiteral("100"));
    QCOMPARE(w.grid()->cellText(11, 40), QString());
    QCOMPARE(testsupport::totalsOf(w), (QStringList{"120", "0", "60", "35", "50", "305", "1", "0", "1", "1", "1", "4"}));

    // Into a fresh window every row counts in the grand total only.
    TOrks fresh;
    DialogAnswers answers(path);
    fresh.Load1Click();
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
    w.Save1Click();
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
    w.Save1Click();
    QCOMPARE(answers.messages.size(), 1);
    QVERIFY2(answers.messages[0].startsWith(QStringLiteral("Cannot write file ") + path + QStringLiteral(": ")) ||
                 answers.messages[0].startsWith(QStringLiteral("Cannot create file ") + path + QStringLiteral(": ")),
             qPrintable(answers.messages[0]));
    QCOMPARE(contentsOf(path), earlier);
    // No half-written temporary file is left behind.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("army.gvr"), QStringLiteral("filler")}));
}

QTEST_MAIN(TestArmyListFileWindow)
#include "tst_armylistfile_window.moc"
