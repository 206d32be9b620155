#pragma once
// Putting a fixture into the list a grid shows, without a command: what a
// test sets up, not what a user does.
#include "armylist/armylistmodel.h"
#include "widgets/armygrid.h"

#include <QHeaderView>

namespace gridtesting {

inline void setCellText(widgets::ArmyGrid *grid, int column, int row, const QString &text)
{
    armylist::Row cells = grid->listModel()->row(row);
    armylist::cell(cells, column) = text;
    grid->listModel()->setRow(row, cells);
}

// A column's width as the layout gives it (column 0 is the drag handle): its
// section less the grid line drawn inside it.
inline int columnWidthOf(const widgets::ArmyGrid *grid, int column)
{
    const int section = column == 0 ? grid->verticalHeader()->width() : grid->columnWidth(column - 1);
    return section - widgets::ArmyGrid::kGridLine;
}

inline void setRows(widgets::ArmyGrid *grid, const armylist::Rows &rows)
{
    grid->listModel()->setRows(rows);
}

// A row as a paste writes one: a name, one profile value, "<name> gear", a cost and a code.
inline armylist::Row makeRow(const QString &name, const QString &cost, const QString &code)
{
    armylist::Row row;
    armylist::cell(row, 1) = name;
    armylist::cell(row, 2) = QStringLiteral("4");
    armylist::cell(row, armylist::kEquipmentColumn) = name + QStringLiteral(" gear");
    armylist::cell(row, armylist::kCostColumn) = cost;
    armylist::cell(row, armylist::kCodeColumn) = code;
    return row;
}

// The rows that can be seen whole in the grid's viewport.
inline int wholeRowsShown(const widgets::ArmyGrid *grid)
{
    int shown = 0;
    for (int r = 0; r < armylist::kRows; ++r) {
        const int top = grid->rowViewportPosition(r);
        if (top >= 0 && top + grid->rowHeight(r) <= grid->viewport()->height())
            ++shown;
    }
    return shown;
}

} // namespace gridtesting
