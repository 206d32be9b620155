/*
 * Judges a list's totals against a points limit and a slot chart, and words the verdict.
 * armyStatus gathers the inputs and the breaches found by chartBreaches into one ArmyStatus; the
 * text functions then only read that value and write its numbers in the locale they are given.
 * Totals that could not be summed travel through as an empty optional: the points become a
 * placeholder and the chart part stays empty.
 */
#include "armylist/armystatus.h"

#include <QCoreApplication>

#include <algorithm>

namespace armylist {

namespace {

QString tr(const char *text)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP marks of categoryName, or its
    // names would not be found in a translation.
    return QCoreApplication::translate("ArmyStatus", text);
}

// Between the parts of the status line; the points part uses it too
// ("1,495 of 1,750 pts · 255 left"), so the whole line reads as one list.
const QString &separator()
{
    static const QString dot = QStringLiteral(" \u00b7 ");
    return dot;
}

} // namespace

SlotRange standardRange(Category category)
{
    switch (category) {
    case HQ:
        return {1, 2};
    case Troops:
        return {2, 6};
    case Elites:
    case FastAttack:
    case HeavySupport:
    case CategoryCount:
        break;
    }
    return {0, 3};
}

const std::array<Category, CategoryCount> &verdictOrder()
{
    static const std::array<Category, CategoryCount> order{HQ, Troops, Elites, FastAttack, HeavySupport};
    return order;
}

QString categoryName(Category category)
{
    // Indexed by the Category value, so the entries must stay in the enum's order, which is not
    // that of verdictOrder.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("ArmyStatus", "HQ"), QT_TRANSLATE_NOOP("ArmyStatus", "Elites"),
        QT_TRANSLATE_NOOP("ArmyStatus", "Troops"), QT_TRANSLATE_NOOP("ArmyStatus", "Fast Attack"),
        QT_TRANSLATE_NOOP("ArmyStatus", "Heavy Support")};
    return category >= 0 && category < CategoryCount ? tr(names[category]) : QString();
}

QList<Breach> chartBreaches(const std::array<int, CategoryCount> &slots, Chart chart)
{
    QList<Breach> breaches;
    if (chart == Chart::None)
        return breaches;
    for (const Category c : verdictOrder()) {
        const SlotRange range = standardRange(c);
        // Both bounds are themselves allowed: 2 or 6 Troops pass, 1 is a breach with bound 2, 7 is
        // one with bound 6.
        if (slots[c] < range.least)
            breaches.append({c, slots[c], true, range.least});
        else if (slots[c] > range.most)
            breaches.append({c, slots[c], false, range.most});
    }
    return breaches;
}

QString breachText(const Breach &breach, const QLocale &locale)
{
    const QString name = categoryName(breach.category);
    if (breach.tooFew)
        return tr("needs %1 more %2").arg(locale.toString(breach.bound - breach.slots), name);
    return tr("%1 %2, at most %3").arg(locale.toString(breach.slots), name, locale.toString(breach.bound));
}

qint64 ArmyStatus::over() const
{
    if (!totals || limit <= 0)
        return 0;
    return std::max<qint64>(0, totals->totalPoints() - limit);
}

ArmyStatus armyStatus(const TotalsResult &totals, int limit, Chart chart)
{
    ArmyStatus status;
    status.totals = totals.totals;
    status.limit = limit;
    status.chart = chart;
    // Without totals the breaches stay empty too, so an empty list alone does not mean that the
    // chart is kept; chartStatusText tests the totals first.
    if (totals.totals)
        status.breaches = chartBreaches(totals.totals->slots, chart);
    return status;
}

QString pointsStatusText(const ArmyStatus &status, const QLocale &locale)
{
    const QString points =
        status.totals ? locale.toString(status.totals->totalPoints()) : unknownTotalCaption();
    if (status.limit <= 0)
        return tr("%1 pts").arg(points);
    QString text = tr("%1 of %2 pts").arg(points, locale.toString(status.limit));
    if (!status.totals)
        return text;
    // Negative once the list is over: 1,750 - 1,820 gives -70, shown as "70 over". A list exactly
    // on its limit reads "0 left".
    const qint64 left = status.limit - status.totals->totalPoints();
    if (left >= 0)
        return text + separator() + tr("%1 left").arg(locale.toString(left));
    return text + separator() + tr("%1 over").arg(locale.toString(-left));
}

QString chartStatusText(const ArmyStatus &status, const QLocale &locale)
{
    if (!status.totals || status.chart == Chart::None)
        return {};
    if (status.breaches.isEmpty())
        return tr("Chart: legal");
    QStringList parts;
    for (const Breach &b : status.breaches)
        parts << breachText(b, locale);
    return parts.join(separator());
}

QString statusText(const ArmyStatus &status, const QLocale &locale)
{
    const QString points = pointsStatusText(status, locale);
    const QString chart = chartStatusText(status, locale);
    // An empty chart part must not leave a separator dangling after the points.
    return chart.isEmpty() ? points : points + separator() + chart;
}

} // namespace armylist
