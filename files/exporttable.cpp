#include "files/exporttable.h"

namespace files {

bool isExportedRow(const army::Row &row)
{
    return !army::cell(row, army::kNameColumn).isEmpty();
}

ExportTable exportTable(const army::Rows &rows, const QString &totalCaption)
{
    ExportTable table;
    // The grid calls column 12 "Cost"; the exports have always called it "Points".
    table.titles = QStringList{"Unit/Character", "WS", "BS", "S", "T", "W", "I",
                               "A", "Ld", "Sv", "Equipment", "Points"};
    for (const army::Row &row : rows) {
        if (!isExportedRow(row))
            continue;
        QStringList cells;
        cells.reserve(kExportColumns);
        for (int c = 1; c <= kExportColumns; ++c)
            cells.append(army::cell(row, c));
        table.rows.append(cells);
    }
    table.total = totalCaption;
    return table;
}

} // namespace files
