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

EntryDecl characterEntry(const CharacterSpec &spec)
{
    const QString list = spec.prefix + QStringLiteral("List");
    const QString count = spec.prefix + QStringLiteral("Count");
    std::vector<CounterControl> counters;
    for (const CounterKind &kind : spec.counters)
        counters.push_back({spec.prefix + QLatin1String(kind.suffix), QLatin1String(kind.item)});

    EntryDecl decl;
    decl.prefix = spec.prefix;
    decl.page = spec.page;
    decl.code = spec.code;
    decl.controls.push_back(checkList(list, spec.wargear));
    for (const CounterControl &c : counters)
        decl.controls.push_back(counter(c.name, c.item, 0, 3));
    if (spec.models)
        decl.controls.push_back(modelCount(count, spec.models->minimum, spec.models->maximum,
                                           spec.models->start));

    const bool multiplied = spec.models.has_value();
    decl.points = [=, base = spec.base, freeItems = spec.freeItems](const EntryState &state) {
        int price = base;
        for (const QString &item : state.ticked(list))
            if (!freeItems.contains(item))
                price += wargearPoints(item);
        for (const auto &[item, n] : counted(counters, state))
            price += n * wargearPoints(item);
        return multiplied ? price * state.value(count) : price;
    };
    decl.row = [=, unit = spec.unit, profile = spec.profile, modifiers = spec.modifiers,
                bonce = spec.bonceSteps, code = spec.code](const EntryState &state) {
        const QStringList ticked = state.ticked(list);
        return makeRow(unit(state), modifiedProfile(profile, ticked, modifiers, bonce),
                       characterEquipment(ticked, counted(counters, state)), code);
    };
    return decl;
}

} // namespace catalogue
