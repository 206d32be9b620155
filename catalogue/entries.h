#pragma once
// Every catalogue entry, by force-organisation category, in page order.

#include "catalogue/entry.h"

#include <vector>

namespace catalogue {

std::vector<EntryDecl> hqEntries();
std::vector<EntryDecl> eliteEntries();
std::vector<EntryDecl> troopsEntries();
std::vector<EntryDecl> fastAttackEntries();
std::vector<EntryDecl> heavySupportEntries();   // Big Gunz, Dreadnought, Killer Kan, Battlewagon
std::vector<EntryDecl> lootasEntries();
std::vector<EntryDecl> lootedVehicleEntries();
std::vector<EntryDecl> specialCharacterEntries();
std::vector<EntryDecl> customEntries();

// All entries; built once, so their addresses stay valid for the whole run.
const std::vector<EntryDecl> &allEntries();
const EntryDecl *findEntry(const QString &prefix);

} // namespace catalogue
