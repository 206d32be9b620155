#pragma once
// The changes the window makes to the army list's rows, as plain functions:
// clearing keeps the category code, moving takes the whole row along.

#include "armylist/armylist.h"

namespace army {

// Empties columns 1 to 12 of one row (1..40); its code in column 13 stays.
void clearRow(Rows &rows, int row);
// Empties columns 1 to 12 of every row; every code stays.
void clearAll(Rows &rows);
// Moves the whole row `from` to the place `to` (both 1..40, clamped), the rows
// between them closing up, as dragging a row does.
void moveRow(Rows &rows, int from, int to);

} // namespace army
