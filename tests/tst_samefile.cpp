// Whether an output path leads to the list it is made from, by any spelling:
// links, hard links, and letter case, which a case-insensitive file system
// does not tell apart.
#include "files/samefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// Asks files::isSameFile about pairs of names in a temporary folder and compares its answers with
// a table. initTestCase makes the files, a symbolic link and a hard link once, before QTest runs
// spellings for each row of spellings_data. The rows change nothing on disk, so they can share the
// folder and run in any order.
class TestSameFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // On a case-sensitive file system these are different files; on a
        // case-insensitive one they would be one. Either way both names exist.
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("lists")));
        // mkpath also succeeds where the folder already exists, so this holds on a
        // case-insensitive file system too.
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("LISTS")));
        for (const char *name : {"list.gvr", "LIST.GVR", "List.gvr", "other.gvr", "lists/army.gvr",
                                 "LISTS/army.gvr", "\xC3\xA4rmy.gvr", "\xC3\x84RMY.gvr"})
            QVERIFY(write(QString::fromUtf8(name)));
        QVERIFY(QFile::link(path(QStringLiteral("LIST.GVR")), path(QStringLiteral("link-to-upper"))));
        // The name "hard" has no likeness to list.gvr, so comparing names cannot find this pair;
        // only the identity of the file itself can.
        QCOMPARE(::link(QFile::encodeName(path(QStringLiteral("list.gvr"))).constData(),
                        QFile::encodeName(path(QStringLiteral("hard"))).constData()),
                 0);
    }

    void spellings_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("same");

        QTest::newRow("the same path") << "list.gvr" << "list.gvr" << true;
        QTest::newRow("upper-case name") << "LIST.GVR" << "list.gvr" << true;
        QTest::newRow("one capital") << "List.gvr" << "LIST.GVR" << true;
        QTest::newRow("folder in another case") << "LISTS/army.gvr" << "lists/army.gvr" << true;
        QTest::newRow("letters beyond ASCII") << "\xC3\x84RMY.gvr" << "\xC3\xA4rmy.gvr" << true;
        // Takes two steps: the link leads to LIST.GVR, which differs from list.gvr in case alone.
        QTest::newRow("a link to another case") << "link-to-upper" << "list.gvr" << true;
        QTest::newRow("a hard link") << "hard" << "list.gvr" << true;
        QTest::newRow("a name not yet there") << "NEW.GVR" << "list.gvr" << false;
        // initTestCase writes no file of this spelling, so a likeness of names alone must not give
        // true.
        QTest::newRow("the other case not there") << "LIST.gvr" << "list.gvr" << false;
        QTest::newRow("another file") << "other.gvr" << "list.gvr" << false;
        QTest::newRow("same name, other folder") << "army.gvr" << "lists/army.gvr" << false;
        QTest::newRow("no list") << "list.gvr" << "" << false;
    }

    void spellings()
    {
        QFETCH(QString, output);
        QFETCH(QString, list);
        QFETCH(bool, same);
        // An empty name stays empty, since path() would turn it into a place inside the folder.
        const QString listPath = list.isEmpty() ? QString() : path(list);
        QCOMPARE(files::isSameFile(path(output), listPath), same);
        // The answer must not depend on which path comes first.
        QCOMPARE(files::isSameFile(listPath, path(output)), same);
    }

private:
    QString path(const QString &name) const { return dir_.filePath(name); }
    bool write(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::WriteOnly) && file.write(name.toUtf8()) > 0;
    }

    QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(TestSameFile)
#include "tst_samefile.moc"
