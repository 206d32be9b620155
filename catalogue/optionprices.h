#pragma once
// What each option of an entry would change in its price right now, found by
// running the entry's own points rule with and without it: a per-model or
// per-count price, or a rule that makes an item cheaper with another, is
// always right, and the figure follows the other options as they change.

#include "catalogue/entry.h"

#include <optional>
#include <vector>

namespace catalogue {

// For each item of a check list: the price with it ticked less the price
// without it. For each choice of a radio group or drop-down: the price with
// it chosen less the price now. For a check box: ticked less not ticked, one
// figure. Empty for other kinds, and for an entry without a points rule.
std::vector<int> optionPriceChanges(const EntryDecl &entry, const EntryState &state, const ControlDecl &control);

// For a counter or model count: what one more would change; none at its
// maximum, for other kinds and for an entry without a points rule.
std::optional<int> oneMorePriceChange(const EntryDecl &entry, const EntryState &state,
                                      const ControlDecl &control);

// "+25", "−5" (a minus sign), or nothing for 0.
QString priceChangeText(int change);
// "Power claw: +25 points", or nothing for 0.
QString priceChangeDescription(const QString &option, int change);

} // namespace catalogue
