/*
 * Prices an option by running the entry's points rule on altered copies of the state and
 * subtracting the results. Each copy goes through settled() before it is priced, so a change that
 * narrows another control's range is charged with that control already pulled back. The caller's
 * state is never changed. The two text functions then turn a difference into what the user reads.
 */
#include "catalogue/optionprices.h"

#include <algorithm>

namespace catalogue {

namespace {

// The state with each range that follows the options applied, as the page
// applies them before it prices a change.
EntryState settled(const EntryDecl &entry, EntryState state)
{
    // The ranges are worked out once, from the state as it was passed in, and are not recomputed
    // as values are clamped. With a new maximum of 2, a counter standing at 3 is priced as 2.
    // std::clamp needs minimum <= maximum in each range.
    if (entry.ranges)
        for (const ControlRange &range : entry.ranges(state))
            state.set(range.name, std::clamp(state.value(range.name), range.minimum, range.maximum));
    return state;
}

// `state` with the check list `list` ticking exactly `items`.
EntryState withTicked(const EntryDecl &entry, const EntryState &state, const QString &list, const QStringList &items)
{
    // Copies control by control onto a starting state, replacing only the ticks of `list`. A value
    // held under a name that no box declares is not carried over.
    EntryState out = EntryState::initial(entry);
    for (const BoxDecl &box : entry.boxes)
        for (const ControlDecl &c : box.controls) {
            if (c.kind == ControlKind::CheckList)
                out.tick(c.name, c.name == list ? items : state.ticked(c.name));
            else
                out.set(c.name, state.value(c.name));
        }
    return out;
}

int priceOf(const EntryDecl &entry, const EntryState &state)
{
    return entry.points(settled(entry, state));
}

int withValue(const EntryDecl &entry, EntryState state, const QString &name, int value)
{
    state.set(name, value);
    return priceOf(entry, state);
}

} // namespace

std::vector<int> optionPriceChanges(const EntryDecl &entry, const EntryState &state, const ControlDecl &control)
{
    std::vector<int> changes;
    if (!entry.points)
        return changes;
    switch (control.kind) {
    case ControlKind::CheckList: {
        const QStringList ticked = state.ticked(control.name);
        for (const QString &item : control.items) {
            // Taking the item out first gives the same figure whether or not it is ticked now.
            // With A and B ticked, B is priced as A+B less A, and an unticked C as A+B+C less A+B.
            QStringList without = ticked;
            without.removeAll(item);
            const int with = priceOf(entry, withTicked(entry, state, control.name, without + QStringList{item}));
            changes.push_back(with - priceOf(entry, withTicked(entry, state, control.name, without)));
        }
        break;
    }
    case ControlKind::RadioGroup:
    case ControlKind::DropDown: {
        // The place of a choice is its value. If the choices add 0, 8, 5 and 6 and the second is
        // chosen now, the changes are -8, 0, -3 and -2.
        const int now = priceOf(entry, state);
        for (int i = 0; i < control.items.size(); ++i)
            changes.push_back(withValue(entry, state, control.name, i) - now);
        break;
    }
    case ControlKind::CheckBox:
        changes.push_back(withValue(entry, state, control.name, 1) - withValue(entry, state, control.name, 0));
        break;
    // These kinds give an empty list; counters and model counts are handled by oneMorePriceChange
    // instead.
    case ControlKind::Counter:
    case ControlKind::ModelCount:
    case ControlKind::TrackBar:
    case ControlKind::PageSet:
        break;
    }
    return changes;
}

std::optional<int> oneMorePriceChange(const EntryDecl &entry, const EntryState &state, const ControlDecl &control)
{
    if (!entry.points || (control.kind != ControlKind::Counter && control.kind != ControlKind::ModelCount))
        return std::nullopt;
    // A range that follows the other options takes precedence over the declared maximum.
    int maximum = control.maximum;
    if (entry.ranges)
        for (const ControlRange &range : entry.ranges(state))
            if (range.name == control.name)
                maximum = range.maximum;
    const int value = state.value(control.name);
    if (value >= maximum)
        return std::nullopt;
    // Both sides are settled separately, so one more model may also move the limits of other
    // controls, and that effect is part of the difference.
    return withValue(entry, state, control.name, value + 1) - withValue(entry, state, control.name, value);
}

QString priceChangeText(int change)
{
    if (change == 0)
        return {};
    // The number is negated before it is written, so that -5 gets the typographic minus alone and
    // no second hyphen from QString::number.
    return change > 0 ? u'+' + QString::number(change) : QChar(0x2212) + QString::number(-change);
}

QString priceChangeDescription(const QString &option, int change)
{
    if (change == 0)
        return {};
    return QCoreApplication::translate("catalogue", "%1: %2 points").arg(option, priceChangeText(change));
}

} // namespace catalogue
