// Where the file dialogs start: the folder of the list last opened or saved,
// in this run or an earlier one, or the user's documents folder the first
// time; never wherever the program happened to be started.
#include "app/filedialogs.h"
#include "app/mainwindow.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "testsupport.h"

using testsupport::DialogAnswers;
using testsupport::trigger;

namespace {

// Runs the menu item `action` and gives the folder its file dialog showed;
// the dialog then chooses `choose`, or is cancelled when that is empty.
QString startFolderOf(TOrks &w, const char *action, const QString &choose = {})
{
    QString shown;
    DialogAnswers answers([&shown, choose](QFileDialog *d) {
        shown = d->directory().absolutePath();
        if (choose.isEmpty())
            d->reject();
        else
            testsupport::chooseFile(d, choose);
    });
    trigger(w, action);
    return shown;
}

} // namespace

class TestFileDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void firstTimeInTheDocumentsFolder();
    void startInTheFolderOfTheLastList();
    void lastListFolderGoneFallsBack_data();
    void lastListFolderGoneFallsBack();

private:
    void setDocumentsFolder(const QString &path);

    QTemporaryDir root_;
    QString documents_;
};

void TestFileDialogs::initTestCase()
{
    QVERIFY(root_.isValid());
    // Settings (the recent lists) and the desktop's folder names are the test's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root_.filePath(QStringLiteral("config"))));
    QVERIFY(QDir().mkpath(root_.filePath(QStringLiteral("config"))));
    documents_ = root_.filePath(QStringLiteral("My Documents"));
    QVERIFY(QDir().mkpath(documents_));
    for (const char *folder : {"a", "b", "elsewhere"})
        QVERIFY(QDir(root_.path()).mkpath(QLatin1String(folder)));
    // Started from a folder that is none of these, as from a menu.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

void TestFileDialogs::init()
{
    QVERIFY(QDir(root_.filePath(QStringLiteral("config/gorvane"))).removeRecursively());
    setDocumentsFolder(documents_);
}

// The documents folder as the desktop names it, in user-dirs.dirs.
void TestFileDialogs::setDocumentsFolder(const QString &path)
{
    QFile dirs(root_.filePath(QStringLiteral("config/user-dirs.dirs")));
    QVERIFY(dirs.open(QIODevice::WriteOnly | QIODevice::Truncate));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(path) + "\"\n");
    dirs.close();
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), path);
}

void TestFileDialogs::firstTimeInTheDocumentsFolder()
{
    TOrks w;
    QCOMPARE(startFolderOf(w, "Load1"), documents_);
    QCOMPARE(startFolderOf(w, "Save1"), documents_);
    QCOMPARE(startFolderOf(w, "SaveAsHTMfile1"), documents_);
}

void TestFileDialogs::startInTheFolderOfTheLastList()
{
    const QString a = root_.filePath(QStringLiteral("a/list.gvr"));
    const QString b = root_.filePath(QStringLiteral("b/other.gvr"));
    const QString elsewhere = root_.filePath(QStringLiteral("elsewhere"));
    {
        TOrks w;
        QCOMPARE(startFolderOf(w, "Save1", a), documents_);
        QVERIFY(QFile::exists(a));
        QVERIFY(QFile::copy(a, b));
        // Once a list is saved, both list dialogs start beside it.
        QCOMPARE(startFolderOf(w, "Load1", b), root_.filePath(QStringLiteral("a")));
        // The user went elsewhere in the dialog and gave up: the next one
        // still starts beside the list last opened.
        {
            DialogAnswers wander([elsewhere](QFileDialog *d) {
                d->setDirectory(elsewhere);
                d->reject();
            });
            trigger(w, "Save1");
        }
        QCOMPARE(startFolderOf(w, "Save1"), root_.filePath(QStringLiteral("b")));
        QCOMPARE(startFolderOf(w, "Load1"), root_.filePath(QStringLiteral("b")));

        // An export starts beside the list the first time, then where the
        // last export went.
        QCOMPARE(startFolderOf(w, "SaveAsSKVfile1", elsewhere + QStringLiteral("/army.skv")),
                 root_.filePath(QStringLiteral("b")));
        QCOMPARE(startFolderOf(w, "SaveAsSKVfile1"), elsewhere);
    }
    // The next run starts where this one left off.
    TOrks next;
    QCOMPARE(startFolderOf(next, "Load1"), root_.filePath(QStringLiteral("b")));
}

void TestFileDialogs::lastListFolderGoneFallsBack_data()
{
    QTest::addColumn<bool>("documentsExist");
    QTest::newRow("to the documents folder") << true;
    QTest::newRow("to the home folder, without a documents folder") << false;
}

void TestFileDialogs::lastListFolderGoneFallsBack()
{
    QFETCH(bool, documentsExist);
    const QString gone = root_.filePath(QStringLiteral("gone"));
    QVERIFY(QDir().mkpath(gone));
    {
        TOrks w;
        QVERIFY(!startFolderOf(w, "Save1", gone + QStringLiteral("/list.gvr")).isEmpty());
    }
    QVERIFY(QDir(gone).removeRecursively());
    if (!documentsExist)
        setDocumentsFolder(root_.filePath(QStringLiteral("no documents here")));

    TOrks w;
    QCOMPARE(startFolderOf(w, "Load1"), documentsExist ? documents_ : QDir::homePath());
}

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
