#pragma once
// The army list: 40 rows of 13 text cells plus the three header values.
// Everything is text; numbers are converted only where arithmetic needs them.

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace armylist {

inline constexpr int kRows = 40;     // army rows 1..40
inline constexpr int kColumns = 13;  // columns 1..13; column 0 is only the drag handle

// One row of the list; use cell(row, c) with the 1-based column number.
using Row = std::array<QString, kColumns>;
using Rows = std::array<Row, kRows>;
// How each row was built in the catalogue (catalogue/recipe.h), by row; empty
// for a row that remembers nothing. Kept beside the rows, so that every row
// operation and its undo carry a row's recipe along with its cells.
using Recipes = std::array<QString, kRows>;

inline const QString &cell(const Row &row, int column) { return row[column - 1]; }
inline QString &cell(Row &row, int column) { return row[column - 1]; }
inline const QString &cell(const Rows &rows, int column, int row) { return rows[row - 1][column - 1]; }
inline QString &cell(Rows &rows, int column, int row) { return rows[row - 1][column - 1]; }

// Column numbers that mean something to the program itself.
inline constexpr int kNameColumn = 1;
inline constexpr int kEquipmentColumn = 11;
inline constexpr int kCostColumn = 12;
inline constexpr int kCodeColumn = 13;

// Titles of columns 1..13 (column 13 has none).
const QStringList &columnTitles();

// The force-organisation chart a list is checked against: the standard one,
// or none at all (any slots go).
enum class Chart { Standard, None };

// A points limit is a target the player sets, never a bar to pasting.
inline constexpr int kMaxPointsLimit = 99999;

struct Document {
    QString name;
    QString author;
    QDate date;
    Rows rows;
    int pointsLimit = 0;  // 0: no limit
    Chart chart = Chart::Standard;
    Recipes recipes;

    bool operator==(const Document &) const = default;
};

// A new list, as the window starts with and "New" makes: empty header fields
// and rows, dated today.
Document freshDocument();

// Force-organisation categories in the order the totals table shows them.
enum Category { HQ, Elites, Troops, FastAttack, HeavySupport, CategoryCount };

struct Totals {
    std::array<qint64, CategoryCount> points{};
    std::array<int, CategoryCount> slots{};
    qint64 other = 0;

    qint64 totalPoints() const;
    int totalSlots() const;
};

// Either the totals, or the first cost text that is not an integer.
struct TotalsResult {
    std::optional<Totals> totals;
    QString badCost;
};

// A signed decimal integer in 32-bit range: optional sign, then digits, nothing else.
std::optional<int> parseInteger(const QString &text);
// The offending text is quoted as quotedExcerpt gives it.
QString notAnIntegerMessage(const QString &text);

// Text from a file as a message quotes it: whole up to kQuotedLength characters,
// otherwise its first kQuotedLength characters and "…". A message box lays out
// all of its text at once, and a line of a megabyte takes minutes to lay out.
inline constexpr qsizetype kQuotedLength = 100;
QString quotedExcerpt(const QString &text);

// The category a code counts in and whether it takes a slot; codes are case-sensitive.
struct CodeMeaning {
    std::optional<Category> category;
    bool slot = false;
};
CodeMeaning meaningOfCode(const QString &code);

TotalsResult computeTotals(const Rows &rows);

// The grand total as the window, the exports and the sheet show it: the points,
// or "?" while a cost cannot be summed.
QString totalPointsCaption(const TotalsResult &totals);
// The caption of every total while a cost cannot be summed.
const QString &unknownTotalCaption();

} // namespace armylist
