// Troops.
#include "catalogue/entries.h"

namespace catalogue {

std::vector<EntryDecl> troopsEntries()
{
    return {};
}

} // namespace catalogue
