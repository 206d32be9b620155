// Troops: Slugga Boyz, Shoota Boyz, Stikk Bommas, Burna Boyz, Tankbustas and
// Gretchin Mobz, each mob with its leader: a Nob, the Burna Boyz' Mekboy or
// the Gretchins' Slaver.
#include "catalogue/character.h"
#include "catalogue/entries.h"
#include "catalogue/mob.h"
#include "catalogue/wargearlists.h"

namespace catalogue {

namespace {

// The captions of the pages the Troops entries stand on.
namespace pages {
// QT_TRANSLATE_NOOP only marks a text for Qt's translation tools and leaves it unchanged, so these
// constants hold the untranslated source text. Qt looks a translation up by context and source
// text together, so rewording a caption here also cuts it off from its existing translation.
constexpr const char *troops = QT_TRANSLATE_NOOP("catalogue", "Troops");
constexpr const char *sluggaBoyz = QT_TRANSLATE_NOOP("catalogue", "Slugga Boyz");
constexpr const char *shootaBoyz = QT_TRANSLATE_NOOP("catalogue", "Shoota Boyz");
constexpr const char *stikkBommas = QT_TRANSLATE_NOOP("catalogue", "Stikk Bommas");
constexpr const char *burnaBoyz = QT_TRANSLATE_NOOP("catalogue", "Burna Boyz");
constexpr const char *tankbustas = QT_TRANSLATE_NOOP("catalogue", "Tankbustas");
constexpr const char *gretchinMobz = QT_TRANSLATE_NOOP("catalogue", "Gretchin Mobz");
// The group caption "Slugga Boyz" and the mob's own caption "Sluggaboyz" are different texts, and
// their constants differ only in one capital letter. Mixing them up still compiles and puts the
// entry on another page. The same holds for the Shoota pair; the other four mobs use one caption
// for both levels.
constexpr const char *sluggaboyz = QT_TRANSLATE_NOOP("catalogue", "Sluggaboyz");
constexpr const char *shootaboyz = QT_TRANSLATE_NOOP("catalogue", "Shootaboyz");
constexpr const char *nob = QT_TRANSLATE_NOOP("catalogue", "Nob");
constexpr const char *mekboy = QT_TRANSLATE_NOOP("catalogue", "Mekboy");
constexpr const char *slaver = QT_TRANSLATE_NOOP("catalogue", "Slaver");
} // namespace pages

// Builds the path from the outermost caption inwards: page(pages::sluggaBoyz, pages::nob) gives
// "Troops", "Slugga Boyz", "Nob". Where a mob shares its group's caption, the text simply stands
// twice, as in "Troops", "Stikk Bommas", "Stikk Bommas".
QStringList page(const char *group, const char *entry)
{
    return {QLatin1String(pages::troops), QLatin1String(group), QLatin1String(entry)};
}

// The Tankbustas' Nob has a list of his own, in his own order, which offers
// ammo runts and attack squigs as items besides the counters.
const QStringList &tankbustaNobWargear()
{
    // Holds 27 items: the 26 of nobWargear() without "Close combat weapon", plus the ammo runt and
    // the attack squig. It is written out because the order differs too, so a change to
    // nobWargear() does not reach it.
    static const QStringList items{
        QT_TRANSLATE_NOOP("catalogue", "Choppa"),
        QT_TRANSLATE_NOOP("catalogue", "Power claw"),
        QT_TRANSLATE_NOOP("catalogue", "Slugga"),
        QT_TRANSLATE_NOOP("catalogue", "Big shoota"),
        QT_TRANSLATE_NOOP("catalogue", "Shoota/rokkit launcha"),
        QT_TRANSLATE_NOOP("catalogue", "Shoota/skorcha"),
        QT_TRANSLATE_NOOP("catalogue", "Rokkit launcha"),
        QT_TRANSLATE_NOOP("catalogue", "Shoota"),
        QT_TRANSLATE_NOOP("catalogue", "'Uge choppa"),
        QT_TRANSLATE_NOOP("catalogue", "Ammo runt"),
        QT_TRANSLATE_NOOP("catalogue", "Attack squig"),
        QT_TRANSLATE_NOOP("catalogue", "Big horns/iron gob"),
        QT_TRANSLATE_NOOP("catalogue", "Bionik arm"),
        QT_TRANSLATE_NOOP("catalogue", "Bionik bonce"),
        QT_TRANSLATE_NOOP("catalogue", "Bosspole"),
        QT_TRANSLATE_NOOP("catalogue", "Cybork body"),
        QT_TRANSLATE_NOOP("catalogue", "'Eavy armour"),
        QT_TRANSLATE_NOOP("catalogue", "Frag stikkbombz"),
        QT_TRANSLATE_NOOP("catalogue", "Krak stikkbombz"),
        QT_TRANSLATE_NOOP("catalogue", "More dakka"),
        QT_TRANSLATE_NOOP("catalogue", "Blasta"),
        QT_TRANSLATE_NOOP("catalogue", "Shootier"),
        QT_TRANSLATE_NOOP("catalogue", "Mega armour"),
        QT_TRANSLATE_NOOP("catalogue", "Mega boosta"),
        QT_TRANSLATE_NOOP("catalogue", "Stikkbomb chucka"),
        QT_TRANSLATE_NOOP("catalogue", "Tankbusta bombz"),
        QT_TRANSLATE_NOOP("catalogue", "Waaagh! banner")};
    return items;
}

// The table below fills this struct by position, without field names. The first four fields have
// the same type, so the compiler does not notice when two of them are swapped, and a new field in
// the middle shifts every value after it.
struct Leader {
    const char *prefix;
    const char *group;
    const char *caption;         // the leader's page
    const char *unit;            // column 1
    // Only a reference is kept. The lists passed in are function-local statics that live until the
    // program ends; a list with a shorter life would leave this dangling.
    const QStringList &wargear;
    std::vector<CounterKind> counters;
    int base;
    // Every name given in the table below is spelled exactly as in that leader's wargear list. The
    // Slaver has none.
    QStringList freeItems;       // what the mob carries anyway
    Profile profile;
    Modifiers modifiers;
};

// Turns the short positional form into the named fields of characterEntry(), so that what the
// leaders have in common is written once: the Troops page, the code and the fixed unit.
EntryDecl leader(const Leader &l)
{
    // Leaders carry the code "t" in lower case, while the mobs in troopsEntries() carry "T".
    return characterEntry({.prefix = l.prefix, .page = page(l.group, l.caption), .code = "t",
                           .wargear = l.wargear, .counters = l.counters, .base = l.base,
                           .freeItems = l.freeItems, .unit = fixedUnit(l.unit),
                           .profile = l.profile, .modifiers = l.modifiers});
}

} // namespace

// Returns twelve entries, built afresh on each call: six mobs, each directly followed by its
// leader. A leader's prefix is the mob's prefix plus one letter, as in "TSL" and "TSLN" or "TBB"
// and "TBBM". The options of a mob are given its prefix once more, so a renamed mob needs the
// change in each of those places.
std::vector<EntryDecl> troopsEntries()
{
    // This local holds the modifiers that the four Nobs share. The caption of the same name is
    // reached as pages::nob, so dropping the qualifier would pick the wrong one.
    const Modifiers nob = characterModifiers("6", "8", "8", "8");
    const Modifiers mekboyOrSlaver = characterModifiers("5", "6");
    // Shared by the four Nobs. The Mekboy and the Slaver each add a third counter, so their lists
    // are spelled out in the table.
    const std::vector<CounterKind> runtAndSquig{kAmmoRunt, kAttackSquig};

    return {
        mobEntry({.prefix = "TSL", .page = page(pages::sluggaBoyz, pages::sluggaboyz), .code = "T",
                  .models = {9, 30, 16}, .perModel = 9, .unit = " Sluggaboyz", .profile = boyProfile(),
                  .equipment = "Choppa, Slugga", .options = {heavyWeapons("TSL", 3, mobBox(0, 3))}}),
        leader({"TSLN", pages::sluggaBoyz, pages::nob, "- Nob", nobWargear(), runtAndSquig, 20,
                {"Choppa", "Slugga"}, nobProfile(), nob}),

        mobEntry({.prefix = "TSH", .page = page(pages::shootaBoyz, pages::shootaboyz), .code = "T",
                  .models = {9, 30, 16}, .perModel = 8, .unit = " Shootaboyz", .profile = boyProfile(),
                  .equipment = "Shoota", .options = {heavyWeapons("TSH", 3, mobBox(0, 3))}}),
        leader({"TSHN", pages::shootaBoyz, pages::nob, "- Nob", nobWargear(), runtAndSquig, 20, {"Shoota"},
                nobProfile(), nob}),

        mobEntry({.prefix = "TSB", .page = page(pages::stikkBommas, pages::stikkBommas), .code = "T",
                  .models = {9, 30, 16}, .perModel = 10, .unit = " Stikk Bommas", .profile = boyProfile(),
                  .equipment = "Slugga, Close combat weapon, Frag & Krak stikkbombz",
                  .options = {tankbustaBombz("TSB", 2, mobBox(1, 1)),
                              heavyWeapons("TSB", 3, mobBox(0, 3))}}),
        leader({"TSBN", pages::stikkBommas, pages::nob, "- Nob", nobWargear(), runtAndSquig, 21,
                {"Slugga", "Frag stikkbombz", "Krak stikkbombz"}, nobProfile(), nob}),

        mobEntry({.prefix = "TBB", .page = page(pages::burnaBoyz, pages::burnaBoyz), .code = "T",
                  .models = {4, 20, 8}, .perModel = 9, .unit = " Burna Boyz", .profile = boyProfile(),
                  .equipment = "Slugga, Choppa",
                  .options = {stikkbombz("TBB", mobBox(1, 2)),
                              mobCounters("TBB", QT_TRANSLATE_NOOP("catalogue", "Heavy weapons"),
                                          mobBox(0, 1), 4,
                                          {{"WpnB", QT_TRANSLATE_NOOP("catalogue", "Burna"), 6,
                                            countedPiece("Burna")}})}}),
        leader({"TBBM", pages::burnaBoyz, pages::mekboy, "- Mekboy", mekboyWargear(),
                {kAmmoRunt, kAttackSquig, kGrotOiler}, 18, {"Slugga", "Choppa"}, boyProfile(),
                mekboyOrSlaver}),

        // A Tankbustas rokkit launcha costs 6, and one of them is written with a capital L.
        mobEntry({.prefix = "TTB", .page = page(pages::tankbustas, pages::tankbustas), .code = "T",
                  .models = {4, 10, 8}, .perModel = 11, .unit = " Tankbustas", .profile = boyProfile(),
                  .equipment = "Slugga, Close combat weapon, Frag stikkbombz, Tankbusta bombz",
                  .options = {mobCounters("TTB", QT_TRANSLATE_NOOP("catalogue", "Heavy weapons"),
                                          mobBox(0, 1), 3,
                                          {{"WpnRL", QT_TRANSLATE_NOOP("catalogue", "Rokkit launcha"), 6,
                                            countedPiece("Rokkit Launcha", "Rokkit launchas")}})}}),
        leader({"TTBN", pages::tankbustas, pages::nob, "- Nob", tankbustaNobWargear(), runtAndSquig, 22,
                {"Slugga", "Frag stikkbombz", "Tankbusta bombz"}, nobProfile(), nob}),

        mobEntry({.prefix = "TGM", .page = page(pages::gretchinMobz, pages::gretchinMobz), .code = "T",
                  .models = {9, 30, 16}, .perModel = 3, .unit = " Gretchins",
                  .profile = {"2", "2", "2", "2", "1", "2", "1", "5", "-"},
                  .equipment = "Grot blasta", .options = {}}),
        leader({"TGMS", pages::gretchinMobz, pages::slaver, "- Slaver", slaverWargear(),
                {kAmmoRunt, kAttackSquig, kSquighound}, 9, {},
                {"4", "2", "3", "4", "1", "3", "2", "7", "6+"}, mekboyOrSlaver}),
    };
}

} // namespace catalogue
