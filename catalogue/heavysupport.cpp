// Heavy Support: Big Gunz, Dreadnought, Killer Kan, Battlewagon.
#include "catalogue/entries.h"

namespace catalogue {

std::vector<EntryDecl> heavySupportEntries()
{
    return {};
}

} // namespace catalogue
