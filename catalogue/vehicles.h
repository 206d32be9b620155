#pragma once
// Vehicle entries shared by several pages.

#include "catalogue/entry.h"

namespace catalogue {

// The Wartrukk that comes with a commander or a mob: a weapon choice, the
// upgrade list, and the armour plates charge.
EntryDecl wartrukkEntry(const QString &prefix, const QStringList &page, const QString &code,
                        const QString &pasteButton = {});

// Sum of the ticked upgrades through the vehicle table, "Armour plates" left out.
int upgradesWithoutArmourPlates(const QStringList &ticked);

} // namespace catalogue
