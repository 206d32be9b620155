// Heavy Support: the Lootas.
#include "catalogue/entries.h"

namespace catalogue {

std::vector<EntryDecl> lootasEntries()
{
    return {};
}

} // namespace catalogue
