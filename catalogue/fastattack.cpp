// Fast Attack: the Trukk Boyz with their Nob and Wartrukk, the Warbuggy/Wartrak,
// and the Warbike Squadron with its Nob.
#include "catalogue/character.h"
#include "catalogue/costtables.h"
#include "catalogue/entries.h"
#include "catalogue/mob.h"
#include "catalogue/vehicles.h"
#include "catalogue/wargearlists.h"

#include <map>

namespace catalogue {

namespace {

// The captions of the pages the Fast Attack entries stand on.
namespace pages {
constexpr const char *fastAttack = QT_TRANSLATE_NOOP("catalogue", "Fast Attack");
constexpr const char *trukkBoyz = QT_TRANSLATE_NOOP("catalogue", "Trukk Boyz");
constexpr const char *warbuggies = QT_TRANSLATE_NOOP("catalogue", "Warbuggies/Wartraks");
constexpr const char *warbikeSquadron = QT_TRANSLATE_NOOP("catalogue", "Warbike Squadron");
constexpr const char *nob = QT_TRANSLATE_NOOP("catalogue", "Nob");
constexpr const char *wartrukk = QT_TRANSLATE_NOOP("catalogue", "Wartrukk");
} // namespace pages

// The value a table holds for a choice; a choice it lacks gets the empty value.
template <typename Value>
Value lookup(const std::map<QString, Value> &table, const QString &choice)
{
    const auto it = table.find(choice);
    return it == table.end() ? Value{} : it->second;
}

EntryDecl trukkBoyz()
{
    return mobEntry({.prefix = "FATB",
                     .page = {pages::fastAttack, pages::trukkBoyz, pages::trukkBoyz},
                     .code = "FA",
                     .models = {4, 10, 8},
                     .perModel = 9,
                     .unit = " Trukk Boyz",
                     .profile = boyProfile(),
                     .equipment = "Shoota or Choppa & Slugga",
                     .options = {heavyWeaponChoice("FATBWeapon", QRect(184, 0, 137, 93))}});
}

// The squadron's bikes set the price of a model, the name in column 1 and the equipment.
EntryDecl warbikeSquadron()
{
    const QString count = QStringLiteral("FAWSCount");
    const QString bikes = QStringLiteral("FAWSBike");
    auto assault = [bikes](const EntryState &state) {
        return state.choice(bikes) == QLatin1String("Assault bikes");
    };

    EntryDecl decl;
    decl.prefix = QStringLiteral("FAWS");
    decl.page = {pages::fastAttack, pages::warbikeSquadron, pages::warbikeSquadron};
    decl.code = QStringLiteral("FA");
    decl.boxes = {
        radioGroup(bikes, QT_TRANSLATE_NOOP("catalogue", "Bikes"),
                   {QT_TRANSLATE_NOOP("catalogue", "Warbikes"),
                    QT_TRANSLATE_NOOP("catalogue", "Assault bikes")},
                   QRect(184, 0, 137, 57)),
        mobsize(count, 2, 10, 5),
    };
    decl.points = [=](const EntryState &state) { return state.value(count) * (assault(state) ? 20 : 30); };
    decl.row = [=](const EntryState &state) {
        return makeRow(state.valueText(count) + u' ' + state.choice(bikes),
                       changed(boyProfile(), {{T, "5"}}),  // a bike makes a boy tougher
                       assault(state) ? QStringLiteral("Close combat weapon, Slugga")
                                      : QStringLiteral("Twin big shootas"),
                       QStringLiteral("FA"));
    };
    return decl;
}

// The Warbuggy/Wartrak: a twin or single weapon, its own upgrade list, and a
// choice whether it fills a slot of its own.
EntryDecl warbuggy()
{
    struct Weapon {
        int points = 0;
        const char *piece = "";  // the equipment names the gun without "Twin"
    };
    static const std::map<QString, Weapon> weapons{
        {"Twin big shoota", {16, "Big shoota, "}},
        {"Twin rokkit launcha", {10, "Rokkit launcha, "}},
        {"Mega blasta", {20, "Mega blasta, "}},
        {"Skorcha", {8, "Skorcha, "}},
    };
    const QString list = QStringLiteral("FAWTList");
    const QString weapon = QStringLiteral("FAWTWeapon");
    const QString entry = QStringLiteral("FAWTEntry");

    EntryDecl decl;
    decl.prefix = QStringLiteral("FAWT");
    decl.page = {pages::fastAttack, pages::warbuggies, pages::warbuggies};
    decl.code = QStringLiteral("FA");
    decl.boxes = {
        listBox(checkList(list, wagonUpgrades()), QT_TRANSLATE_NOOP("catalogue", "Vehicle upgrades")),
        radioGroup(weapon, QT_TRANSLATE_NOOP("catalogue", "Weapon"),
                   {QT_TRANSLATE_NOOP("catalogue", "Twin big shoota"),
                    QT_TRANSLATE_NOOP("catalogue", "Twin rokkit launcha"),
                    QT_TRANSLATE_NOOP("catalogue", "Mega blasta"), QT_TRANSLATE_NOOP("catalogue", "Skorcha")},
                   QRect(184, 0, 137, 93)),
        // Beside the weapons, above "Summary": below them it would run off the page.
        radioGroup(entry, QT_TRANSLATE_NOOP("catalogue", "Entry"),
                   {QT_TRANSLATE_NOOP("catalogue", "Primary"), QT_TRANSLATE_NOOP("catalogue", "Secondary")},
                   QRect(328, 0, 121, 57)),
    };
    decl.points = [=](const EntryState &state) {
        return lightVehiclePoints(30 + lookup(weapons, state.choice(weapon)).points, state.ticked(list));
    };
    decl.row = [=](const EntryState &state) {
        const QString code = primaryOrSecondaryCode(state.choice(entry), QStringLiteral("FA"));
        const QString unit = code == QLatin1String("FA") ? QStringLiteral("Warbuggy/Wartrak")
                                                         : QStringLiteral("- Warbuggy/Wartrak");
        return makeRow(unit, vehicleProfile(),
                       vehicleEquipment(QStringLiteral("(F:10 S:10 R:10), "),
                                        QLatin1String(lookup(weapons, state.choice(weapon)).piece), {},
                                        state.ticked(list)),
                       code);
    };
    return decl;
}

// The Nob of the Warbike Squadron rides a bike of his own choice, which sets his
// base price and opens his equipment; on an assault bike his slugga is free.
EntryDecl bikeNob()
{
    const QString list = QStringLiteral("FAWSNList");
    const QString bike = QStringLiteral("FAWSNBike");
    const Modifiers modifiers = characterModifiers("6", "8", {}, "8");

    EntryDecl decl;
    decl.prefix = QStringLiteral("FAWSN");
    decl.page = {pages::fastAttack, pages::warbikeSquadron, pages::nob};
    decl.code = QStringLiteral("fa");
    decl.boxes = {listBox(checkList(list, shortNobWargear())),
                  radioGroup(bike, QT_TRANSLATE_NOOP("catalogue", "Bike"),
                             {QT_TRANSLATE_NOOP("catalogue", "Warbike"),
                              QT_TRANSLATE_NOOP("catalogue", "Assault bike")},
                             QRect(184, 0, 137, 57))};
    decl.points = [=](const EntryState &state) {
        const bool assault = state.choice(bike) == QLatin1String("Assault bike");
        int price = assault ? 42 : 52;
        for (const QString &item : state.ticked(list))
            if (!(assault && item == QLatin1String("Slugga")))
                price += wargearPoints(item);
        return price;
    };
    decl.row = [=](const EntryState &state) {
        const QStringList ticked = state.ticked(list);
        return makeRow(QStringLiteral("- Nob"),
                       modifiedProfile(changed(nobProfile(), {{T, "5"}}), ticked, modifiers),
                       characterEquipment(QStringList{state.choice(bike)} + ticked, {}),
                       QStringLiteral("fa"));
    };
    return decl;
}

} // namespace

std::vector<EntryDecl> fastAttackEntries()
{
    return {
        trukkBoyz(),
        characterEntry({.prefix = "FATBN", .page = {pages::fastAttack, pages::trukkBoyz, pages::nob},
                        .code = "fa",
                        .wargear = nobWargear(), .counters = {kAmmoRunt, kAttackSquig}, .base = 20,
                        .freeItems = {"Slugga", "Choppa", "Shoota"}, .unit = fixedUnit("- Nob"),
                        .profile = nobProfile(),
                        .modifiers = characterModifiers("6", "8", "8", "8")}),
        wartrukkEntry("FATBW", {pages::fastAttack, pages::trukkBoyz, pages::wartrukk}, "fa"),
        warbuggy(),
        warbikeSquadron(),
        bikeNob(),
    };
}

} // namespace catalogue
