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

namespace files {

namespace {

const QString kPrefix = QStringLiteral("recovery-");
const QString kCopySuffix = QStringLiteral(".gvr");
const QString kLockSuffix = QStringLiteral(".lock");

QString lockPathOf(const QString &copyPath)
{
    return copyPath.chopped(kCopySuffix.size()) + kLockSuffix;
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
    if (!QDir().mkpath(dir))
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
    return writeWholeFile(copyPath_, writeArmyList(document, extras)).ok();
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
    const QDir dir(folder());
    QList<QFileInfo> found;
    for (const QFileInfo &copy : dir.entryInfoList({kPrefix + u'*' + kCopySuffix}, QDir::Files)) {
        const QString lockPath = lockPathOf(copy.absoluteFilePath());
        if (QFileInfo::exists(lockPath)) {
            // Taken only when its program is gone; then let go at once, so the
            // copy stands without a lock until it is restored or discarded.
            QLockFile lock(lockPath);
            if (!lock.tryLock(0))
                continue;
            lock.unlock();
        }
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
    recovered.listPath = read.extras.file;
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
