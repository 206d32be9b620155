// Elites.
#include "catalogue/entries.h"

namespace catalogue {

std::vector<EntryDecl> eliteEntries()
{
    return {};
}

} // namespace catalogue
