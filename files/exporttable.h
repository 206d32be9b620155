#pragma once
// What the HTML page and the semicolon file have in common: the same titles,
// the same rows (those with a name), the same twelve columns and the total as
// the window shows it. Each format only decides how to write this table.

#include "armylist/armylist.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace files {

// Both exports hold columns 1..12; the category code stays out of them.
inline constexpr int kExportColumns = armylist::kCostColumn;

// Every line of an export ends in CR LF, the last one included.
inline constexpr char kExportLineEnd[] = "\r\n";

struct ExportTable {
    QStringList titles;       // "Unit/Character" .. "Points"
    QList<QStringList> rows;  // twelve cell texts per written row, in grid order
    QString total;            // the caption of the Total label, never recomputed
};

// A row is written when its column 1 holds text, whatever its other cells hold.
bool isExportedRow(const armylist::Row &row);

ExportTable exportTable(const armylist::Rows &rows, const QString &totalCaption);

} // namespace files
