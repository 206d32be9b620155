#pragma once
// Long cell texts: a file may put tens of thousands of characters into a
// cell, while a cell or a printed label shows a few dozen. Where the text is
// drawn, only what can reach into the cell is laid out, and that part is found
// by measuring growing prefixes, never the whole text.

#include <QString>
#include <QStringView>

#include <functional>

namespace armylist {

// The first prefix that is measured; then twice as long, and so on.
inline constexpr qsizetype kFirstMeasuredLength = 64;

// The length of the first prefix of `line` (64, 128, 256 ... characters) that
// is wider than `limit` by `measure`, never ending inside a surrogate pair;
// the whole length when no shorter prefix is. Text grows wider with every
// character, so nothing past that prefix can reach back within `limit`.
qsizetype reachingLength(QStringView line, qreal limit, const std::function<qreal(QStringView)> &measure);

} // namespace armylist
