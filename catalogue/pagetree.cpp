#include "catalogue/pagetree.h"

namespace catalogue {

namespace {

PageNode group(const char *caption, std::initializer_list<const char *> entries)
{
    PageNode node{QString::fromUtf8(caption), {}};
    for (const char *entry : entries)
        node.children.push_back({QString::fromUtf8(entry), {}});
    return node;
}

} // namespace

const std::vector<PageNode> &pageTree()
{
    static const std::vector<PageNode> tree{
        {"HQ",
         {group("Warboss", {"Warboss", "Nob(s)", "Mekboy", "Mad Dok", "Wartrukk"}),
          group("Big Mek", {"Big Mek", "Mekboy", "Wartrukk"}),
          group("Painboss", {"Painboss", "Cyborks", "Wartrukk"})}},
        {"Elite",
         {group("Stormboyz", {"Stormboyz", "Nob"}), group("Kommandos", {"Kommandos", "Nob"}),
          group("'Ard Boyz", {"'Ard Boyz", "Nob"}), group("Skarboyz", {"Skarboyz", "Nob"}),
          group("Flash Gitz", {"Flash Gitz", "Nob"})}},
        {"Troops",
         {group("Slugga Boyz", {"Sluggaboyz", "Nob"}), group("Shoota Boyz", {"Shootaboyz", "Nob"}),
          group("Stikk Bommas", {"Stikk Bommas", "Nob"}), group("Burna Boyz", {"Burna Boyz", "Mekboy"}),
          group("Tankbustas", {"Tankbustas", "Nob"}),
          group("Gretchin Mobz", {"Gretchin Mobz", "Slaver"})}},
        {"Fast Attack",
         {group("Trukk Boyz", {"Trukk Boyz", "Nob", "Wartrukk"}),
          group("Warbuggies/Wartraks", {"Warbuggies/Wartraks"}),
          group("Warbike Squadron", {"Warbike Squadron", "Nob"})}},
        {"Heavy Support",
         {group("Big Gunz Battery", {"Big Gunz Battery", "Slaver", "Mekboy"}),
          group("Lootas", {"Lootas", "Nob"}), group("Ork Dreadnought", {"Ork Dreadnought"}),
          group("Killer Kan", {"Killer Kan"}), group("Battlewagon", {"Battlewagon"}),
          group("Looted Vehicle", {"Rhino", "Razorback", "Predator Annihilator", "Predator Destructor",
                                   "Land Raider", "Chimera", "Hellhound", "Griffon", "Leman Russ",
                                   "Demolisher", "Basilisk"})}},
        {"Special Characters", {}},
        {"Custom", {group("Boarboyz", {"Boarboyz", "Nob"}), group("Weirdboy", {"Weirdboy"})}},
    };
    return tree;
}

} // namespace catalogue
