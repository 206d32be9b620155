#pragma once
// What the reading and the writing code say when the system refuses a file:
// one wording, in the platform's style ("Cannot open file PATH: REASON"), for
// the window, the command line and the recovery copy alike.

#include <QString>

namespace files {

QString cannotCreateMessage(const QString &path, const QString &reason);
QString cannotWriteMessage(const QString &path, const QString &reason);
QString cannotOpenMessage(const QString &path, const QString &reason);
QString cannotReadMessage(const QString &path, const QString &reason);

} // namespace files
