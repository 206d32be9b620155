// The recovery store without a window: the state folder is the user's alone,
// a copy is never written through a link nor offered when it is not the
// user's own, the FILE line names only the user's own files, and what a
// killed program left besides its copy is cleared at the next start.
#include "files/armylistfile.h"
#include "files/recovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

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

int modeOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

// Someone else's: only root can give a file away.
bool giveAway(const QString &path)
{
    return ::geteuid() == 0 && ::lchown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
}

armylist::Document listNamed(const QString &name)
{
    armylist::Document d = armylist::freshDocument();
    d.name = name;
    armylist::cell(d.rows, 1, 1) = QStringLiteral("Warboss");
    return d;
}

// A process id that no process has: that of a child that has ended.
qint64 deadProcessId()
{
    QProcess child;
    child.start(QStringLiteral("true"), {});
    if (!child.waitForStarted())
        return 0;
    const qint64 pid = child.processId();
    child.waitForFinished();
    return pid;
}

// A lock file as a program killed while holding it leaves it: its own
// process id replaced by that of a process that is gone.
bool plantStaleLock(const QString &path)
{
    {
        QLockFile lock(path);
        if (!lock.tryLock(0))
            return false;
        const QByteArray held = contentsOf(path);
        const qint64 dead = deadProcessId();
        lock.unlock();
        if (dead <= 0 || held.isEmpty())
            return false;
        QByteArray stale = QByteArray::number(dead) + held.mid(held.indexOf('\n'));
        if (!writeFile(path, stale))
            return false;
    }
    QLockFile probe(path);
    qint64 pid = 0;
    QString host, app;
    return probe.getLockInfo(&pid, &host, &app) && pid != QCoreApplication::applicationPid();
}

} // namespace

class TestRecoveryStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(state_.isValid());
        qputenv("XDG_STATE_HOME", state_.path().toLocal8Bit());
    }

    void init() { QDir(files::RecoveryStore::folder()).removeRecursively(); }

    // Made 0700, and an older folder open to others closed; a folder that is
    // someone else's is not used.
    void folderIsTheUsersAlone()
    {
        const QString folder = files::RecoveryStore::folder();
        {
            files::RecoveryStore store;
            QVERIFY(store.start());
            QCOMPARE(modeOf(folder), 0700);
            QVERIFY(store.write(listNamed(QStringLiteral("A")), QString()));
            QCOMPARE(modeOf(store.copyPath()) & 077, 0);
            store.finish();
        }
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
        QCOMPARE(modeOf(folder), 0755);
        {
            files::RecoveryStore store;
            QVERIFY(store.start());
            QCOMPARE(modeOf(folder), 0700);
            store.finish();
        }
        if (!giveAway(folder))
            QSKIP("only root can give the folder to another user");
        files::RecoveryStore store;
        QVERIFY(!store.start());
        QVERIFY(!store.write(listNamed(QStringLiteral("A")), QString()));
    }

    // A link planted at the copy's name (its lock shows the name before the
    // first write) is replaced, and what it points to is left as it was.
    void plantedLinkIsReplaced_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("link to a file") << true;
        QTest::newRow("link to nothing yet") << false;
    }
    void plantedLinkIsReplaced()
    {
        QFETCH(bool, targetExists);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("precious.txt"));
        if (targetExists)
            QVERIFY(writeFile(target, "precious"));
        files::RecoveryStore store;
        QVERIFY(store.start());
        QVERIFY(QFile::link(target, store.copyPath()));

        QVERIFY(store.write(listNamed(QStringLiteral("Da Boyz")), QString()));
        QCOMPARE(QFileInfo::exists(target), targetExists);
        if (targetExists)
            QCOMPARE(contentsOf(target), QByteArray("precious"));
        const QFileInfo copy(store.copyPath());
        QVERIFY(!copy.isSymLink());
        QVERIFY(copy.isFile());
        QVERIFY(contentsOf(store.copyPath()).contains("\r\nDa Boyz\r\n"));
        // Nothing else is left in the folder: no temporary file.
        QCOMPARE(QDir(files::RecoveryStore::folder()).entryList(QDir::Files | QDir::System).size(), 2);
        store.finish();
    }

    // The copy carries the list's path as a FILE line after END.
    void copyCarriesItsFileLine()
    {
        QTemporaryDir lists;
        const QString own = lists.filePath(QStringLiteral("goffs list.gvr"));
        QVERIFY(writeFile(own, "GVR\r\n"));
        files::RecoveryStore store;
        QVERIFY(store.start());
        armylist::Document d = listNamed(QStringLiteral("Da Boyz"));
        d.date = QDate(2024, 3, 5);
        QVERIFY(store.write(d, own));
        const QByteArray bytes = contentsOf(store.copyPath());
        QVERIFY2(bytes.endsWith("\r\nEND\r\nDATE 2024-03-05\r\nFILE " + QFile::encodeName(own) + "\r\n"),
                 bytes.right(120).constData());
        const files::RecoveryStore::Recovered read = files::RecoveryStore::read(store.copyPath(), armylist::freshDocument());
        QCOMPARE(read.error, QString());
        QCOMPARE(read.listPath, own);
        QCOMPARE(read.document.name, QStringLiteral("Da Boyz"));
        QCOMPARE(read.document.date, QDate(2024, 3, 5));
        store.finish();
    }

    // The restored list's file is the one the copy names only when that is a
    // regular file of the user's own; otherwise Save asks for a name.
    void fileLineTakenOnlyForTheUsersOwnFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("taken");
        QTest::newRow("own regular file") << "own" << true;
        QTest::newRow("link to an own regular file") << "link" << true;
        QTest::newRow("no such file") << "missing" << false;
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("a pipe") << "fifo" << false;
        QTest::newRow("a device") << "device" << false;
        QTest::newRow("relative path") << "relative" << false;
        QTest::newRow("someone else's file") << "foreign" << false;
        QTest::newRow("link to someone else's file") << "foreignlink" << false;
    }
    void fileLineTakenOnlyForTheUsersOwnFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, taken);
        QTemporaryDir lists;
        QString path = lists.filePath(QStringLiteral("list.gvr"));
        if (kind == QLatin1String("own") || kind == QLatin1String("foreign")) {
            QVERIFY(writeFile(path, "GVR\r\n"));
            if (kind == QLatin1String("foreign") && !giveAway(path))
                QSKIP("only root can give a file to another user");
        } else if (kind == QLatin1String("link") || kind == QLatin1String("foreignlink")) {
            const QString target = lists.filePath(QStringLiteral("target.gvr"));
            QVERIFY(writeFile(target, "GVR\r\n"));
            if (kind == QLatin1String("foreignlink") && !giveAway(target))
                QSKIP("only root can give a file to another user");
            QVERIFY(QFile::link(target, path));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("device")) {
            path = QStringLiteral("/dev/null");
        } else if (kind == QLatin1String("relative")) {
            path = QStringLiteral("list.gvr");
        }

        files::RecoveryStore store;
        QVERIFY(store.start());
        QVERIFY(store.write(listNamed(QStringLiteral("Da Boyz")), path));
        const files::RecoveryStore::Recovered read = files::RecoveryStore::read(store.copyPath(), armylist::freshDocument());
        QCOMPARE(read.error, QString());
        QCOMPARE(read.document.name, QStringLiteral("Da Boyz"));
        QCOMPARE(read.listPath, taken ? path : QString());
        store.finish();
    }

    // Only regular files of the user's own are offered: not a link to a
    // copy, not someone else's copy.
    void onlyTheUsersOwnCopiesAreOffered()
    {
        QVERIFY(QDir().mkpath(files::RecoveryStore::folder()));
        const QDir dir(files::RecoveryStore::folder());
        const QByteArray list = files::writeArmyList(listNamed(QStringLiteral("Da Boyz")));
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("outside.gvr"));
        QVERIFY(writeFile(outside, list));
        QVERIFY(QFile::link(outside, dir.filePath(QStringLiteral("recovery-1-link.gvr"))));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("recovery-2-own.gvr")), list));
        QStringList expected{dir.filePath(QStringLiteral("recovery-2-own.gvr"))};
        const QString foreign = dir.filePath(QStringLiteral("recovery-3-foreign.gvr"));
        QVERIFY(writeFile(foreign, list));
        if (!giveAway(foreign)) {
            QFile::remove(foreign);
            qInfo("not root: the copy of another user is left out of this test");
        }
        QCOMPARE(files::RecoveryStore::orphans(), expected);
        // Read directly, a link is no copy either.
        QVERIFY(!files::RecoveryStore::read(dir.filePath(QStringLiteral("recovery-1-link.gvr")),
                                            armylist::freshDocument()).error.isEmpty());
    }

    // A lock with no copy (killed before the first write) and a half-written
    // copy (killed before it took its name) are cleared at the next start;
    // a running program's own are not.
    void leftoversAreCleared()
    {
        files::RecoveryStore running;
        QVERIFY(running.start());
        const QDir dir(files::RecoveryStore::folder());
        const QString runningLock = running.copyPath().chopped(4) + QStringLiteral(".lock");
        const QString runningTemp = running.copyPath() + QStringLiteral(".new-AbC123");
        QVERIFY(writeFile(runningTemp, "GVR\r\nOrks\r\n"));

        const QString staleLock = dir.filePath(QStringLiteral("recovery-11-dead.lock"));
        QVERIFY(plantStaleLock(staleLock));
        const QString staleTemp = dir.filePath(QStringLiteral("recovery-11-dead.gvr.new-XyZ789"));
        QVERIFY(writeFile(staleTemp, "GVR\r\nOrks\r\n41\r\n"));
        const QString unlockedTemp = dir.filePath(QStringLiteral("recovery-12-gone.gvr.new-q1w2e3"));
        QVERIFY(writeFile(unlockedTemp, "GVR\r\n"));
        // A stale lock whose copy is there stays with the copy until it is offered.
        const QString copyLock = dir.filePath(QStringLiteral("recovery-13-kept.lock"));
        QVERIFY(plantStaleLock(copyLock));
        const QString copy = dir.filePath(QStringLiteral("recovery-13-kept.gvr"));
        QVERIFY(writeFile(copy, files::writeArmyList(listNamed(QStringLiteral("Kept")))));
        const QString unreadable = dir.filePath(QStringLiteral("recovery-14-bad.gvr.unreadable-20260101000000"));
        QVERIFY(writeFile(unreadable, "kept for a look"));

        QCOMPARE(files::RecoveryStore::orphans(), QStringList{copy});
        QVERIFY(!QFileInfo::exists(staleLock));
        QVERIFY(!QFileInfo::exists(staleTemp));
        QVERIFY(!QFileInfo::exists(unlockedTemp));
        QVERIFY(QFileInfo::exists(runningLock));
        QVERIFY(QFileInfo::exists(runningTemp));
        QVERIFY(QFileInfo::exists(copy));
        QVERIFY(QFileInfo::exists(unreadable));
        QFile::remove(runningTemp);
        running.finish();
    }

private:
    QTemporaryDir state_;
};

QTEST_GUILESS_MAIN(TestRecoveryStore)
#include "tst_recoverystore.moc"
