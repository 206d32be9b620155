#include "catalogue/vehicles.h"

#include "catalogue/costtables.h"
#include "catalogue/rules.h"
#include "catalogue/wargearlists.h"

namespace catalogue {

namespace {
const QString kArmourPlates = QStringLiteral("Armour plates");
}

int upgradesWithoutArmourPlates(const QStringList &ticked)
{
    int sum = 0;
    for (const QString &upgrade : ticked)
        if (upgrade != kArmourPlates)
            sum += vehicleUpgradePoints(upgrade);
    return sum;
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
    decl.controls = {
        checkList(list, trukkUpgrades(), QStringLiteral("Vehicle upgrades")),
        radioGroup(weapon, QStringLiteral("Weapon"), {"Big shoota", "Rokkit launcha"}, 0,
                   QRect(184, 0, 137, 57)),
    };
    decl.points = [=](const EntryState &state) {
        const QStringList ticked = state.ticked(list);
        int price = upgradesWithoutArmourPlates(ticked);
        price += state.choice(weapon) == QLatin1String("Big shoota") ? 8 : 5;
        price += 30;
        if (ticked.contains(kArmourPlates))
            price += armourPlatesCharge(price);
        return price;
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
