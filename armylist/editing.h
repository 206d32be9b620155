#pragma once
// The changes the window makes to the army list's rows, as plain functions:
// clearing keeps the category code, moving takes the whole row along.

#include "armylist/armylist.h"

namespace armylist {

// Empties columns 1 to 12 of the row; its code in column 13 stays.
void clearCells(Row &row);
// Empties columns 1 to 12 of one row (1..40); its code in column 13 stays.
void clearRow(Rows &rows, int row);
// Empties columns 1 to 12 of every row; every code stays.
void clearAll(Rows &rows);
// Moves the whole row `from` to the place `to` (both 1..40, clamped), the rows
// between them closing up, as dragging a row does.
void moveRow(Rows &rows, int from, int to);

// Whether the row holds an entry: text in any of columns 1 to 12. A code left
// behind by a clear counts for nothing until the row gets a cost again.
bool hasEntry(const Row &row);
// Inserting or duplicating a row pushes row 40 off the end of the list, so
// either is allowed only while row 40 holds no entry.
bool canInsertRow(const Rows &rows);
// An empty row (all 13 cells) at `at` (1..40, clamped); the rows from there
// move down one and row 40 drops off.
void insertRow(Rows &rows, int at);
// A copy of row `at` (1..40, clamped) at `at` + 1; the rows below move down
// one and row 40 drops off. Row 40 has no place below it: duplicating it
// changes nothing.
void duplicateRow(Rows &rows, int at);
// Removes row `at` (1..40, clamped); the rows below move up one and an empty
// row (all 13 cells) enters at 40.
void deleteRow(Rows &rows, int at);

// The same operations on the rows' recipes, so that each recipe goes where
// its row goes: a moved, inserted-before or deleted-above row takes its
// recipe along, a duplicate copies it, a new or cleared row has none (a
// cleared row's cells no longer are what its recipe builds).
void moveRow(Recipes &recipes, int from, int to);
void insertRow(Recipes &recipes, int at);
void duplicateRow(Recipes &recipes, int at);
void deleteRow(Recipes &recipes, int at);

} // namespace armylist
