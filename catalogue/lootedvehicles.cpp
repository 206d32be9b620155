// Heavy Support: the looted vehicles.
#include "catalogue/entries.h"

namespace catalogue {

std::vector<EntryDecl> lootedVehicleEntries()
{
    return {};
}

} // namespace catalogue
