#pragma once
// Every catalogue entry, by force-organisation category, in the order of the
// pages they stand on.

#include "catalogue/entry.h"

#include <vector>

namespace catalogue {

std::vector<EntryDecl> hqEntries();
std::vector<EntryDecl> eliteEntries();
std::vector<EntryDecl> troopsEntries();
std::vector<EntryDecl> fastAttackEntries();
std::vector<EntryDecl> heavySupportEntries();   // the whole page, the next two included
std::vector<EntryDecl> lootasEntries();
std::vector<EntryDecl> lootedVehicleEntries();
std::vector<EntryDecl> specialCharacterEntries();
std::vector<EntryDecl> customEntries();

// All entries; built once, so their addresses stay valid for the whole run.
const std::vector<EntryDecl> &allEntries();
const EntryDecl *findEntry(const QString &prefix);

} // namespace catalogue
