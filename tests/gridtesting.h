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

} // namespace gridtesting
