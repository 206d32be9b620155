#pragma once
// The two price lists of the catalogue, as (name, cost) pairs, and their lookups.

#include <QString>

namespace catalogue {

struct CostEntry {
    const char *name;  // exactly as the check lists show the item
    int cost;          // points, per item or per model as the entry applies it
};

// Character wargear, and the counted extras (ammo runts, squigs...) priced alike.
inline constexpr CostEntry WargearTable[] = {
    {"Choppa", 2},
    {"Power claw", 25},
    {"Slugga", 1},
    {"'Urty syringe", 5},
    {"Big shoota", 12},
    {"Burna", 10},
    {"Grabba stik", 5},
    {"Shoota/rokkit launcha", 5},
    {"Shoota/skorcha", 8},
    {"Kustom force field", 20},
    {"Kustom mega-blasta", 15},
    {"Rokkit launcha", 8},
    {"Shoota", 2},
    {"'Uge choppa", 10},
    {"Ammo runt", 4},
    {"Attack squig", 6},
    {"Big horns/iron gob", 6},
    {"Bionik arm", 10},
    {"Bionik bonce", 10},
    {"Bosspole", 3},
    {"Cybork body", 10},
    {"Dok's tools", 1},
    {"'Eavy armour", 8},
    {"Frag stikkbombz", 1},
    {"Grot oiler", 6},
    {"Grot orderly", 6},
    {"Krak stikkbombz", 2},
    {"More dakka", 4},
    {"Blasta", 3},
    {"Shootier", 2},
    {"Mega armour", 30},
    {"Mega boosta", 10},
    {"Mekboy's tools", 2},
    {"Squighound", 5},
    {"Stikkbomb chucka", 1},
    {"Super stikkbombz", 5},
    {"Tankbusta bombz", 3},
    {"Waaagh! banner", 20},
    {"Close combat weapon", 0},
};

// Vehicle upgrades. A name may stand in both tables at different costs.
inline constexpr CostEntry VehicleUpgradeTable[] = {
    {"Armour plates", 5},
    {"Big grabber", 5},
    {"Boarding plank", 5},
    {"Grot riggers", 2},
    {"Bolt-on big shoota", 10},
    {"Red paint job", 3},
    {"Reinforced ram", 5},
    {"Searchlight", 1},
    {"Spikes 'n blades", 5},
    {"Stikkbomb chucka", 3},
    {"Turbo boosta", 5},
    {"Wrecker ball", 5},
};

// The cost of an item as a decimal text; "0" when the name is not in the table.
// Names match exactly: same case, no trimming. Should a name stand twice, the last wins.
QString WargearCost(const QString &name);
QString VehicleUpgradeCost(const QString &name);

// The same, as the number the points rules add up.
int wargearPoints(const QString &name);
int vehicleUpgradePoints(const QString &name);

} // namespace catalogue
