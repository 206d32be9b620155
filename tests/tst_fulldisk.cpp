// Writing onto a full disk: the failure names its real cause, and the file
// that was there stays as it was.
#include "files/savefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace {

// A tiny tmpfs mounted on a fresh folder for the life of the object.
class SmallDisk
{
public:
    explicit SmallDisk(const char *size)
    {
        if (!dir_.isValid()) {
            failure_ = QStringLiteral("no temporary folder");
            return;
        }
        const QByteArray options = QByteArray("size=") + size;
        if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.constData()) != 0)
            failure_ = QString::fromLocal8Bit(std::strerror(errno));
        else
            mounted_ = true;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return mounted_; }
    QString failure() const { return failure_; }
    QString filePath(const QString &name) const { return QDir(dir_.path()).filePath(name); }
    QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

    // Writes a filler file until the disk takes no more, then gives `room`
    // bytes back.
    bool fill(qint64 room) const
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size()) {
        }
        return filler.size() > room && filler.resize(filler.size() - room);
    }

private:
    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/gorvane-fulldisk-XXXXXX")};
    bool mounted_ = false;
    QString failure_;
};

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void namesTheCause_data()
    {
        QTest::addColumn<int>("room");  // free on the disk when writing
        QTest::addColumn<int>("size");  // of the file to write
        // Qt keeps up to 16 KiB in its buffer: a smaller file fails when it is
        // flushed, a larger one while it is written. When a part of it still
        // fits, the system writes that part and says nothing: the error comes
        // only from the next write, and Qt's own text is then empty.
        QTest::newRow("no room, fails at the flush") << 0 << 600;
        QTest::newRow("no room, fails at the write") << 0 << 48 * 1024;
        QTest::newRow("room for a part, fails at the flush") << 4096 << 12 * 1024;
        QTest::newRow("room for a part, fails at the write") << 8192 << 48 * 1024;
    }

    void namesTheCause()
    {
        QFETCH(int, room);
        QFETCH(int, size);
        const SmallDisk disk("64k");
        if (!disk.mounted())
            QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs (it needs root): ") + disk.failure()));

        const QString path = disk.filePath(QStringLiteral("army.gvr"));
        const QByteArray earlier = "GVR\r\nOrks\r\n41\r\nthe earlier army\r\n";
        QVERIFY(files::writeWholeFile(path, earlier).ok());
        QVERIFY(disk.fill(room));

        const files::WriteResult result = files::writeWholeFile(path, QByteArray(size, 'n'));
        QCOMPARE(result.status, files::WriteResult::WriteFailed);
        const QString message = files::writeFailureMessage(path, result);
        QCOMPARE(message, QStringLiteral("Cannot write file ") + path + QStringLiteral(": No space left on device"));
        QCOMPARE(contentsOf(path), earlier);
        // No temporary file is left behind.
        QCOMPARE(disk.files(), (QStringList{QStringLiteral("army.gvr"), QStringLiteral("filler")}));
    }
};

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
