/*
 * Turns a character's declaration into an entry: the boxes to show, and two closures that work out
 * points and row from the entry's state. Control names built from the prefix join the two halves,
 * since the closures read the state under the same names the boxes were given.
 */
#include "catalogue/character.h"

#include "catalogue/costtables.h"

namespace catalogue {

namespace {

struct CounterControl {
    QString name;
    QString item;
};

std::vector<Counted> counted(const std::vector<CounterControl> &counters, const EntryState &state)
{
    std::vector<Counted> result;
    for (const CounterControl &c : counters)
        result.emplace_back(c.item, state.value(c.name));
    return result;
}

} // namespace

std::function<QString(const EntryState &)> fixedUnit(const QString &text)
{
    return [text](const EntryState &) { return text; };
}

EntryDecl characterEntry(const CharacterDecl &character)
{
    const QString list = character.prefix + QStringLiteral("List");
    const QString count = character.prefix + QStringLiteral("Count");
    std::vector<CounterControl> counters;
    std::vector<ControlDecl> counterControls;
    for (const CounterKind &kind : character.counters) {
        counters.push_back({character.prefix + QLatin1String(kind.suffix), QLatin1String(kind.item)});
        // Reads back the pair pushed just above, so the push must come first.
        counterControls.push_back(counter(counters.back().name, counters.back().item, 0, 3));
    }

    EntryDecl decl;
    decl.prefix = character.prefix;
    decl.page = character.page;
    decl.code = character.code;
    decl.boxes.push_back(listBox(checkList(list, character.wargear)));
    if (!counters.empty())
        decl.boxes.push_back(specialEquipment(counterControls));
    if (character.models)
        decl.boxes.push_back(mobsize(count, character.models->minimum, character.models->maximum,
                                     character.models->start));

    const bool multiplied = character.models.has_value();
    // Captured by value, because the closure outlives this call and its locals. With base 37, a
    // free Slugga, a Power claw (25) and two ammo runts (2 * 4), the price is 70; a model count of
    // 3 makes it 210.
    decl.points = [=, base = character.base, freeItems = character.freeItems](const EntryState &state) {
        int price = base;
        for (const QString &item : state.ticked(list))
            if (!freeItems.contains(item))
                price += wargearPoints(item);
        for (const auto &[item, n] : counted(counters, state))
            price += n * wargearPoints(item);
        return multiplied ? price * state.value(count) : price;
    };
    decl.row = [=, unit = character.unit, profile = character.profile, modifiers = character.modifiers,
                bonce = character.bonceSteps, code = character.code](const EntryState &state) {
        // The whole ticked list goes on, free items included, so an unpriced item still reaches
        // the profile and equipment.
        const QStringList ticked = state.ticked(list);
        return makeRow(unit(state), modifiedProfile(profile, ticked, modifiers, bonce),
                       characterEquipment(ticked, counted(counters, state)), code);
    };
    return decl;
}

} // namespace catalogue
