// Custom entries.
#include "catalogue/entries.h"

namespace catalogue {

std::vector<EntryDecl> customEntries()
{
    return {};
}

} // namespace catalogue
