// The list being built survives a kill: a recovery copy is kept aside and
// offered back at the next start.
#include "app/mainwindow.h"
#include "app/recoverycontroller.h"
#include "app/startup.h"
#include "armylist/armylistmodel.h"
#include "files/recovery.h"
#include "widgets/armygrid.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include "gridtesting.h"
#include "testsupport.h"

using gridtesting::makeRow;

namespace {

QStringList stateFiles()
{
    return QDir(files::RecoveryStore::folder()).entryList(QDir::Files | QDir::Hidden);
}

// The list's own file, which the child names and the restored list saves to;
// beside the state folder, so that a child finds it too.
QString listFile()
{
    return qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/goffs.gvr");
}

QStringList copies()
{
    return QDir(files::RecoveryStore::folder()).entryList({QStringLiteral("recovery-*.gvr")}, QDir::Files);
}

// Answers the recovery question with the button of that name, noting that it came.
void answerRecovery(const char *button, bool *asked)
{
    testsupport::answerNextDialog([button, asked](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box || box->objectName() != QLatin1String("RecoveryQuestion"))
            return;
        // The child process names its list "Da Boyz" and gives it the file goffs.gvr.
        const QString text = box->text();
        *asked = text.startsWith(QLatin1String("Gorvane did not close normally. Restore \"Da Boyz\" (goffs.gvr), "
                                               "last changed today at ")) &&
                 text.endsWith(u'?');
        box->findChild<QAbstractButton *>(QLatin1String(button))->click();
    });
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (!testsupport::childRun()) {
            QVERIFY(state_.isValid());
            qputenv("XDG_STATE_HOME", state_.path().toLocal8Bit());
        }
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }

    void init()
    {
        if (testsupport::childRun())
            return;
        QDir(files::RecoveryStore::folder()).removeRecursively();
    }

    // Run in a child process only: builds a list and waits to be killed.
    void childBuildsAList()
    {
        if (!testsupport::childRun())
            QSKIP("the other tests run this in a child process");
        TOrks w;
        w.recovery()->enable();
        w.pasteRow(makeRow(QStringLiteral("Warboss"), QStringLiteral("60"), QStringLiteral("HQ")));
        w.pasteRow(makeRow(QStringLiteral("- Nob"), QStringLiteral("20"), QStringLiteral("hq")));
        w.findChild<QLineEdit *>(QStringLiteral("ArmyName"))->setText(QStringLiteral("Da Boyz"));
        w.listModel()->setFilePath(listFile());
        QTRY_VERIFY_WITH_TIMEOUT(copies().size() == 1 &&
                                     testsupport::contentsOf(QDir(files::RecoveryStore::folder()).filePath(copies().first()))
                                         .contains("Da Boyz"),
                                 5000);
        QFile ready(QDir(files::RecoveryStore::folder()).filePath(QStringLiteral("ready")));
        QVERIFY(ready.open(QIODevice::WriteOnly));
        ready.close();
        QTest::qWait(120000);
    }

    void restoreAfterAKill()
    {
        killAChildWithAList();
        TOrks w;
        bool asked = false;
        answerRecovery("RestoreButton", &asked);
        QVERIFY(w.recovery()->offer());
        QVERIFY(asked);
        QCOMPARE(w.document().name, QStringLiteral("Da Boyz"));
        QCOMPARE(w.grid()->cellText(1, 1), QStringLiteral("Warboss"));
        QCOMPARE(w.grid()->cellText(1, 2), QStringLiteral("- Nob"));
        QCOMPARE(w.grid()->cellText(13, 2), QStringLiteral("hq"));
        QCOMPARE(testsupport::totalsOf(w),
                 (QStringList{"80", "0", "0", "0", "0", "80", "1", "0", "0", "0", "0", "1"}));
        QVERIFY(w.isWindowModified());
        QCOMPARE(w.listModel()->filePath(), listFile());
        QCOMPARE(w.windowTitle(), QStringLiteral("goffs.gvr[*] - Gorvane: Orks"));
        // The copy stays until this program's own is written, which comes at
        // once when recovery starts; then only the new program's is left.
        const QStringList before = copies();
        QCOMPARE(before.size(), 1);
        w.recovery()->enable();
        const QStringList after = copies();
        QCOMPARE(after.size(), 1);
        QVERIFY(after != before);
        QVERIFY(testsupport::contentsOf(QDir(files::RecoveryStore::folder()).filePath(after.first())).contains("Da Boyz"));
    }

    // Run in a child process only: restores the list a killed child left and
    // says so at once, then waits to be killed.
    void childRestoresAList()
    {
        if (!testsupport::childRun())
            QSKIP("the other tests run this in a child process");
        TOrks w;
        bool asked = false;
        answerRecovery("RestoreButton", &asked);
        app::startWindow(w, QString(), /*recovery=*/true);
        QTRY_VERIFY(asked);
        QTRY_COMPARE(w.document().name, QStringLiteral("Da Boyz"));
        QFile ready(QDir(files::RecoveryStore::folder()).filePath(QStringLiteral("ready")));
        QVERIFY(ready.open(QIODevice::WriteOnly));
        ready.close();
        QTest::qWait(120000);
    }

    // Killed right after a restore, before a second has passed: the list is
    // offered again at the next start.
    void killRightAfterARestore()
    {
        killAChildWithAList();
        runAndKill("childRestoresAList");
        const QStringList left = files::RecoveryStore::orphans();
        QCOMPARE(left.size(), 1);
        const files::RecoveryStore::Recovered recovered =
            files::RecoveryStore::read(left.first(), armylist::freshDocument());
        QCOMPARE(recovered.error, QString());
        QCOMPARE(recovered.document.name, QStringLiteral("Da Boyz"));
        QCOMPARE(armylist::cell(recovered.document.rows, 1, 2), QStringLiteral("- Nob"));
    }

    // The restored list is where the window's history begins: Ctrl+Z right
    // after the start does not empty it, and it stays marked as changed. A
    // list named on the command line then opens over it as a step to undo.
    void undoAfterARestore_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("restored") << false;
        QTest::newRow("restored, then a file named at start") << true;
    }
    void undoAfterARestore()
    {
        QFETCH(bool, withFile);
        QTemporaryDir dir;
        QString file;
        if (withFile) {
            TOrks source;
            source.pasteRow(makeRow(QStringLiteral("Weirdboy"), QStringLiteral("40"), QStringLiteral("cu")));
            file = dir.filePath(QStringLiteral("weird.gvr"));
            testsupport::DialogAnswers answers(file);
            testsupport::trigger(source, "Save1");
            QVERIFY(QFile::exists(file));
        }
        killAChildWithAList();
        TOrks w;
        bool asked = false;
        answerRecovery("RestoreButton", &asked);
        app::startWindow(w, file, /*recovery=*/true);
        QTRY_VERIFY(asked);
        QTRY_COMPARE(w.grid()->cellText(1, 1), withFile ? QStringLiteral("Weirdboy") : QStringLiteral("Warboss"));
        QVERIFY(testsupport::showActive(w));
        QTest::keyClick(w.grid(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.grid()->cellText(1, 1), QStringLiteral("Warboss"));
        QCOMPARE(w.document().name, QStringLiteral("Da Boyz"));
        QVERIFY(w.isWindowModified());
        QTest::keyClick(w.grid(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.grid()->cellText(1, 1), QStringLiteral("Warboss"));
        QCOMPARE(w.document().name, QStringLiteral("Da Boyz"));
        QVERIFY(w.isWindowModified());
    }

    // The question names the list and the time of its last change kept.
    void questionSaysWhichListAndWhen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QDateTime>("changed");
        QTest::addColumn<QString>("expected");
        const QDateTime now(QDate(2026, 12, 17), QTime(16, 5));
        const QString intro = QStringLiteral("Gorvane did not close normally. ");
        QTest::newRow("name and file, today")
            << "Skrapjaw's Waaagh!" << "/home/p/lists/skrapjaw.gvr" << QDateTime(now.date(), QTime(14, 32))
            << intro + "Restore \"Skrapjaw's Waaagh!\" (skrapjaw.gvr), last changed today at 14:32?";
        QTest::newRow("name only, yesterday")
            << "Da Boyz" << "" << QDateTime(QDate(2026, 12, 16), QTime(23, 59))
            << intro + "Restore \"Da Boyz\", last changed yesterday at 23:59?";
        QTest::newRow("file only, days ago")
            << "" << "/tmp/goffs.gvr" << QDateTime(QDate(2026, 12, 1), QTime(9, 0))
            << intro + "Restore goffs.gvr, last changed on 01.12.26 at 09:00?";
        QTest::newRow("neither")
            << " " << "" << QDateTime(now.date(), QTime(8, 15))
            << intro + "Restore the unnamed army list, last changed today at 08:15?";
    }
    void questionSaysWhichListAndWhen()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(QDateTime, changed);
        QFETCH(QString, expected);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // its formats: 14:32, 01.12.26
        const QString text = app::recoveryQuestion(name, path, changed, QDateTime(QDate(2026, 12, 17), QTime(16, 5)));
        QLocale::setDefault(before);
        QCOMPARE(text, expected);
    }

    void discardLeavesNothing()
    {
        killAChildWithAList();
        TOrks w;
        bool asked = false;
        answerRecovery("DiscardButton", &asked);
        QVERIFY(!w.recovery()->offer());
        QVERIFY(asked);
        QCOMPARE(w.grid()->cellText(1, 1), QString());
        QVERIFY(!w.isWindowModified());
        QCOMPARE(stateFiles(), QStringList());
    }

    void cleanEndsLeaveNothing()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        {
            // Saved, then closed: the copy goes with the save, the lock with the close.
            TOrks w;
            w.recovery()->enable();
            w.pasteRow(makeRow(QStringLiteral("Warboss"), QStringLiteral("60"), QStringLiteral("HQ")));
            QTRY_COMPARE(copies().size(), 1);
            testsupport::DialogAnswers answers(dir.filePath(QStringLiteral("saved.gvr")));
            testsupport::trigger(w, "Save1");
            QCOMPARE(copies(), QStringList());
            QVERIFY(w.close());
            QCOMPARE(stateFiles(), QStringList());
        }
        {
            // Changed, and closed with Discard.
            TOrks w;
            w.recovery()->enable();
            w.pasteRow(makeRow(QStringLiteral("Warboss"), QStringLiteral("60"), QStringLiteral("HQ")));
            QTRY_COMPARE(copies().size(), 1);
            testsupport::answerNextDialog([](QWidget *modal) {
                if (auto *box = qobject_cast<QMessageBox *>(modal))
                    box->button(QMessageBox::Discard)->click();
            });
            QVERIFY(w.close());
            QCOMPARE(stateFiles(), QStringList());
        }
    }

    // A running program's copy is its own: another start does not offer it.
    void instancesDoNotSeeEachOther()
    {
        TOrks first;
        first.recovery()->enable();
        first.pasteRow(makeRow(QStringLiteral("Warboss"), QStringLiteral("60"), QStringLiteral("HQ")));
        QTRY_COMPARE(copies().size(), 1);
        QCOMPARE(files::RecoveryStore::orphans(), QStringList());
        TOrks second;
        testsupport::DialogAnswers answers;
        QVERIFY(!second.recovery()->offer());
        QCOMPARE(answers.messages, QStringList());
        second.recovery()->enable();
        second.pasteRow(makeRow(QStringLiteral("- Nob"), QStringLiteral("20"), QStringLiteral("hq")));
        QTRY_COMPARE(copies().size(), 2);
        QCOMPARE(files::RecoveryStore::orphans(), QStringList());
    }

    // A copy that cannot be read (cut short, from a newer version) is put
    // aside, never deleted, and the program starts as usual.
    void unreadableCopiesStartNormally_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("cut short") << QByteArray("GVR\r\nOrks\r\n41\r\nDa Boyz\r\nme\r\n");
        QTest::newRow("newer version") << QByteArray("GVR\r\nOrks\r\n42\r\n");
        QTest::newRow("empty") << QByteArray();
    }
    void unreadableCopiesStartNormally()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(QDir().mkpath(files::RecoveryStore::folder()));
        const QString copy = QDir(files::RecoveryStore::folder()).filePath(QStringLiteral("recovery-1-bad.gvr"));
        QVERIFY(testsupport::writeFile(copy, bytes));
        TOrks w;
        testsupport::DialogAnswers answers;
        QVERIFY(!w.recovery()->offer());
        QCOMPARE(answers.messages, QStringList());
        QVERIFY(!QFile::exists(copy));
        const QStringList aside = QDir(files::RecoveryStore::folder()).entryList({QStringLiteral("recovery-1-bad.gvr.*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(testsupport::contentsOf(QDir(files::RecoveryStore::folder()).filePath(aside.first())), bytes);
        QCOMPARE(w.grid()->cellText(1, 1), QString());
    }

private:
    // A child process builds a list, waits until its copy is written, and is
    // killed with SIGKILL: it has no chance to clean up.
    void killAChildWithAList()
    {
        if (!QFile::exists(listFile()))
            QVERIFY(testsupport::writeFile(listFile(), "GVR\r\n"));
        runAndKill("childBuildsAList");
        QCOMPARE(copies().size(), 1);
    }

    // Runs the test function in a child process until it says it is ready,
    // then kills it with SIGKILL.
    void runAndKill(const char *function)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GORVANE_TEST_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(function)});
        QVERIFY(child.waitForStarted());
        const QString ready = QDir(files::RecoveryStore::folder()).filePath(QStringLiteral("ready"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ready) || child.state() == QProcess::NotRunning, 60000);
        QVERIFY2(QFile::exists(ready), "the child did not get ready");
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QFile::remove(ready);
    }

    QTemporaryDir state_;
    QTemporaryDir config_;
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
