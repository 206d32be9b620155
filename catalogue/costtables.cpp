#include "catalogue/costtables.h"

namespace catalogue {

namespace {

const char *const kWargearTable[] = {
    "Choppa=2",
    "Power claw=25",
    "Slugga=1",
    "'Urty syringe=5",
    "Big shoota=12",
    "Burna=10",
    "Grabba stik=5",
    "Shoota/rokkit launcha=5",
    "Shoota/skorcha=8",
    "Kustom force field=20",
    "Kustom mega-blasta=15",
    "Rokkit launcha=8",
    "Shoota=2",
    "'Uge choppa=10",
    "Ammo runt=4",
    "Attack squig=6",
    "Big horns/iron gob=6",
    "Bionik arm=10",
    "Bionik bonce=10",
    "Bosspole=3",
    "Cybork body=10",
    "Dok's tools=1",
    "'Eavy armour=8",
    "Frag stikkbombz=1",
    "Grot oiler=6",
    "Grot orderly=6",
    "Krak stikkbombz=2",
    "More dakka=4",
    "Blasta=3",
    "Shootier=2",
    "Mega armour=30",
    "Mega boosta=10",
    "Mekboy's tools=2",
    "Squighound=5",
    "Stikkbomb chucka=1",
    "Super stikkbombz=5",
    "Tankbusta bombz=3",
    "Waaagh! banner=20",
    "Close combat weapon=0",
};

const char *const kVehicleUpgradeTable[] = {
    "Armour plates=5",
    "Big grabber=5",
    "Boarding plank=5",
    "Grot riggers=2",
    "Bolt-on big shoota=10",
    "Red paint job=3",
    "Reinforced ram=5",
    "Searchlight=1",
    "Spikes 'n blades=5",
    "Stikkbomb chucka=3",
    "Turbo boosta=5",
    "Wrecker ball=5",
};

QString lookup(std::span<const char *const> table, const QString &name)
{
    QString result;
    for (const char *entry : table) {
        const QString text = QString::fromUtf8(entry);
        const qsizetype equals = text.indexOf(u'=');
        if (text.left(equals) == name)
            result = text.mid(equals + 1);
    }
    return result.isEmpty() ? QStringLiteral("0") : result;
}

} // namespace

std::span<const char *const> wargearTable() { return kWargearTable; }
std::span<const char *const> vehicleUpgradeTable() { return kVehicleUpgradeTable; }

QString WargearCost(const QString &name) { return lookup(kWargearTable, name); }
QString VehicleUpgradeCost(const QString &name) { return lookup(kVehicleUpgradeTable, name); }

int wargearPoints(const QString &name) { return WargearCost(name).toInt(); }
int vehicleUpgradePoints(const QString &name) { return VehicleUpgradeCost(name).toInt(); }

} // namespace catalogue
