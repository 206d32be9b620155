// Troops: Slugga Boyz, Shoota Boyz, Stikk Bommas, Burna Boyz, Tankbustas and
// Gretchin Mobz, each mob with its leader: a Nob, the Burna Boyz' Mekboy or
// the Gretchins' Slaver.
#include "catalogue/character.h"
#include "catalogue/entries.h"
#include "catalogue/mob.h"
#include "catalogue/wargearlists.h"

namespace catalogue {

namespace {

QStringList page(const char *group, const char *entry)
{
    return {QStringLiteral("Troops"), QLatin1String(group), QLatin1String(entry)};
}

// The Tankbustas' Nob has a list of his own, in his own order, which offers
// ammo runts and attack squigs as items besides the counters.
const QStringList &tankbustaNobWargear()
{
    static const QStringList items{
        "Choppa", "Power claw", "Slugga", "Big shoota", "Shoota/rokkit launcha", "Shoota/skorcha",
        "Rokkit launcha", "Shoota", "'Uge choppa", "Ammo runt", "Attack squig",
        "Big horns/iron gob", "Bionik arm", "Bionik bonce", "Bosspole", "Cybork body",
        "'Eavy armour", "Frag stikkbombz", "Krak stikkbombz", "More dakka", "Blasta", "Shootier",
        "Mega armour", "Mega boosta", "Stikkbomb chucka", "Tankbusta bombz", "Waaagh! banner"};
    return items;
}

struct Leader {
    const char *prefix;
    const char *group;
    const char *caption;         // the leader's page
    const char *unit;            // column 1
    const QStringList &wargear;
    std::vector<CounterKind> counters;
    int base;
    QStringList freeItems;       // what the mob carries anyway
    Profile profile;
    Modifiers modifiers;
};

EntryDecl leader(const Leader &l)
{
    return characterEntry({.prefix = l.prefix, .page = page(l.group, l.caption), .code = "t",
                           .wargear = l.wargear, .counters = l.counters, .base = l.base,
                           .freeItems = l.freeItems, .unit = fixedUnit(l.unit),
                           .profile = l.profile, .modifiers = l.modifiers});
}

} // namespace

std::vector<EntryDecl> troopsEntries()
{
    const Modifiers nob = characterModifiers("6", "8", "8", "8");
    const Modifiers mekboyOrSlaver = characterModifiers("5", "6");
    const std::vector<CounterKind> runtAndSquig{kAmmoRunt, kAttackSquig};

    return {
        mobEntry({.prefix = "TSL", .page = page("Slugga Boyz", "Sluggaboyz"), .code = "T",
                  .models = {9, 30, 16}, .perModel = 9, .unit = " Sluggaboyz", .profile = boyProfile(),
                  .equipment = "Choppa, Slugga", .options = {heavyWeapons("TSL", 3, mobBox(0, 3))}}),
        leader({"TSLN", "Slugga Boyz", "Nob", "- Nob", nobWargear(), runtAndSquig, 20,
                {"Choppa", "Slugga"}, nobProfile(), nob}),

        mobEntry({.prefix = "TSH", .page = page("Shoota Boyz", "Shootaboyz"), .code = "T",
                  .models = {9, 30, 16}, .perModel = 8, .unit = " Shootaboyz", .profile = boyProfile(),
                  .equipment = "Shoota", .options = {heavyWeapons("TSH", 3, mobBox(0, 3))}}),
        leader({"TSHN", "Shoota Boyz", "Nob", "- Nob", nobWargear(), runtAndSquig, 20, {"Shoota"},
                nobProfile(), nob}),

        mobEntry({.prefix = "TSB", .page = page("Stikk Bommas", "Stikk Bommas"), .code = "T",
                  .models = {9, 30, 16}, .perModel = 10, .unit = " Stikk Bommas", .profile = boyProfile(),
                  .equipment = "Slugga, Close combat weapon, Frag & Krak stikkbombz",
                  .options = {tankbustaBombz("TSB", 2, mobBox(1, 1)),
                              heavyWeapons("TSB", 3, mobBox(0, 3))}}),
        leader({"TSBN", "Stikk Bommas", "Nob", "- Nob", nobWargear(), runtAndSquig, 21,
                {"Slugga", "Frag stikkbombz", "Krak stikkbombz"}, nobProfile(), nob}),

        mobEntry({.prefix = "TBB", .page = page("Burna Boyz", "Burna Boyz"), .code = "T",
                  .models = {4, 20, 8}, .perModel = 9, .unit = " Burna Boyz", .profile = boyProfile(),
                  .equipment = "Slugga, Choppa",
                  .options = {stikkbombz("TBB", mobBox(1, 2)),
                              mobCounters("TBB", "Heavy weapons", mobBox(0, 1), 4,
                                          {{"WpnB", "Burna", 6, countedPiece("Burna")}})}}),
        leader({"TBBM", "Burna Boyz", "Mekboy", "- Mekboy", mekboyWargear(),
                {kAmmoRunt, kAttackSquig, kGrotOiler}, 18, {"Slugga", "Choppa"}, boyProfile(),
                mekboyOrSlaver}),

        // A Tankbustas rokkit launcha costs 6, and one of them is written with a capital L.
        mobEntry({.prefix = "TTB", .page = page("Tankbustas", "Tankbustas"), .code = "T",
                  .models = {4, 10, 8}, .perModel = 11, .unit = " Tankbustas", .profile = boyProfile(),
                  .equipment = "Slugga, Close combat weapon, Frag stikkbombz, Tankbusta bombz",
                  .options = {mobCounters("TTB", "Heavy weapons", mobBox(0, 1), 3,
                                          {{"WpnRL", "Rokkit launcha", 6,
                                            countedPiece("Rokkit Launcha", "Rokkit launchas")}})}}),
        leader({"TTBN", "Tankbustas", "Nob", "- Nob", tankbustaNobWargear(), runtAndSquig, 22,
                {"Slugga", "Frag stikkbombz", "Tankbusta bombz"}, nobProfile(), nob}),

        mobEntry({.prefix = "TGM", .page = page("Gretchin Mobz", "Gretchin Mobz"), .code = "T",
                  .models = {9, 30, 16}, .perModel = 3, .unit = " Gretchins",
                  .profile = {"2", "2", "2", "2", "1", "2", "1", "5", "-"},
                  .equipment = "Grot blasta", .options = {}}),
        leader({"TGMS", "Gretchin Mobz", "Slaver", "- Slaver", slaverWargear(),
                {kAmmoRunt, kAttackSquig, kSquighound}, 9, {},
                {"4", "2", "3", "4", "1", "3", "2", "7", "6+"}, mekboyOrSlaver}),
    };
}

} // namespace catalogue
