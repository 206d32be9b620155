#include "catalogue/wargearlists.h"

namespace catalogue {

const QStringList &nobWargear()
{
    static const QStringList items{
        "Close combat weapon", "Choppa", "'Uge choppa", "Power claw", "Slugga", "Shoota",
        "Shoota/rokkit launcha", "Shoota/skorcha", "Big shoota", "Rokkit launcha", "More dakka",
        "Blasta", "Shootier", "Frag stikkbombz", "Krak stikkbombz", "Tankbusta bombz",
        "'Eavy armour", "Mega armour", "Mega boosta", "Stikkbomb chucka", "Big horns/iron gob",
        "Bionik arm", "Bionik bonce", "Cybork body", "Bosspole", "Waaagh! banner"};
    return items;
}

const QStringList &mekboyWargear()
{
    static const QStringList items{
        "Close combat weapon", "Choppa", "'Uge choppa", "Power claw", "Slugga", "Shoota",
        "Shoota/rokkit launcha", "Shoota/skorcha", "Big shoota", "Rokkit launcha", "Burna",
        "Kustom mega-blasta", "More dakka", "Blasta", "Shootier", "Frag stikkbombz",
        "Krak stikkbombz", "Tankbusta bombz", "Super stikkbombz", "'Eavy armour",
        "Kustom force field", "Mekboy's tools", "Bionik arm", "Bionik bonce", "Cybork body",
        "Waaagh! banner"};
    return items;
}

const QStringList &dokWargear()
{
    static const QStringList items{
        "Close combat weapon", "Choppa", "'Uge choppa", "Power claw", "'Urty syringe", "Slugga",
        "Shoota", "Shoota/rokkit launcha", "Shoota/skorcha", "Big shoota", "Rokkit launcha",
        "More dakka", "Blasta", "Shootier", "Frag stikkbombz", "Krak stikkbombz",
        "Tankbusta bombz", "'Eavy armour", "Dok's tools", "Bionik arm", "Bionik bonce",
        "Cybork body", "Waaagh! banner"};
    return items;
}

const QStringList &bigMekWargear()
{
    static const QStringList items{
        "Close combat weapon", "Choppa", "'Uge choppa", "Power claw", "Slugga", "Shoota",
        "Shoota/rokkit launcha", "Shoota/skorcha", "Big shoota", "Rokkit launcha", "Burna",
        "Kustom mega-blasta", "More dakka", "Blasta", "Shootier", "Frag stikkbombz",
        "Krak stikkbombz", "Tankbusta bombz", "Super stikkbombz", "'Eavy armour", "Mega armour",
        "Mega boosta", "Stikkbomb chucka", "Kustom force field", "Mekboy's tools",
        "Big horns/iron gob", "Bionik arm", "Bionik bonce", "Cybork body", "Bosspole",
        "Waaagh! banner"};
    return items;
}

const QStringList &shortNobWargear()
{
    static const QStringList items = [] {
        QStringList list = nobWargear();
        for (const char *missing : {"Mega armour", "Mega boosta", "Stikkbomb chucka"})
            list.removeOne(QLatin1String(missing));
        return list;
    }();
    return items;
}

const QStringList &slaverWargear()
{
    static const QStringList items{
        "Close combat weapon", "Choppa", "'Uge choppa", "Power claw", "Grabba stik", "Slugga",
        "Shoota", "Shoota/rokkit launcha", "Shoota/skorcha", "Big shoota", "Rokkit launcha",
        "More dakka", "Blasta", "Shootier", "Frag stikkbombz", "Krak stikkbombz",
        "Tankbusta bombz", "'Eavy armour", "Bionik arm", "Bionik bonce", "Cybork body",
        "Waaagh! banner"};
    return items;
}

const QStringList &trukkUpgrades()
{
    static const QStringList items{"Armour plates", "Big grabber", "Boarding plank", "Grot riggers",
                                   "Bolt-on big shoota", "Red paint job", "Reinforced ram",
                                   "Searchlight", "Stikkbomb chucka", "Turbo boosta",
                                   "Wrecker ball"};
    return items;
}

const QStringList &wagonUpgrades()
{
    static const QStringList items{"Armour plates", "Big grabber", "Boarding plank", "Grot riggers",
                                   "Red paint job", "Reinforced ram", "Searchlight",
                                   "Spikes 'n blades", "Stikkbomb chucka", "Turbo boosta",
                                   "Wrecker ball"};
    return items;
}

} // namespace catalogue
