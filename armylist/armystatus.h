#pragma once
// Where a list stands: its points against its limit and its slots against its
// force-organisation chart. Nothing here refuses or changes a row; the
// verdict is only shown (the status line, the forum text, --check).

#include "armylist/armylist.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

namespace armylist {

// How many slots of a category a chart allows.
struct SlotRange {
    int least = 0;
    int most = 0;
};
// The standard chart: HQ 1-2, Troops 2-6, Elites, Fast Attack and Heavy Support 0-3 each.
SlotRange standardRange(Category category);

// The order in which a verdict names the categories: HQ, Troops, Elites, Fast
// Attack, Heavy Support (the order players count a chart in).
const std::array<Category, CategoryCount> &verdictOrder();

// The category's name in a verdict and in the forum text: "HQ", "Elites",
// "Troops", "Fast Attack", "Heavy Support".
QString categoryName(Category category);

// One category outside its range.
struct Breach {
    Category category = HQ;
    int slots = 0;
    bool tooFew = false;
    int bound = 0;  // the least allowed when too few, the most when too many

    bool operator==(const Breach &) const = default;
};

// The categories outside the chart's ranges, in verdict order; none for Chart::None.
QList<Breach> chartBreaches(const std::array<int, CategoryCount> &slots, Chart chart);

// "needs 1 more HQ", "3 HQ, at most 2"; numbers in `locale`.
QString breachText(const Breach &breach, const QLocale &locale);

struct ArmyStatus {
    // The total points and the slots per category; empty while a cost cannot be summed.
    std::optional<Totals> totals;
    int limit = 0;  // 0: no limit
    Chart chart = Chart::Standard;
    QList<Breach> breaches;  // none while the totals are unknown

    // Points beyond the limit; 0 within it, without one, or while unknown.
    qint64 over() const;
    bool overLimit() const { return over() > 0; }
    // Every cost summed and the chart kept (or none to keep).
    bool legal() const { return totals.has_value() && breaches.isEmpty(); }
    // Over the limit, illegal, or not summable: worth a warning.
    bool needsWarning() const { return overLimit() || !legal(); }
};

ArmyStatus armyStatus(const TotalsResult &totals, int limit, Chart chart);

// "1,495 of 1,750 pts · 255 left", "1,820 of 1,750 pts · 70 over", "1,495 pts";
// "? of 1,750 pts" and "? pts" while a cost cannot be summed.
QString pointsStatusText(const ArmyStatus &status, const QLocale &locale);
// "Chart: legal", or every breach; empty for Chart::None or unknown totals.
QString chartStatusText(const ArmyStatus &status, const QLocale &locale);
// The status line: the points, then the chart's verdict, joined by " · ".
QString statusText(const ArmyStatus &status, const QLocale &locale);

} // namespace armylist
