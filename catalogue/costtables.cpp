/*
 * Prices items by scanning one of two tables; the text lookups format what the number lookups
 * return.
 */
#include "catalogue/costtables.h"

#include <span>

namespace catalogue {

namespace {

int costIn(std::span<const CostEntry> table, const QString &name)
{
    int cost = 0;
    for (const CostEntry &entry : table)
        if (name == QLatin1String(entry.name))
            cost = entry.cost;
    return cost;
}

} // namespace

QString WargearCost(const QString &name) { return QString::number(wargearPoints(name)); }
QString VehicleUpgradeCost(const QString &name) { return QString::number(vehicleUpgradePoints(name)); }

// The table matters: "Stikkbomb chucka" costs 1 here but 3 as a vehicle upgrade.
int wargearPoints(const QString &name) { return costIn(WargearTable, name); }
int vehicleUpgradePoints(const QString &name) { return costIn(VehicleUpgradeTable, name); }

} // namespace catalogue
