#pragma once
// Whether two paths lead to the same file: the same canonical path, letter
// case aside (a case-insensitive file system takes "LIST.GVR" for "list.gvr"),
// or, once links are followed, the same device and inode (a hard link has a
// path of its own). A conversion or an export that wrote over the list it was made
// from would destroy that list.

#include <QString>

namespace files {

bool isSameFile(const QString &a, const QString &b);

// "<output> is the army-list file <input> itself; nothing was written"
QString sameFileMessage(const QString &output, const QString &input);

} // namespace files
