// Fast Attack.
#include "catalogue/entries.h"

namespace catalogue {

std::vector<EntryDecl> fastAttackEntries()
{
    return {};
}

} // namespace catalogue
