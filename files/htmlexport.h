#pragma once
// The army list as one HTML page holding one table: a title row, one row per
// named army row and the total. The page is plain ASCII.

#include "armylist/armylist.h"

#include <QByteArray>
#include <QString>

namespace files {

QByteArray htmlExport(const armylist::Rows &rows, const QString &totalCaption);

// A text as HTML element content: "&", "<" and ">" as entities, and every
// character outside printable ASCII (line breaks included, so a table row stays
// one line) as a numeric character reference.
QByteArray htmlText(const QString &text);

} // namespace files
