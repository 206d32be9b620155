#pragma once
// Helpers shared by the army-list tests: the lines of an army-list file as the
// format lays them out.

#include "armylist/armylist.h"

#include <QByteArray>
#include <QStringList>

namespace armylisttesting {

// The lines of a file of the given version holding `d`, as the format lays them out.
inline QStringList fileLines(const army::Document &d, const QString &dateLine, int version = 41)
{
    const int columns = version == 40 ? 12 : 13;
    QStringList lines{QStringLiteral("GVR"), QStringLiteral("Orks"), QString::number(version),
                      d.name, d.author, dateLine};
    for (int r = 1; r <= army::kRows; ++r)
        for (int c = 1; c <= columns; ++c)
            lines << army::cell(d.rows, c, r);
    lines << QStringLiteral("END");
    return lines;
}

// The bytes of those lines, each ended as given.
inline QByteArray joinLines(const QStringList &lines, const QByteArray &lineEnd = "\r\n")
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + lineEnd;
    return bytes;
}

} // namespace armylisttesting
