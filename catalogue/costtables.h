#pragma once
// The two price lists of the catalogue, as "name=cost" texts, and their lookups.

#include <QString>

#include <span>

namespace catalogue {

std::span<const char *const> wargearTable();
std::span<const char *const> vehicleUpgradeTable();

// The cost of an item as a decimal text; "0" when the name is not in the table.
// Names match exactly: same case, no trimming. Should a name stand twice, the last wins.
QString WargearCost(const QString &name);
QString VehicleUpgradeCost(const QString &name);

// The same, as the number the points rules add up.
int wargearPoints(const QString &name);
int vehicleUpgradePoints(const QString &name);

} // namespace catalogue
