/*
 * Builds each message by joining a fixed English opening, the path and the caller's reason;
 * nothing is translated or escaped, and an empty reason would leave the text ending in a colon and
 * a blank.
 */
#include "files/iomessages.h"

namespace files {

QString cannotCreateMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot create file ") + path + QStringLiteral(": ") + reason;
}

QString cannotWriteMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot write file ") + path + QStringLiteral(": ") + reason;
}

QString cannotOpenMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot open file ") + path + QStringLiteral(": ") + reason;
}

QString cannotReadMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot read file ") + path + QStringLiteral(": ") + reason;
}

} // namespace files
