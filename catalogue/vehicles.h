#pragma once
// What the vehicle entries share: the Wartrukk that comes with a commander or
// a mob, and the pricing of "Armour plates".

#include "catalogue/entry.h"

#include <QLatin1String>

namespace catalogue {

// The one upgrade that vehicles do not price through the vehicle table.
inline constexpr QLatin1String kArmourPlates{"Armour plates"};

// The ticked upgrades through the vehicle table, "Armour plates" at a flat
// charge of the vehicle's own (walkers and the Battlewagon).
int upgradePoints(const QStringList &ticked, int armourPlates);

// A light vehicle (Wartrukk, Warbuggy/Wartrak, looted vehicle): `rest` (its
// base and weapons) plus its ticked upgrades through the vehicle table;
// "Armour plates", if ticked, then costs 10 when that price is over 50, else 5.
int lightVehiclePoints(int rest, const QStringList &ticked);

// The Wartrukk: a weapon choice, the upgrade list, the armour plates charge.
EntryDecl wartrukkEntry(const QString &prefix, const QStringList &page, const QString &code,
                        const QString &pasteButton = {});

} // namespace catalogue
