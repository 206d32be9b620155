/*
 * Shifts of rows come as two overloads over one template, so that rows and recipes go through the
 * same index arithmetic and stay paired when a caller applies both. Row numbers count from 1 and
 * are clamped before they become array positions. The arrays keep their length: elements are
 * rotated in place, and the one that falls off the end or is removed gets overwritten.
 */
#include "armylist/editing.h"

#include <algorithm>

namespace armylist {

namespace {

// The row operations over any per-row array: the rows, or their recipes.
template <typename T>
void moveIn(std::array<T, kRows> &rows, int from, int to)
{
    from = std::clamp(from, 1, kRows);
    to = std::clamp(to, 1, kRows);
    auto first = rows.begin() + (std::min(from, to) - 1);
    auto last = rows.begin() + std::max(from, to);
    // Moving 2 to 5 rotates positions 1 to 4 left by one: row 2 lands at 5 and rows 3 to 5 go up
    // one.
    if (from < to)
        std::rotate(first, first + 1, last);
    else if (from > to)
        std::rotate(first, last - 1, last);
}

template <typename T>
void insertIn(std::array<T, kRows> &rows, int at)
{
    const auto place = rows.begin() + (std::clamp(at, 1, kRows) - 1);
    // The last element comes round to `place`, pushing the others down, and is then blanked.
    std::rotate(place, rows.end() - 1, rows.end());
    *place = T{};
}

template <typename T>
void duplicateIn(std::array<T, kRows> &rows, int at)
{
    at = std::clamp(at, 1, kRows);
    // For row 40, `below` would be the array's end and the copy would be written past it.
    if (at == kRows)
        return;
    const auto below = rows.begin() + at;
    std::rotate(below, rows.end() - 1, rows.end());
    *below = *(below - 1);
}

template <typename T>
void deleteIn(std::array<T, kRows> &rows, int at)
{
    const auto place = rows.begin() + (std::clamp(at, 1, kRows) - 1);
    std::rotate(place, place + 1, rows.end());
    rows.back() = T{};
}

} // namespace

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
    moveIn(rows, from, to);
}

void moveRow(Recipes &recipes, int from, int to)
{
    moveIn(recipes, from, to);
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
    insertIn(rows, at);
}

void insertRow(Recipes &recipes, int at)
{
    insertIn(recipes, at);
}

void duplicateRow(Rows &rows, int at)
{
    duplicateIn(rows, at);
}

void duplicateRow(Recipes &recipes, int at)
{
    duplicateIn(recipes, at);
}

void deleteRow(Rows &rows, int at)
{
    deleteIn(rows, at);
}

void deleteRow(Recipes &recipes, int at)
{
    deleteIn(recipes, at);
}

} // namespace armylist
