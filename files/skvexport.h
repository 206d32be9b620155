#pragma once
// The army list as semicolon-separated UTF-8 text: a title line, one line per
// named army row, and the total under "Points". The file is meant for
// spreadsheets, so a field they would take for a formula is marked as text.

#include "armylist/armylist.h"

#include <QByteArray>
#include <QString>

namespace files {

QByteArray skvExport(const armylist::Rows &rows, const QString &totalCaption);

// One field as written. A text a spreadsheet would run as a formula (one that
// begins with "=", "+" or "@", or with "-" followed by anything but a blank or
// digits and a blank) gets a leading apostrophe, so that it stays text. Then,
// in double quotes with inner quotes doubled when it holds ";", CR or LF or
// starts with a double quote (so a spreadsheet reads it as one field);
// otherwise exactly as it is. The titles and the total are written alike.
QString skvField(const QString &text);

} // namespace files
