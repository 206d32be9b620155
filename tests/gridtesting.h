#pragma once
// Putting a fixture into the list a grid shows, without a command: what a
// test sets up, not what a user does.
#include "armylist/armylistmodel.h"
#include "widgets/armygrid.h"

namespace gridtesting {

inline void setCellText(ArmyGrid *grid, int column, int row, const QString &text)
{
    army::Row cells = grid->listModel()->row(row);
    army::cell(cells, column) = text;
    grid->listModel()->setRow(row, cells);
}

inline void setRows(ArmyGrid *grid, const army::Rows &rows)
{
    grid->listModel()->setRows(rows);
}

// A row as a paste writes one: a name, one profile value, "<name> gear", a cost and a code.
inline army::Row makeRow(const QString &name, const QString &cost, const QString &code)
{
    army::Row row;
    army::cell(row, 1) = name;
    army::cell(row, 2) = QStringLiteral("4");
    army::cell(row, army::kEquipmentColumn) = name + QStringLiteral(" gear");
    army::cell(row, army::kCostColumn) = cost;
    army::cell(row, army::kCodeColumn) = code;
    return row;
}

} // namespace gridtesting
