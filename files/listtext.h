#pragma once
// The list as text for the clipboard: rows for a spreadsheet (tab-separated,
// and as an HTML table for programs that take one), and the whole list for a
// forum post or a chat, readable in a fixed-width and in a proportional font.

#include "armylist/armylist.h"

#include <QList>
#include <QLocale>
#include <QString>

namespace files {

// Columns 1..12 of each row (1-based numbers, in the order given), one line
// per row, cells separated by tabs, after a line of the grid's column titles so
// that a spreadsheet gets labelled columns; a tab or line break inside a cell
// becomes a blank so that every row stays one line of twelve cells. No rows
// give no text.
QString rowsAsTabSeparated(const armylist::Rows &rows, const QList<int> &rowNumbers);
// The same titles and cells as an HTML table, every text escaped.
QString rowsAsHtmlTable(const armylist::Rows &rows, const QList<int> &rowNumbers);

// The whole list for a forum post: the army name, author and date; every
// filled row as "name (cost pts): equipment" under its category's heading
// (HQ, Elites, Troops, Fast Attack, Heavy Support, Other), in grid order, a
// leader (lower-case code) indented right under the row above it; then the
// slots and points of each category, the total against the list's limit, and
// each breach of its chart. `dateText` is the date as shown; numbers are
// written in `locale`.
QString listAsForumText(const armylist::Document &document, const QString &dateText,
                        const armylist::TotalsResult &totals, const QLocale &locale = QLocale());

} // namespace files
