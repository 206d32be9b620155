#include "armylist/editing.h"

#include <algorithm>

namespace armylist {

void clearCells(Row &row)
{
    for (int c = 1; c < kCodeColumn; ++c)
        cell(row, c).clear();
}

void clearRow(Rows &rows, int row)
{
    clearCells(rows[std::clamp(row, 1, kRows) - 1]);
}

void clearAll(Rows &rows)
{
    for (int r = 1; r <= kRows; ++r)
        clearRow(rows, r);
}

void moveRow(Rows &rows, int from, int to)
{
    from = std::clamp(from, 1, kRows);
    to = std::clamp(to, 1, kRows);
    auto first = rows.begin() + (std::min(from, to) - 1);
    auto last = rows.begin() + std::max(from, to);
    if (from < to)
        std::rotate(first, first + 1, last);
    else if (from > to)
        std::rotate(first, last - 1, last);
}

bool hasEntry(const Row &row)
{
    return std::any_of(row.begin(), row.begin() + (kCodeColumn - 1),
                       [](const QString &text) { return !text.isEmpty(); });
}

bool canInsertRow(const Rows &rows)
{
    return !hasEntry(rows.back());
}

void insertRow(Rows &rows, int at)
{
    const auto place = rows.begin() + (std::clamp(at, 1, kRows) - 1);
    std::rotate(place, rows.end() - 1, rows.end());
    *place = Row{};
}

void duplicateRow(Rows &rows, int at)
{
    at = std::clamp(at, 1, kRows);
    if (at == kRows)
        return;
    const auto below = rows.begin() + at;
    std::rotate(below, rows.end() - 1, rows.end());
    *below = *(below - 1);
}

void deleteRow(Rows &rows, int at)
{
    const auto place = rows.begin() + (std::clamp(at, 1, kRows) - 1);
    std::rotate(place, place + 1, rows.end());
    rows.back() = Row{};
}

} // namespace armylist
