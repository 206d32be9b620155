// Fast Attack: the Trukk Boyz with their Nob and Wartrukk, the Warbuggy/Wartrak,
// and the Warbike Squadron with its Nob.
#include "catalogue/character.h"
#include "catalogue/costtables.h"
#include "catalogue/entries.h"
#include "catalogue/vehicles.h"
#include "catalogue/wargearlists.h"

#include <map>

namespace catalogue {

namespace {

Profile profile(const char *ws, const char *bs, const char *s, const char *t, const char *w,
                const char *i, const char *a, const char *ld, const char *sv)
{
    return {ws, bs, s, t, w, i, a, ld, sv};
}

const Profile kVehicleProfile = profile("-", "2", "-", "-", "-", "-", "-", "-", "-");

// The value a table holds for a choice; a choice it lacks gets the empty value.
template <typename Value>
Value lookup(const std::map<QString, Value> &table, const QString &choice)
{
    const auto it = table.find(choice);
    return it == table.end() ? Value{} : it->second;
}

// A mob in one row: a model count, one option that prices per model or as a
// flat extra, and a fixed profile.
struct MobSpec {
    QString prefix;
    QStringList page;
    QString code;
    ControlDecl choice;     // the option beside the model count
    ModelCountRange models;
    Profile profile;
    // Points for a model count and the chosen option.
    std::function<int(int models, const QString &choice)> points;
    // Column 1 after the count, and column 11, for the chosen option.
    std::function<QString(const QString &choice)> unit;
    std::function<QString(const QString &choice)> equipment;
};

EntryDecl mobEntry(const MobSpec &spec)
{
    const QString count = spec.prefix + QStringLiteral("Count");
    const QString choice = spec.choice.name;
    EntryDecl decl;
    decl.prefix = spec.prefix;
    decl.page = spec.page;
    decl.code = spec.code;
    decl.controls = {spec.choice,
                     modelCount(count, spec.models.minimum, spec.models.maximum, spec.models.start)};
    decl.points = [count, choice, points = spec.points](const EntryState &state) {
        return points(state.value(count), state.choice(choice));
    };
    decl.row = [count, choice, spec](const EntryState &state) {
        const QString chosen = state.choice(choice);
        return makeRow(state.valueText(count) + spec.unit(chosen), spec.profile,
                       spec.equipment(chosen), spec.code);
    };
    return decl;
}

EntryDecl trukkBoyz()
{
    static const std::map<QString, int> heavyWeapon{
        {"None", 0}, {"Big shoota", 8}, {"Rokkit launcha", 5}, {"Burna", 6}};
    return mobEntry({
        .prefix = "FATB",
        .page = {"Fast Attack", "Trukk Boyz", "Trukk Boyz"},
        .code = "FA",
        .choice = radioGroup("FATBWeapon", "Heavy weapon",
                             {"None", "Big shoota", "Rokkit launcha", "Burna"}),
        .models = {4, 10, 8},
        .profile = profile("4", "2", "3", "4", "1", "2", "2", "7", "6+"),
        .points = [](int models, const QString &weapon) {
            return 9 * models + lookup(heavyWeapon, weapon);
        },
        .unit = [](const QString &) { return QStringLiteral(" Trukk Boyz"); },
        .equipment = [](const QString &weapon) {
            QString text = QStringLiteral("Shoota or Choppa & Slugga");
            if (weapon != QLatin1String("None"))
                text += QStringLiteral(", ") + weapon;
            return text;
        },
    });
}

EntryDecl warbikeSquadron()
{
    auto assault = [](const QString &bikes) { return bikes == QLatin1String("Assault bikes"); };
    return mobEntry({
        .prefix = "FAWS",
        .page = {"Fast Attack", "Warbike Squadron", "Warbike Squadron"},
        .code = "FA",
        .choice = radioGroup("FAWSBike", "Bikes", {"Warbikes", "Assault bikes"}),
        .models = {2, 10, 5},
        .profile = profile("4", "2", "3", "5", "1", "2", "2", "7", "6+"),
        .points = [assault](int models, const QString &bikes) {
            return models * (assault(bikes) ? 20 : 30);
        },
        .unit = [](const QString &bikes) { return u' ' + bikes; },
        .equipment = [assault](const QString &bikes) {
            return assault(bikes) ? QStringLiteral("Close combat weapon, Slugga")
                                  : QStringLiteral("Twin big shootas");
        },
    });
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
    decl.page = {"Fast Attack", "Warbuggies/Wartraks", "Warbuggies/Wartraks"};
    decl.code = QStringLiteral("FA");
    decl.controls = {
        checkList(list,
                  {"Armour plates", "Big grabber", "Boarding plank", "Grot riggers", "Red paint job",
                   "Reinforced ram", "Searchlight", "Spikes 'n blades", "Stikkbomb chucka",
                   "Turbo boosta", "Wrecker ball"},
                  QStringLiteral("Vehicle upgrades")),
        radioGroup(weapon, QStringLiteral("Weapon"),
                   {"Twin big shoota", "Twin rokkit launcha", "Mega blasta", "Skorcha"}),
        // Beside the weapons, above "Summary": below them it would run off the page.
        radioGroup(entry, QStringLiteral("Entry"), {"Primary", "Secondary"}, 0,
                   QRect(328, 0, 121, 57)),
    };
    decl.points = [=](const EntryState &state) {
        const QStringList ticked = state.ticked(list);
        int price = 30 + lookup(weapons, state.choice(weapon)).points + upgradesWithoutArmourPlates(ticked);
        if (ticked.contains(QLatin1String("Armour plates")))
            price += armourPlatesCharge(price);
        return price;
    };
    decl.row = [=](const EntryState &state) {
        const QString code = primaryOrSecondaryCode(state.choice(entry), QStringLiteral("FA"));
        const QString unit = code == QLatin1String("FA") ? QStringLiteral("Warbuggy/Wartrak")
                                                         : QStringLiteral("- Warbuggy/Wartrak");
        return makeRow(unit, kVehicleProfile,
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
    decl.page = {"Fast Attack", "Warbike Squadron", "Nob"};
    decl.code = QStringLiteral("fa");
    decl.controls = {checkList(list, shortNobWargear()),
                     radioGroup(bike, QStringLiteral("Bike"), {"Warbike", "Assault bike"})};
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
                       modifiedProfile(profile("4", "2", "4", "5", "2", "3", "3", "7", "6+"), ticked,
                                       modifiers),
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
        characterEntry({.prefix = "FATBN", .page = {"Fast Attack", "Trukk Boyz", "Nob"}, .code = "fa",
                        .wargear = nobWargear(), .counters = {kAmmoRunt, kAttackSquig}, .base = 20,
                        .freeItems = {"Slugga", "Choppa", "Shoota"}, .unit = fixedUnit("- Nob"),
                        .profile = profile("4", "2", "4", "4", "2", "3", "3", "7", "6+"),
                        .modifiers = characterModifiers("6", "8", "8", "8")}),
        wartrukkEntry("FATBW", {"Fast Attack", "Trukk Boyz", "Wartrukk"}, "fa"),
        warbuggy(),
        warbikeSquadron(),
        bikeNob(),
    };
}

} // namespace catalogue
