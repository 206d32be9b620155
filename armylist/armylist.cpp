/*
 * Turns the text cells of the list into numbers, and the numbers into captions. computeTotals()
 * goes through the rows, reads each filled cost with parseInteger() and uses meaningOfCode() to
 * choose where it counts. The first cost that is not an integer ends the sum, and the result then
 * carries that text instead of totals, which the captions show as "?".
 */
#include "armylist/armylist.h"

#include <limits>
#include <numeric>

namespace armylist {

const QStringList &columnTitles()
{
    static const QStringList titles{"Unit/Character", "WS", "BS", "S", "T", "W", "I",
                                    "A", "Ld", "Sv", "Equipment", "Cost", QString()};
    return titles;
}

qint64 Totals::totalPoints() const
{
    // Starting from `other` brings in the rows without a category and, as it is a qint64, keeps
    // the whole sum in 64 bits.
    return std::accumulate(points.begin(), points.end(), other);
}

int Totals::totalSlots() const
{
    return std::accumulate(slots.begin(), slots.end(), 0);
}

std::optional<int> parseInteger(const QString &text)
{
    int i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+'))
        i = 1;
    // Empty text and a lone sign end here, as no digit follows.
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        value = value * 10 + (ch.unicode() - u'0');
        // Stopping here keeps the 64-bit value from overflowing on long input. The limit is one
        // above the largest int because the sign is not applied yet: "-2147483648" must pass,
        // while "2147483648" is refused by the check below.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return int(value);
}

QString notAnIntegerMessage(const QString &text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(quotedExcerpt(text));
}

QString quotedExcerpt(const QString &text)
{
    if (text.size() <= kQuotedLength)
        return text;
    qsizetype length = kQuotedLength;
    // Never half a surrogate pair.
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.first(length) + QChar(0x2026);
}

CodeMeaning meaningOfCode(const QString &code)
{
    // The order must match enum Category, as the index becomes the category. "FA" gives FastAttack
    // with a slot, "fa" FastAttack without one, and "Fa" no category.
    static const std::array<QString, CategoryCount> upper{"HQ", "E", "T", "FA", "HS"};
    for (int c = 0; c < CategoryCount; ++c) {
        if (code == upper[c])
            return {Category(c), true};
        if (code == upper[c].toLower())
            return {Category(c), false};
    }
    return {};
}

TotalsResult computeTotals(const Rows &rows)
{
    Totals totals;
    for (const Row &row : rows) {
        const QString &costText = cell(row, kCostColumn);
        // A row without a cost takes no slot either, whatever its code.
        if (costText.isEmpty())
            continue;
        const std::optional<int> cost = parseInteger(costText);
        if (!cost)
            return {std::nullopt, costText};
        // Costs 100 with "HQ", 50 with "hq" and 10 with no code give 150 points and one slot for
        // HQ, and 10 in `other`.
        const CodeMeaning meaning = meaningOfCode(cell(row, kCodeColumn));
        if (meaning.category) {
            totals.points[*meaning.category] += *cost;
            if (meaning.slot)
                ++totals.slots[*meaning.category];
        } else {
            totals.other += *cost;
        }
    }
    return {totals, {}};
}

Document freshDocument()
{
    Document document;
    document.date = QDate::currentDate();
    return document;
}

const QString &unknownTotalCaption()
{
    static const QString unknown = QStringLiteral("?");
    return unknown;
}

QString totalPointsCaption(const TotalsResult &totals)
{
    return totals.totals ? QString::number(totals.totals->totalPoints()) : unknownTotalCaption();
}

} // namespace armylist
