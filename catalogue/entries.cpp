/*
 * Joins the seven category lists into one vector, built on the first call, and finds an entry in
 * it by prefix.
 */
#include "catalogue/entries.h"

namespace catalogue {

const std::vector<EntryDecl> &allEntries()
{
    static const std::vector<EntryDecl> entries = [] {
        std::vector<EntryDecl> all;
        // Lootas and looted vehicles are not named here, since heavySupportEntries() already
        // includes them; naming them would enter them twice.
        for (auto category : {hqEntries, eliteEntries, troopsEntries, fastAttackEntries,
                              heavySupportEntries, specialCharacterEntries, customEntries})
            for (EntryDecl &decl : category())
                all.push_back(std::move(decl));
        return all;
    }();
    return entries;
}

const EntryDecl *findEntry(const QString &prefix)
{
    for (const EntryDecl &decl : allEntries())
        if (decl.prefix == prefix)
            return &decl;
    return nullptr;
}

} // namespace catalogue
