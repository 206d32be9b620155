/*
 * Builds the entry of a mob from a model count and a list of options. An option bundles its boxes
 * with two functions, one giving its price for a number of models and one its piece of the
 * equipment text; the functions below make such bundles for weapons and bombs. The entry lays the
 * boxes out after the mob size, then sums the prices and joins the pieces in option order. Nothing
 * is stored between calls: each function reads the state by control name, so a box and its
 * functions must agree on that name.
 */
#include "catalogue/mob.h"

#include <iterator>

namespace catalogue {

namespace {

// Shared by both bomb boxes, so they look alike whether joined or apart.
const QString kStikkbombz = QStringLiteral(QT_TRANSLATE_NOOP("catalogue", "Stikkbombz"));

struct Weapon {
    const char *item;
    int cost;
};
// The radio button's number indexes this table, so "None" must stay first. The same prices stand
// in heavyWeapons() and have to be changed there as well.
constexpr Weapon kHeavyWeapons[] = {{QT_TRANSLATE_NOOP("catalogue", "None"), 0},
                                    {QT_TRANSLATE_NOOP("catalogue", "Big shoota"), 8},
                                    {QT_TRANSLATE_NOOP("catalogue", "Rokkit launcha"), 5},
                                    {QT_TRANSLATE_NOOP("catalogue", "Burna"), 6}};

// Options priced and written one after the other, as one.
MobOption joined(MobOption first, const MobOption &second)
{
    // Only the controls of the second option's first box are taken over; its caption and place are
    // dropped. Both options need at least one box.
    first.boxes.front().controls.insert(first.boxes.front().controls.end(),
                                        second.boxes.front().controls.begin(),
                                        second.boxes.front().controls.end());
    // The old function is copied into the capture before the new one replaces it. Reading
    // first.points inside the lambda instead would not reach the old price.
    first.points = [a = first.points, b = second.points](const EntryState &state, int models) {
        return a(state, models) + b(state, models);
    };
    first.piece = [a = first.piece, b = second.piece](const EntryState &state) {
        return a(state) + b(state);
    };
    return first;
}

} // namespace

// The functions capture copies of what they need, so the entry doesn't depend on mob staying
// alive.
EntryDecl mobEntry(const MobDecl &mob)
{
    const QString count = mob.prefix + QStringLiteral("Count");

    EntryDecl decl;
    decl.prefix = mob.prefix;
    decl.page = mob.page;
    decl.code = mob.code;
    decl.boxes.push_back(mobsize(count, mob.models.minimum, mob.models.maximum, mob.models.start));
    for (const MobOption &option : mob.options)
        decl.boxes.insert(decl.boxes.end(), option.boxes.begin(), option.boxes.end());

    // The model count is read once and handed to the options, which needn't know the name of its
    // control. At 9 points a model, ten models with frag bombz cost 90 + 10 = 100.
    decl.points = [count, perModel = mob.perModel, options = mob.options](const EntryState &state) {
        const int models = state.value(count);
        int price = perModel * models;
        for (const MobOption &option : options)
            price += option.points(state, models);
        return price;
    };
    // The unit's text follows the count directly, so it must bring its own leading space.
    decl.row = [count, unit = mob.unit, profile = mob.profile, base = mob.equipment,
                options = mob.options, code = mob.code](const EntryState &state) {
        QString equipment = base;
        for (const MobOption &option : options)
            equipment += option.piece(state);
        return makeRow(state.valueText(count) + unit, profile, equipment, code);
    };
    return decl;
}

// The maximum holds for each counter on its own, not for their sum.
MobOption mobCounters(const QString &prefix, const QString &caption, QRect place, int maximum,
                      const std::vector<MobCounter> &counters)
{
    std::vector<ControlDecl> controls;
    for (const MobCounter &c : counters)
        controls.push_back(counter(prefix + c.suffix, c.caption, 0, maximum));
    MobOption option;
    option.boxes = {box(caption, place, controls)};
    // Priced by the item, so the model count is ignored: two at 8 and one at 6 make 22 in a mob of
    // any size.
    option.points = [prefix, counters](const EntryState &state, int) {
        int price = 0;
        for (const MobCounter &c : counters)
            price += c.cost * state.value(prefix + c.suffix);
        return price;
    };
    // Pieces are asked for at zero too, so a counter's piece function must itself return nothing
    // then.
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

// Gives ", 3 " and the item for three, with no plural made, and nothing for zero. The count is
// filled in first, so a "%1" within the item would be left alone.
std::function<QString(int)> jobPiece(const QString &item)
{
    return [item](int count) {
        return count > 0 ? QStringLiteral(", %1 %2").arg(count).arg(item) : QString();
    };
}

MobOption heavyWeapons(const QString &prefix, int maximum, QRect place)
{
    return mobCounters(prefix, QT_TRANSLATE_NOOP("catalogue", "Heavy weapons"), place, maximum,
                       {{"WpnBS", QT_TRANSLATE_NOOP("catalogue", "Big shoota"), 8,
                         countedPiece("Big shoota")},
                        {"WpnRL", QT_TRANSLATE_NOOP("catalogue", "Rokkit launcha"), 5,
                         countedPiece("Rokkit launcha")},
                        {"WpnB", QT_TRANSLATE_NOOP("catalogue", "Burna"), 6, countedPiece("Burna")}});
}

// Frag costs 1 and krak 2 for every model, so both cost ten models 30. A tankbusta price of 0
// leaves that check box out.
MobOption stikkbombz(const QString &prefix, QRect place, int tankbustaPerModel)
{
    const QString frag = prefix + QStringLiteral("Frag");
    const QString krak = prefix + QStringLiteral("Krak");
    MobOption option;
    option.boxes = {box(kStikkbombz, place,
                        {checkBox(frag, QT_TRANSLATE_NOOP("catalogue", "Frag")),
                         checkBox(krak, QT_TRANSLATE_NOOP("catalogue", "Krak"))})};
    option.points = [frag, krak](const EntryState &state, int models) {
        return ((state.checked(frag) ? 1 : 0) + (state.checked(krak) ? 2 : 0)) * models;
    };
    option.piece = [frag, krak](const EntryState &state) {
        return stikkbombzPiece(state.checked(frag), state.checked(krak));
    };
    return tankbustaPerModel > 0 ? joined(option, tankbustaBombz(prefix, tankbustaPerModel, place)) : option;
}

// The place counts only when this stands alone; joined to the other bombz, it uses their box.
MobOption tankbustaBombz(const QString &prefix, int perModel, QRect place)
{
    const QString name = prefix + QStringLiteral("Tankbusta");
    MobOption option;
    option.boxes = {box(kStikkbombz, place, {checkBox(name, QT_TRANSLATE_NOOP("catalogue", "Tankbusta"))})};
    option.points = [name, perModel](const EntryState &state, int models) {
        return state.checked(name) ? perModel * models : 0;
    };
    option.piece = [name](const EntryState &state) {
        return state.checked(name) ? QStringLiteral(", Tankbusta bombz") : QString();
    };
    return option;
}

MobOption heavyWeaponChoice(const QString &name, QRect place)
{
    MobOption option;
    option.boxes = {radioGroup(name, QT_TRANSLATE_NOOP("catalogue", "Heavy weapon"),
                               itemsOf(kHeavyWeapons, &Weapon::item), place)};
    // A number outside the table costs nothing.
    option.points = [name](const EntryState &state, int) {
        const int chosen = state.value(name);
        return chosen >= 0 && chosen < int(std::size(kHeavyWeapons)) ? kHeavyWeapons[chosen].cost : 0;
    };
    // Works from the choice's text, not its number; no choice and "None" both write nothing.
    option.piece = [name](const EntryState &state) {
        const QString weapon = state.choice(name);
        return weapon.isEmpty() || weapon == QLatin1String("None") ? QString()
                                                                     : QStringLiteral(", ") + weapon;
    };
    return option;
}

} // namespace catalogue
