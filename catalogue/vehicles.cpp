/*
 * Prices vehicles and declares the Wartrukk entry. The entry's boxes store the player's choices
 * under names made from the prefix, and its two callbacks read them back from the state under
 * those same names. Points run from the weapon choice through lightVehiclePoints() to
 * upgradePoints().
 */
#include "catalogue/vehicles.h"

#include "catalogue/costtables.h"
#include "catalogue/rules.h"
#include "catalogue/wargearlists.h"

namespace catalogue {

int upgradePoints(const QStringList &ticked, int armourPlates)
{
    int sum = 0;
    for (const QString &upgrade : ticked)
        sum += upgrade == kArmourPlates ? armourPlates : vehicleUpgradePoints(upgrade);
    return sum;
}

int lightVehiclePoints(int rest, const QStringList &ticked)
{
    // The plates count as 0 here because their own charge depends on the price without them. With
    // `rest` 38, other upgrades of 12 give 50, so plates add 5; upgrades of 13 give 51, so plates
    // add 10.
    int price = rest + upgradePoints(ticked, 0);
    if (ticked.contains(kArmourPlates))
        price += price > 50 ? 10 : 5;
    return price;
}

EntryDecl wartrukkEntry(const QString &prefix, const QStringList &page, const QString &code,
                        const QString &pasteButton)
{
    const QString list = prefix + QStringLiteral("List");
    const QString weapon = prefix + QStringLiteral("Weapon");

    EntryDecl decl;
    decl.prefix = prefix;
    decl.page = page;
    decl.code = code;
    decl.pasteButton = pasteButton;
    decl.boxes = {
        listBox(checkList(list, trukkUpgrades()), QT_TRANSLATE_NOOP("catalogue", "Vehicle upgrades")),
        radioGroup(weapon, QT_TRANSLATE_NOOP("catalogue", "Weapon"),
                   {QT_TRANSLATE_NOOP("catalogue", "Big shoota"),
                    QT_TRANSLATE_NOOP("catalogue", "Rokkit launcha")},
                   QRect(184, 0, 137, 57)),
    };
    // Captures by value, since the callback outlives this call and its parameters.
    decl.points = [=](const EntryState &state) {
        const int weaponPoints = state.choice(weapon) == QLatin1String("Big shoota") ? 8 : 5;
        return lightVehiclePoints(30 + weaponPoints, state.ticked(list));
    };
    decl.row = [=](const EntryState &state) {
        return makeRow(QStringLiteral("- Wartrukk"), vehicleProfile(),
                       vehicleEquipment(QStringLiteral("(F:10 S:10 R:10), "),
                                        state.choice(weapon) + QStringLiteral(", "), {},
                                        state.ticked(list)),
                       code);
    };
    return decl;
}

} // namespace catalogue
