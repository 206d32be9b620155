#include "armylist/editing.h"

#include <algorithm>

namespace army {

void clearRow(Rows &rows, int row)
{
    Row &cells = rows[std::clamp(row, 1, kRows) - 1];
    for (int c = 1; c < kCodeColumn; ++c)
        cell(cells, c).clear();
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

} // namespace army
