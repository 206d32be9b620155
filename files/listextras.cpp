/*
 * Writes and reads the lines after "END" with the same key constants. The writer adds its lines in
 * a fixed order and leaves out values that are out of range or would break a line. The reader
 * takes the keys in whatever order they come, keeps the first usable line for each key (for UNIT,
 * for each row) and leaves the other fields at their defaults.
 */
#include "files/listextras.h"

#include <QLatin1StringView>

#include <algorithm>

namespace files {

namespace {

constexpr QLatin1StringView kDate("DATE");
constexpr QLatin1StringView kLimit("LIMIT");
constexpr QLatin1StringView kChart("CHART");
constexpr QLatin1StringView kUnit("UNIT");
constexpr QLatin1StringView kFile("FILE");
constexpr QLatin1StringView kChartNone("NONE");
constexpr QLatin1StringView kIsoDate("yyyy-MM-dd");

bool oneLine(const QString &value)
{
    return !value.contains(u'\r') && !value.contains(u'\n');
}

void append(QByteArray &out, QLatin1StringView key, const QString &value)
{
    out += key.latin1();
    out += ' ';
    out += value.toUtf8();
    out += "\r\n";
}

// Plain decimal digits only: no sign, no blanks, no leading "+", so that what
// is read is exactly what would have been written.
std::optional<int> digits(QStringView text, int max)
{
    // Six digits at most keep the value below 1,000,000, so the int cannot overflow before it is
    // compared with max.
    if (text.isEmpty() || text.size() > 6)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value > max)
        return std::nullopt;
    return value;
}

} // namespace

QByteArray writeExtraLines(const ExtraLines &extras)
{
    QByteArray out;
    if (extras.date && extras.date->isValid())
        append(out, kDate, extras.date->toString(kIsoDate));
    if (extras.limit > 0 && extras.limit <= armylist::kMaxPointsLimit)
        append(out, kLimit, QString::number(extras.limit));
    // The standard chart gets no line: the reader starts from Chart::Standard, so leaving it out
    // says the same.
    if (extras.chart == armylist::Chart::None)
        append(out, kChart, kChartNone);
    for (const UnitLine &unit : extras.units) {
        if (unit.row >= 1 && unit.row <= armylist::kRows && !unit.recipe.isEmpty() && oneLine(unit.recipe))
            append(out, kUnit, QString::number(unit.row) + u' ' + unit.recipe);
    }
    if (!extras.file.isEmpty() && oneLine(extras.file))
        append(out, kFile, extras.file);
    return out;
}

ExtraLines readExtraLines(const QStringList &lines)
{
    ExtraLines extras;
    bool haveLimit = false;
    bool haveChart = false;
    bool haveFile = false;
    for (const QString &line : lines) {
        const qsizetype blank = line.indexOf(u' ');
        // Skips a line without a blank (-1) and one that begins with a blank (0), which would have
        // an empty key.
        if (blank <= 0)
            continue;
        const QStringView key = QStringView(line).left(blank);
        // Only the first blank divides the line, so a FILE path keeps its own blanks. With the
        // blank at the very end the value is empty.
        const QStringView value = QStringView(line).sliced(blank + 1);
        if (key == kDate) {
            if (extras.date)
                continue;
            const QDate date = QDate::fromString(value.toString(), kIsoDate);
            // A date that fails here leaves extras.date empty, so a later good DATE line still
            // counts.
            if (date.isValid() && value.size() == 10)
                extras.date = date;
        } else if (key == kLimit) {
            if (haveLimit)
                continue;
            // "LIMIT 0" is skipped because 0 stands for no limit. The flag is set only for a good
            // value, so a bad line does not block a later one.
            if (const std::optional<int> limit = digits(value, armylist::kMaxPointsLimit); limit && *limit > 0) {
                extras.limit = *limit;
                haveLimit = true;
            }
        } else if (key == kChart) {
            if (haveChart)
                continue;
            if (value == kChartNone) {
                extras.chart = armylist::Chart::None;
                haveChart = true;
            }
        } else if (key == kUnit) {
            // The value is split once more: "3 a b" has its gap at 1 and gives row 3 with the
            // recipe "a b".
            const qsizetype gap = value.indexOf(u' ');
            if (gap <= 0)
                continue;
            const std::optional<int> row = digits(value.left(gap), armylist::kRows);
            const QStringView recipe = value.sliced(gap + 1);
            if (!row || *row < 1 || recipe.isEmpty())
                continue;
            const bool taken = std::any_of(extras.units.cbegin(), extras.units.cend(),
                                           [&](const UnitLine &u) { return u.row == *row; });
            if (!taken)
                extras.units.append({*row, recipe.toString()});
        } else if (key == kFile) {
            if (haveFile || value.isEmpty())
                continue;
            extras.file = value.toString();
            haveFile = true;
        }
    }
    // Each row occurs once by now, so the order is fully settled and the sort need not be stable.
    std::sort(extras.units.begin(), extras.units.end(),
              [](const UnitLine &a, const UnitLine &b) { return a.row < b.row; });
    return extras;
}

} // namespace files
