#pragma once
// The army list as semicolon-separated UTF-8 text: a title line, one line per
// named army row, and the total under "Points".

#include "armylist/armylist.h"

#include <QByteArray>
#include <QString>

namespace files {

QByteArray skvExport(const army::Rows &rows, const QString &totalCaption);

// One field as written: in double quotes, inner quotes doubled, when it holds
// ";", CR or LF or starts with a double quote (so a spreadsheet reads it as one
// field); otherwise exactly as it is.
QString skvField(const QString &text);

} // namespace files
