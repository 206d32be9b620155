#include "catalogue/mob.h"

#include <iterator>

namespace catalogue {

namespace {

const QString kStikkbombz = QStringLiteral("Stikkbombz");

// The box's place rides on its first control.
void placeBox(std::vector<ControlDecl> &controls, QRect geometry)
{
    if (!controls.empty())
        controls.front().geometry = geometry;
}

} // namespace

EntryDecl mobEntry(const MobSpec &spec)
{
    const QString count = spec.prefix + QStringLiteral("Count");

    EntryDecl decl;
    decl.prefix = spec.prefix;
    decl.page = spec.page;
    decl.code = spec.code;
    decl.controls.push_back(modelCount(count, spec.models.minimum, spec.models.maximum,
                                       spec.models.start));
    for (const MobOption &option : spec.options)
        decl.controls.insert(decl.controls.end(), option.controls.begin(), option.controls.end());

    decl.points = [count, perModel = spec.perModel, options = spec.options](const EntryState &state) {
        const int models = state.value(count);
        int price = perModel * models;
        for (const MobOption &option : options)
            price += option.points(state, models);
        return price;
    };
    decl.row = [count, unit = spec.unit, profile = spec.profile, base = spec.equipment,
                options = spec.options, code = spec.code](const EntryState &state) {
        QString equipment = base;
        for (const MobOption &option : options)
            equipment += option.piece(state);
        return makeRow(state.valueText(count) + unit, profile, equipment, code);
    };
    return decl;
}

QRect mobBox(int column, int lines)
{
    return QRect(8 + 144 * column, 0, 137, 21 + 24 * lines);
}

MobOption mobCounters(const QString &prefix, const QString &box, QRect geometry, int maximum,
                      const std::vector<MobCounter> &counters)
{
    MobOption option;
    for (const MobCounter &c : counters)
        option.controls.push_back(counter(prefix + c.suffix, c.caption, 0, maximum, 0, box));
    placeBox(option.controls, geometry);
    option.points = [prefix, counters](const EntryState &state, int) {
        int price = 0;
        for (const MobCounter &c : counters)
            price += c.cost * state.value(prefix + c.suffix);
        return price;
    };
    option.piece = [prefix, counters](const EntryState &state) {
        QString text;
        for (const MobCounter &c : counters)
            text += c.piece(state.value(prefix + c.suffix));
        return text;
    };
    return option;
}

std::function<QString(int)> countedPiece(const QString &item, const QString &plural)
{
    return [item, plural](int count) { return mobPiece(item, count, plural); };
}

std::function<QString(int)> jobPiece(const QString &item)
{
    return [item](int count) {
        return count > 0 ? QStringLiteral(", %1 %2").arg(count).arg(item) : QString();
    };
}

MobOption heavyWeapons(const QString &prefix, int maximum, QRect geometry)
{
    return mobCounters(prefix, QStringLiteral("Heavy weapons"), geometry, maximum,
                       {{"WpnBS", "Big shoota", 8, countedPiece("Big shoota")},
                        {"WpnRL", "Rokkit launcha", 5, countedPiece("Rokkit launcha")},
                        {"WpnB", "Burna", 6, countedPiece("Burna")}});
}

MobOption stikkbombz(const QString &prefix, QRect geometry)
{
    const QString frag = prefix + QStringLiteral("Frag");
    const QString krak = prefix + QStringLiteral("Krak");
    MobOption option;
    option.controls = {checkBox(frag, QStringLiteral("Frag"), kStikkbombz),
                       checkBox(krak, QStringLiteral("Krak"), kStikkbombz)};
    placeBox(option.controls, geometry);
    option.points = [frag, krak](const EntryState &state, int models) {
        return ((state.checked(frag) ? 1 : 0) + (state.checked(krak) ? 2 : 0)) * models;
    };
    option.piece = [frag, krak](const EntryState &state) {
        return stikkbombzPiece(state.checked(frag), state.checked(krak));
    };
    return option;
}

MobOption tankbustaBombz(const QString &prefix, int perModel, QRect geometry)
{
    const QString name = prefix + QStringLiteral("Tankbusta");
    MobOption option;
    option.controls = {checkBox(name, QStringLiteral("Tankbusta"), kStikkbombz)};
    placeBox(option.controls, geometry);
    option.points = [name, perModel](const EntryState &state, int models) {
        return state.checked(name) ? perModel * models : 0;
    };
    option.piece = [name](const EntryState &state) {
        return state.checked(name) ? QStringLiteral(", Tankbusta bombz") : QString();
    };
    return option;
}

MobOption heavyWeaponChoice(const QString &name, QRect geometry)
{
    struct Weapon {
        const char *item;
        int cost;
    };
    static constexpr Weapon weapons[] = {{"None", 0}, {"Big shoota", 8}, {"Rokkit launcha", 5}, {"Burna", 6}};
    QStringList items;
    for (const Weapon &w : weapons)
        items << QLatin1String(w.item);

    MobOption option;
    option.controls = {radioGroup(name, QStringLiteral("Heavy weapon"), items, 0, geometry)};
    option.points = [name](const EntryState &state, int) {
        const int chosen = state.value(name);
        return chosen >= 0 && chosen < int(std::size(weapons)) ? weapons[chosen].cost : 0;
    };
    option.piece = [name](const EntryState &state) {
        const QString weapon = state.choice(name);
        return weapon.isEmpty() || weapon == QLatin1String("None") ? QString()
                                                                     : QStringLiteral(", ") + weapon;
    };
    return option;
}

} // namespace catalogue
