#pragma once
// Character entries (commanders, squad leaders, upgrade characters): a wargear
// check list, counters of extra models priced through the wargear table, maybe
// a model count, and a profile changed by the ticked wargear.

#include "catalogue/rules.h"

#include <functional>

namespace catalogue {

// A counter of a character: the control's name suffix and the item it counts.
struct CounterKind {
    const char *suffix;
    const char *item;  // also the counter's label
};
inline constexpr CounterKind kAmmoRunt{"AmmoRunt", QT_TRANSLATE_NOOP("catalogue", "Ammo runt")};
inline constexpr CounterKind kAttackSquig{"AttackSquig", QT_TRANSLATE_NOOP("catalogue", "Attack squig")};
inline constexpr CounterKind kGrotOiler{"Oiler", QT_TRANSLATE_NOOP("catalogue", "Grot oiler")};
inline constexpr CounterKind kGrotOrderly{"Orderly", QT_TRANSLATE_NOOP("catalogue", "Grot orderly")};
inline constexpr CounterKind kSquighound{"Squighound", QT_TRANSLATE_NOOP("catalogue", "Squighound")};

struct ModelCountRange {
    int minimum = 0;
    int maximum = 0;
    int start = 0;
};

struct CharacterDecl {
    QString prefix;
    QStringList page;
    QString code;
    QStringList wargear;               // the check list's items, in order
    std::vector<CounterKind> counters; // in order; each 0 to 3
    int base = 0;                      // points before wargear
    QStringList freeItems = {};        // ticked but not priced
    std::optional<ModelCountRange> models = std::nullopt;  // multiplies the whole price
    std::function<QString(const EntryState &)> unit;  // column 1
    Profile profile;                   // before modifiers
    Modifiers modifiers;
    SaveSteps bonceSteps = standardBonceSteps();
};

EntryDecl characterEntry(const CharacterDecl &character);

// Column 1 that never changes.
std::function<QString(const EntryState &)> fixedUnit(const QString &text);

} // namespace catalogue
