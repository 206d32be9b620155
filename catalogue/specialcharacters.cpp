// The named characters.
#include "catalogue/entries.h"

namespace catalogue {

std::vector<EntryDecl> specialCharacterEntries()
{
    return {};
}

} // namespace catalogue
