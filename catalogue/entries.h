#pragma once
// Every catalogue entry, by force-organisation category, in page order.

#include "catalogue/entry.h"

#include <vector>

namespace catalogue {

std::vector<EntryDecl> hqEntries();

// All entries; built once, so their addresses stay valid for the whole run.
const std::vector<EntryDecl> &allEntries();
const EntryDecl *findEntry(const QString &prefix);

} // namespace catalogue
