#include "files/samefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace files {

bool isSameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    // Canonical paths are empty for a name that does not exist. Letter case
    // is not compared: a case-insensitive file system (a USB stick, a folder
    // shared with another system) leads both spellings to one file and may
    // even give each its own inode number. Two existing names that differ
    // only in case are taken for the same file wherever they are.
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    if (!canonicalA.isEmpty() && canonicalA.compare(QFileInfo(b).canonicalFilePath(), Qt::CaseInsensitive) == 0)
        return true;
    struct stat first{};
    struct stat second{};
    if (::stat(QFile::encodeName(a).constData(), &first) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &second) != 0)
        return false;  // one of them does not exist yet: it cannot be the other
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

QString sameFileMessage(const QString &output, const QString &input)
{
    return QCoreApplication::translate("files", "%1 is the army-list file %2 itself; nothing was written")
        .arg(output, input);
}

} // namespace files
