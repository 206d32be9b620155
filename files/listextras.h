#pragma once
// Gorvane's own lines after an army-list file's "END" line. Readers of the
// format stop at "END", so these travel with a list without disturbing anyone:
//
//   DATE 2024-03-05          the list's date in ISO 8601, whatever the locale
//   LIMIT 1750               the points limit, when the list has one
//   CHART NONE               the force-organisation chart, when not the standard one
//   UNIT <row> <recipe>      how a row was built in the catalogue, one line per row
//   FILE <path>              recovery copies only: the list's own file
//
// One "KEY value" line each, in this order, keys in capitals, a single blank
// between key and value. Reading is forgiving: an unknown key, a malformed
// value or a second line for a single-valued key is skipped without a word,
// so a later version may add keys and an edited file never stops a list
// from opening.

#include "armylist/armylist.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace files {

struct UnitLine {
    int row = 0;     // 1..40
    QString recipe;  // no CR or LF; its form is the catalogue's business
    bool operator==(const UnitLine &) const = default;
};

struct ExtraLines {
    std::optional<QDate> date;
    int limit = 0;                              // 1..kMaxPointsLimit; 0: no LIMIT line
    armylist::Chart chart = armylist::Chart::Standard;
    QList<UnitLine> units;                      // rows ascending, one per row
    QString file;                               // empty: no FILE line

    bool operator==(const ExtraLines &) const = default;
};

// The lines, each ended by CR LF; nothing at all when there is nothing to keep.
// A value holding a CR or LF would break the line apart, so such a UNIT or
// FILE line is left out rather than written broken.
QByteArray writeExtraLines(const ExtraLines &extras);

// The lines that followed "END", already split and decoded.
ExtraLines readExtraLines(const QStringList &lines);

} // namespace files
