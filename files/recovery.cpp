#include "files/recovery.h"

#include "files/armylistfile.h"
#include "files/readfile.h"
#include "files/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#include <algorithm>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace files {

namespace {

const QString kPrefix = QStringLiteral("recovery-");
const QString kCopySuffix = QStringLiteral(".gvr");
const QString kLockSuffix = QStringLiteral(".lock");
// A copy being written, before it takes the copy's name.
const QString kTempInfix = QStringLiteral(".new-");

QString lockPathOf(const QString &copyPath)
{
    return copyPath.chopped(kCopySuffix.size()) + kLockSuffix;
}

// Whether the lock's program is gone; a stale lock file is taken away.
bool lockIsStale(const QString &lockPath)
{
    if (!QFileInfo::exists(lockPath))
        return true;
    QLockFile lock(lockPath);
    if (!lock.tryLock(0))
        return false;
    lock.unlock();
    return true;
}

#if defined(Q_OS_UNIX)

// The state folder holds what the user is working on, and the path of the
// file a restored list will be saved to: it must be the user's own, and no
// one else's to read or to put files in. An older folder open to others is
// closed; one owned by someone else is not used at all.
bool privateFolder(const QString &dir, bool create)
{
    const QByteArray name = QFile::encodeName(dir);
    if (create) {
        if (!QDir().mkpath(QFileInfo(dir).absolutePath()))
            return false;
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat info {};
    if (::stat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & 077) != 0 && ::chmod(name.constData(), 0700) != 0)
        return false;
    return true;
}

// A regular file of the user's own, not a link: only such a copy is offered.
bool ownRegularFile(const QString &path, bool followLink)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    const int got = followLink ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info);
    return got == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The copy is written to a new file of its own (created, never opened if
// there) and renamed over the copy's name once it is whole on the disk: a
// link put at that name is replaced, never written through, and a kill at
// any moment leaves the earlier copy or the new one.
bool writeCopy(const QString &path, const QByteArray &bytes)
{
    QByteArray temp = QFile::encodeName(path + kTempInfix) + "XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);  // mode 0600
    if (fd < 0)
        return false;
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (written)
        written = ::rename(temp.constData(), QFile::encodeName(path).constData()) == 0;
    if (!written)
        ::unlink(temp.constData());
    return written;
}

#else

bool privateFolder(const QString &dir, bool create)
{
    return create ? QDir().mkpath(dir) : QFileInfo(dir).isDir();
}

bool ownRegularFile(const QString &path, bool followLink)
{
    const QFileInfo info(path);
    return info.isFile() && (followLink || !info.isSymLink());
}

bool writeCopy(const QString &path, const QByteArray &bytes)
{
    return writeWholeFile(path, bytes).ok();
}

#endif

// What programs that died left besides their copies: a lock with no copy (a
// kill before the first write) and a copy half written (a kill before it
// took its name). A running program's own stay: its lock is held.
void clearLeftovers(const QDir &dir)
{
    for (const QFileInfo &temp : dir.entryInfoList({kPrefix + u'*' + kCopySuffix + kTempInfix + u'*'},
                                                   QDir::Files | QDir::System | QDir::Hidden)) {
        const QString name = temp.fileName();
        const QString copy = dir.filePath(name.left(name.lastIndexOf(kTempInfix)));
        if (lockIsStale(lockPathOf(copy)))
            QFile::remove(temp.absoluteFilePath());
    }
    for (const QFileInfo &lock : dir.entryInfoList({kPrefix + u'*' + kLockSuffix}, QDir::Files | QDir::Hidden)) {
        const QString copy = lock.absoluteFilePath().chopped(kLockSuffix.size()) + kCopySuffix;
        if (!QFileInfo::exists(copy) && !QFileInfo(copy).isSymLink())
            lockIsStale(lock.absoluteFilePath());
    }
}

} // namespace

RecoveryStore::RecoveryStore() = default;

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::folder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/gorvane");
}

bool RecoveryStore::start()
{
    const QString dir = folder();
    if (!privateFolder(dir, true))
        return false;
    const QString base = dir + u'/' + kPrefix + QString::number(QCoreApplication::applicationPid()) + u'-' +
                         QString::number(QRandomGenerator::global()->generate(), 16);
    auto lock = std::make_unique<QLockFile>(base + kLockSuffix);
    if (!lock->tryLock(0))
        return false;
    lock_ = std::move(lock);
    copyPath_ = base + kCopySuffix;
    return true;
}

bool RecoveryStore::started() const
{
    return lock_ != nullptr;
}

bool RecoveryStore::write(const armylist::Document &document, const QString &listPath)
{
    if (!started())
        return false;
    ExtraLines extras = extraLinesOf(document);
    extras.file = listPath;
    return writeCopy(copyPath_, writeArmyList(document, extras));
}

void RecoveryStore::removeCopy()
{
    if (started())
        QFile::remove(copyPath_);
}

void RecoveryStore::finish()
{
    removeCopy();
    if (lock_)
        lock_->unlock();
    lock_.reset();
}

QList<QString> RecoveryStore::orphans()
{
    if (!privateFolder(folder(), false))
        return {};
    const QDir dir(folder());
    clearLeftovers(dir);
    QList<QFileInfo> found;
    for (const QFileInfo &copy : dir.entryInfoList({kPrefix + u'*' + kCopySuffix}, QDir::Files | QDir::System)) {
        // Someone else's file, or a link to anything, is no copy of this user's.
        if (!ownRegularFile(copy.absoluteFilePath(), false))
            continue;
        // Taken only when its program is gone; then let go at once, so the
        // copy stands without a lock until it is restored or discarded.
        if (!lockIsStale(lockPathOf(copy.absoluteFilePath())))
            continue;
        found << copy;
    }
    std::sort(found.begin(), found.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() > b.lastModified(); });
    QList<QString> paths;
    for (const QFileInfo &copy : found)
        paths << copy.absoluteFilePath();
    return paths;
}

RecoveryStore::Recovered RecoveryStore::read(const QString &path, const armylist::Document &fresh)
{
    Recovered recovered;
    recovered.document = fresh;
    if (!ownRegularFile(path, false)) {
        recovered.error = notARegularFileReason();
        return recovered;
    }
    const FileBytes file = readListFile(path);
    if (!file.error.isEmpty()) {
        recovered.error = file.error;
        return recovered;
    }
    ReadContext context;
    context.path = path;
    const ReadResult read = readArmyList(file.bytes, fresh, context);
    if (!read.readWhole()) {
        recovered.error = read.message;
        return recovered;
    }
    recovered.document = read.document;
    // Saving the restored list writes to this path: it is taken only when it
    // names a file of the user's own (a copy someone else left could name any
    // file the user may write). Otherwise Save asks for a name.
    const QString listPath = read.extras.file;
    if (QDir::isAbsolutePath(listPath) && ownRegularFile(listPath, true))
        recovered.listPath = listPath;
    return recovered;
}

QString RecoveryStore::moveAside(const QString &path)
{
    const QString aside = path + QStringLiteral(".unreadable-") +
                          QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss"));
    QFile::rename(path, aside);
    return aside;
}

} // namespace files
