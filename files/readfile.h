#pragma once
// Getting the bytes of an army-list file for opening. Files arrive from
// anywhere (inside archives, too), so the path may name a pipe, a device or a
// link to one, or a file of any size: only a regular file is read, nothing
// waits on a pipe, and reading stops once every line the reader can use is in.

#include <QByteArray>
#include <QString>

namespace files {

// Far above any real list (527 lines of a few dozen characters), far below
// what would strain the memory.
inline constexpr qsizetype kMaxFileBytes = qsizetype(16) * 1024 * 1024;

struct FileBytes {
    // Every byte of the file, or at least all of its first 527 lines and
    // the lines Gorvane keeps after them.
    QByteArray bytes;
    // The message to show instead when the file cannot be read; empty when it was.
    QString error;
};

// Errors, with `path` as given:
//   "Cannot open file <path>: No such file or directory" when nothing is there;
//   "Cannot open file <path>: not a regular file" for a folder, a pipe, a device
//   or a link to one of these;
//   "Cannot open file <path>: file too large ..." past kMaxFileBytes before its
//   527th line ends;
//   "Cannot open file <path>: <reason>" and "Cannot read file <path>: <reason>"
//   with the system's reason otherwise.
FileBytes readListFile(const QString &path);

QString notARegularFileReason();
QString tooLargeReason();

} // namespace files
