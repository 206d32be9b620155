#include "files/readfile.h"

#include "files/armylistfile.h"
#include "files/iomessages.h"

#include <QFile>

#include <cerrno>
#include <system_error>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace files {

namespace {

// Gorvane's own lines after END at most: DATE, LIMIT, CHART, FILE and a UNIT
// line for each row (files/listextras.h).
constexpr qsizetype kMostExtraLines = 4 + armylist::kRows;
// Once this many CR and LF bytes are in, at least kWrittenLineCount lines and
// the lines after END are complete (a line end takes one or two of them), and
// no version uses more.
constexpr qsizetype kEnoughLineEndBytes = 2 * (qsizetype(kWrittenLineCount) + kMostExtraLines) + 1;

class Collector
{
public:
    // Returns true once nothing more needs to be read.
    bool add(const char *data, qsizetype size)
    {
        bytes.append(data, size);
        for (qsizetype i = 0; i < size; ++i)
            if (data[i] == '\r' || data[i] == '\n')
                ++lineEndBytes_;
        return lineEndBytes_ >= kEnoughLineEndBytes;
    }
    bool tooLarge() const { return bytes.size() > kMaxFileBytes; }

    QByteArray bytes;

private:
    qsizetype lineEndBytes_ = 0;
};

#if defined(Q_OS_UNIX)

QString reasonOf(int error)
{
    if (error == ENOENT)
        return QStringLiteral("No such file or directory");
    return QString::fromStdString(std::generic_category().message(error));
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

FileBytes readUnix(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // The type is checked before opening, since opening a device can already do
    // something, and again on what was opened, in case the path changed between.
    if (::stat(name.constData(), &info) != 0)
        return {{}, cannotOpenMessage(path, reasonOf(errno))};
    if (!S_ISREG(info.st_mode))
        return {{}, cannotOpenMessage(path, notARegularFileReason())};

    // Non-blocking, so that a pipe put there in the meantime cannot make open() wait.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return {{}, cannotOpenMessage(path, reasonOf(errno))};
    if (::fstat(fd.get(), &info) != 0)
        return {{}, cannotOpenMessage(path, reasonOf(errno))};
    if (!S_ISREG(info.st_mode))
        return {{}, cannotOpenMessage(path, notARegularFileReason())};

    Collector in;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return {{}, cannotReadMessage(path, reasonOf(errno))};
        }
        if (got == 0 || in.add(buffer, got))
            break;
        if (in.tooLarge())
            return {{}, cannotOpenMessage(path, tooLargeReason())};
    }
    return {in.bytes, {}};
}

#else

FileBytes readPortable(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {{}, cannotOpenMessage(path, QStringLiteral("No such file or directory"))};
    if (!info.isFile())
        return {{}, cannotOpenMessage(path, notARegularFileReason())};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, cannotOpenMessage(path, file.errorString())};
    Collector in;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got < 0)
            return {{}, cannotReadMessage(path, file.errorString())};
        if (got == 0 || in.add(buffer, got))
            break;
        if (in.tooLarge())
            return {{}, cannotOpenMessage(path, tooLargeReason())};
    }
    return {in.bytes, {}};
}

#endif

} // namespace

QString notARegularFileReason()
{
    return QStringLiteral("not a regular file");
}

QString tooLargeReason()
{
    return QStringLiteral("file too large (an army list is far below %1 MiB)")
        .arg(kMaxFileBytes / (1024 * 1024));
}

FileBytes readListFile(const QString &path)
{
#if defined(Q_OS_UNIX)
    return readUnix(path);
#else
    return readPortable(path);
#endif
}

} // namespace files
