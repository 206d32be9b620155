/*
 * Copies the cells of each row that isExportedRow accepts, the titles and the caption into one
 * ExportTable; the texts go in raw, so escaping or quoting them is left to the format that writes
 * the table.
 */
#include "files/exporttable.h"

namespace files {

bool isExportedRow(const armylist::Row &row)
{
    return !armylist::cell(row, armylist::kNameColumn).isEmpty();
}

ExportTable exportTable(const armylist::Rows &rows, const QString &totalCaption)
{
    ExportTable table;
    // The grid calls column 12 "Cost"; the exports have always called it "Points".
    table.titles = QStringList{"Unit/Character", "WS", "BS", "S", "T", "W", "I",
                               "A", "Ld", "Sv", "Equipment", "Points"};
    for (const armylist::Row &row : rows) {
        // Skipped rows leave no gap, so an index in table.rows is not a grid row number.
        if (!isExportedRow(row))
            continue;
        QStringList cells;
        cells.reserve(kExportColumns);
        for (int c = 1; c <= kExportColumns; ++c)
            cells.append(armylist::cell(row, c));
        table.rows.append(cells);
    }
    table.total = totalCaption;
    return table;
}

} // namespace files
