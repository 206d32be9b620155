/*
 * Holds the item lists that entries offer as check boxes. Each function builds its list on the
 * first call, in a static local, and from then on returns a reference to that same constant list,
 * so callers may keep the reference. The order of the items is the order of the list itself. The
 * texts are untranslated source strings, marked for translation in the "catalogue" context, and
 * other code compares against them, so spelling and case matter. Only shortNobWargear() is derived
 * from another list; the rest are written out in full and must be changed one by one.
 */
#include "catalogue/wargearlists.h"

namespace catalogue {

// The base for shortNobWargear(), which copies this list and strikes three items by name. An item
// added here turns up there as well, while the Mekboy, Dok, Big Mek and Slaver lists stay as they
// are.
const QStringList &nobWargear()
{
    static const QStringList items{
        QT_TRANSLATE_NOOP("catalogue", "Close combat weapon"),
        QT_TRANSLATE_NOOP("catalogue", "Choppa"),
        QT_TRANSLATE_NOOP("catalogue", "'Uge choppa"),
        QT_TRANSLATE_NOOP("catalogue", "Power claw"),
        QT_TRANSLATE_NOOP("catalogue", "Slugga"),
        QT_TRANSLATE_NOOP("catalogue", "Shoota"),
        QT_TRANSLATE_NOOP("catalogue", "Shoota/rokkit launcha"),
        QT_TRANSLATE_NOOP("catalogue", "Shoota/skorcha"),
        QT_TRANSLATE_NOOP("catalogue", "Big shoota"),
        QT_TRANSLATE_NOOP("catalogue", "Rokkit launcha"),
        QT_TRANSLATE_NOOP("catalogue", "More dakka"),
        QT_TRANSLATE_NOOP("catalogue", "Blasta"),
        QT_TRANSLATE_NOOP("catalogue", "Shootier"),
        QT_TRANSLATE_NOOP("catalogue", "Frag stikkbombz"),
        QT_TRANSLATE_NOOP("catalogue", "Krak stikkbombz"),
        QT_TRANSLATE_NOOP("catalogue", "Tankbusta bombz"),
        QT_TRANSLATE_NOOP("catalogue", "'Eavy armour"),
        QT_TRANSLATE_NOOP("catalogue", "Mega armour"),
        QT_TRANSLATE_NOOP("catalogue", "Mega boosta"),
        QT_TRANSLATE_NOOP("catalogue", "Stikkbomb chucka"),
        QT_TRANSLATE_NOOP("catalogue", "Big horns/iron gob"),
        QT_TRANSLATE_NOOP("catalogue", "Bionik arm"),
        QT_TRANSLATE_NOOP("catalogue", "Bionik bonce"),
        QT_TRANSLATE_NOOP("catalogue", "Cybork body"),
        QT_TRANSLATE_NOOP("catalogue", "Bosspole"),
        QT_TRANSLATE_NOOP("catalogue", "Waaagh! banner")};
    return items;
}

// Compared with nobWargear(), five items are gone (mega armour, mega boosta, stikkbomb chucka, big
// horns/iron gob and bosspole) and five are new (burna, kustom mega-blasta, super stikkbombz,
// kustom force field and Mekboy's tools), which is why both lists have 26 items.
const QStringList &mekboyWargear()
{
    static const QStringList items{
        QT_TRANSLATE_NOOP("catalogue", "Close combat weapon"),
        QT_TRANSLATE_NOOP("catalogue", "Choppa"),
        QT_TRANSLATE_NOOP("catalogue", "'Uge choppa"),
        QT_TRANSLATE_NOOP("catalogue", "Power claw"),
        QT_TRANSLATE_NOOP("catalogue", "Slugga"),
        QT_TRANSLATE_NOOP("catalogue", "Shoota"),
        QT_TRANSLATE_NOOP("catalogue", "Shoota/rokkit launcha"),
        QT_TRANSLATE_NOOP("catalogue", "Shoota/skorcha"),
        QT_TRANSLATE_NOOP("catalogue", "Big shoota"),
        QT_TRANSLATE_NOOP("catalogue", "Rokkit launcha"),
        QT_TRANSLATE_NOOP("catalogue", "Burna"),
        QT_TRANSLATE_NOOP("catalogue", "Kustom mega-blasta"),
        QT_TRANSLATE_NOOP("catalogue", "More dakka"),
        QT_TRANSLATE_NOOP("catalogue", "Blasta"),
        QT_TRANSLATE_NOOP("catalogue", "Shootier"),
        QT_TRANSLATE_NOOP("catalogue", "Frag stikkbombz"),
        QT_TRANSLATE_NOOP("catalogue", "Krak stikkbombz"),
        QT_TRANSLATE_NOOP("catalogue", "Tankbusta bombz"),
        QT_TRANSLATE_NOOP("catalogue", "Super stikkbombz"),
        QT_TRANSLATE_NOOP("catalogue", "'Eavy armour"),
        QT_TRANSLATE_NOOP("catalogue", "Kustom force field"),
        QT_TRANSLATE_NOOP("catalogue", "Mekboy's tools"),
        QT_TRANSLATE_NOOP("catalogue", "Bionik arm"),
        QT_TRANSLATE_NOOP("catalogue", "Bionik bonce"),
        QT_TRANSLATE_NOOP("catalogue", "Cybork body"),
        QT_TRANSLATE_NOOP("catalogue", "Waaagh! banner")};
    return items;
}

// Lacks the same five items of nobWargear() as the Mekboy's list does, but adds only two, "'Urty
// syringe" and "Dok's tools": 26 - 5 + 2 = 23.
const QStringList &dokWargear()
{
    static const QStringList items{
        QT_TRANSLATE_NOOP("catalogue", "Close combat weapon"),
        QT_TRANSLATE_NOOP("catalogue", "Choppa"),
        QT_TRANSLATE_NOOP("catalogue", "'Uge choppa"),
        QT_TRANSLATE_NOOP("catalogue", "Power claw"),
        QT_TRANSLATE_NOOP("catalogue", "'Urty syringe"),
        QT_TRANSLATE_NOOP("catalogue", "Slugga"),
        QT_TRANSLATE_NOOP("catalogue", "Shoota"),
        QT_TRANSLATE_NOOP("catalogue", "Shoota/rokkit launcha"),
        QT_TRANSLATE_NOOP("catalogue", "Shoota/skorcha"),
        QT_TRANSLATE_NOOP("catalogue", "Big shoota"),
        QT_TRANSLATE_NOOP("catalogue", "Rokkit launcha"),
        QT_TRANSLATE_NOOP("catalogue", "More dakka"),
        QT_TRANSLATE_NOOP("catalogue", "Blasta"),
        QT_TRANSLATE_NOOP("catalogue", "Shootier"),
        QT_TRANSLATE_NOOP("catalogue", "Frag stikkbombz"),
        QT_TRANSLATE_NOOP("catalogue", "Krak stikkbombz"),
        QT_TRANSLATE_NOOP("catalogue", "Tankbusta bombz"),
        QT_TRANSLATE_NOOP("catalogue", "'Eavy armour"),
        QT_TRANSLATE_NOOP("catalogue", "Dok's tools"),
        QT_TRANSLATE_NOOP("catalogue", "Bionik arm"),
        QT_TRANSLATE_NOOP("catalogue", "Bionik bonce"),
        QT_TRANSLATE_NOOP("catalogue", "Cybork body"),
        QT_TRANSLATE_NOOP("catalogue", "Waaagh! banner")};
    return items;
}

// Combines the Nobs' and the Mekboys' lists: the 26 items of nobWargear() plus the five that only
// the Mekboys have, 31 in all. Taking either group of five out again leaves the other list in its
// exact order, so a new item should go to the matching place in both.
const QStringList &bigMekWargear()
{
    static const QStringList items{
        QT_TRANSLATE_NOOP("catalogue", "Close combat weapon"),
        QT_TRANSLATE_NOOP("catalogue", "Choppa"),
        QT_TRANSLATE_NOOP("catalogue", "'Uge choppa"),
        QT_TRANSLATE_NOOP("catalogue", "Power claw"),
        QT_TRANSLATE_NOOP("catalogue", "Slugga"),
        QT_TRANSLATE_NOOP("catalogue", "Shoota"),
        QT_TRANSLATE_NOOP("catalogue", "Shoota/rokkit launcha"),
        QT_TRANSLATE_NOOP("catalogue", "Shoota/skorcha"),
        QT_TRANSLATE_NOOP("catalogue", "Big shoota"),
        QT_TRANSLATE_NOOP("catalogue", "Rokkit launcha"),
        QT_TRANSLATE_NOOP("catalogue", "Burna"),
        QT_TRANSLATE_NOOP("catalogue", "Kustom mega-blasta"),
        QT_TRANSLATE_NOOP("catalogue", "More dakka"),
        QT_TRANSLATE_NOOP("catalogue", "Blasta"),
        QT_TRANSLATE_NOOP("catalogue", "Shootier"),
        QT_TRANSLATE_NOOP("catalogue", "Frag stikkbombz"),
        QT_TRANSLATE_NOOP("catalogue", "Krak stikkbombz"),
        QT_TRANSLATE_NOOP("catalogue", "Tankbusta bombz"),
        QT_TRANSLATE_NOOP("catalogue", "Super stikkbombz"),
        QT_TRANSLATE_NOOP("catalogue", "'Eavy armour"),
        QT_TRANSLATE_NOOP("catalogue", "Mega armour"),
        QT_TRANSLATE_NOOP("catalogue", "Mega boosta"),
        QT_TRANSLATE_NOOP("catalogue", "Stikkbomb chucka"),
        QT_TRANSLATE_NOOP("catalogue", "Kustom force field"),
        QT_TRANSLATE_NOOP("catalogue", "Mekboy's tools"),
        QT_TRANSLATE_NOOP("catalogue", "Big horns/iron gob"),
        QT_TRANSLATE_NOOP("catalogue", "Bionik arm"),
        QT_TRANSLATE_NOOP("catalogue", "Bionik bonce"),
        QT_TRANSLATE_NOOP("catalogue", "Cybork body"),
        QT_TRANSLATE_NOOP("catalogue", "Bosspole"),
        QT_TRANSLATE_NOOP("catalogue", "Waaagh! banner")};
    return items;
}

// Follows nobWargear() in content and order, less three items: 26 - 3 = 23. The first call also
// builds the Nobs' list if nothing has used it yet.
const QStringList &shortNobWargear()
{
    // The lambda runs once, while the static is being initialised, so the items can be removed
    // from a local list and the result still be const.
    static const QStringList items = [] {
        // A copy, not a reference. Qt shares the data until the first removal and then detaches
        // it, so the Nobs' own list keeps its 26 items.
        QStringList list = nobWargear();
        // removeOne() compares the whole text and does nothing when it finds no match. If one of
        // these items is renamed in nobWargear() and not here, it stays in the short list without
        // any error.
        for (const char *missing : {"Mega armour", "Mega boosta", "Stikkbomb chucka"})
            list.removeOne(QLatin1String(missing));
        return list;
    }();
    return items;
}

// The Dok's list without its two special items and with "Grabba stik" in the place of the syringe,
// after the power claw: 23 - 2 + 1 = 22.
const QStringList &slaverWargear()
{
    static const QStringList items{
        QT_TRANSLATE_NOOP("catalogue", "Close combat weapon"),
        QT_TRANSLATE_NOOP("catalogue", "Choppa"),
        QT_TRANSLATE_NOOP("catalogue", "'Uge choppa"),
        QT_TRANSLATE_NOOP("catalogue", "Power claw"),
        QT_TRANSLATE_NOOP("catalogue", "Grabba stik"),
        QT_TRANSLATE_NOOP("catalogue", "Slugga"),
        QT_TRANSLATE_NOOP("catalogue", "Shoota"),
        QT_TRANSLATE_NOOP("catalogue", "Shoota/rokkit launcha"),
        QT_TRANSLATE_NOOP("catalogue", "Shoota/skorcha"),
        QT_TRANSLATE_NOOP("catalogue", "Big shoota"),
        QT_TRANSLATE_NOOP("catalogue", "Rokkit launcha"),
        QT_TRANSLATE_NOOP("catalogue", "More dakka"),
        QT_TRANSLATE_NOOP("catalogue", "Blasta"),
        QT_TRANSLATE_NOOP("catalogue", "Shootier"),
        QT_TRANSLATE_NOOP("catalogue", "Frag stikkbombz"),
        QT_TRANSLATE_NOOP("catalogue", "Krak stikkbombz"),
        QT_TRANSLATE_NOOP("catalogue", "Tankbusta bombz"),
        QT_TRANSLATE_NOOP("catalogue", "'Eavy armour"),
        QT_TRANSLATE_NOOP("catalogue", "Bionik arm"),
        QT_TRANSLATE_NOOP("catalogue", "Bionik bonce"),
        QT_TRANSLATE_NOOP("catalogue", "Cybork body"),
        QT_TRANSLATE_NOOP("catalogue", "Waaagh! banner")};
    return items;
}

// "Armour plates" has to match kArmourPlates letter for letter. lightVehiclePoints() recognises
// the ticked item by that text; under another spelling it would be looked up in the vehicle table
// and its 5 or 10 points would not be charged.
const QStringList &trukkUpgrades()
{
    static const QStringList items{
        QT_TRANSLATE_NOOP("catalogue", "Armour plates"),
        QT_TRANSLATE_NOOP("catalogue", "Big grabber"),
        QT_TRANSLATE_NOOP("catalogue", "Boarding plank"),
        QT_TRANSLATE_NOOP("catalogue", "Grot riggers"),
        QT_TRANSLATE_NOOP("catalogue", "Bolt-on big shoota"),
        QT_TRANSLATE_NOOP("catalogue", "Red paint job"),
        QT_TRANSLATE_NOOP("catalogue", "Reinforced ram"),
        QT_TRANSLATE_NOOP("catalogue", "Searchlight"),
        QT_TRANSLATE_NOOP("catalogue", "Stikkbomb chucka"),
        QT_TRANSLATE_NOOP("catalogue", "Turbo boosta"),
        QT_TRANSLATE_NOOP("catalogue", "Wrecker ball")};
    return items;
}

// Shares ten items with trukkUpgrades(), in the same order. "Bolt-on big shoota" is missing here
// and "Spikes 'n blades" comes in after the searchlight, so both lists have eleven. An upgrade
// meant for all vehicles has to be added to both.
const QStringList &wagonUpgrades()
{
    static const QStringList items{
        QT_TRANSLATE_NOOP("catalogue", "Armour plates"),
        QT_TRANSLATE_NOOP("catalogue", "Big grabber"),
        QT_TRANSLATE_NOOP("catalogue", "Boarding plank"),
        QT_TRANSLATE_NOOP("catalogue", "Grot riggers"),
        QT_TRANSLATE_NOOP("catalogue", "Red paint job"),
        QT_TRANSLATE_NOOP("catalogue", "Reinforced ram"),
        QT_TRANSLATE_NOOP("catalogue", "Searchlight"),
        QT_TRANSLATE_NOOP("catalogue", "Spikes 'n blades"),
        QT_TRANSLATE_NOOP("catalogue", "Stikkbomb chucka"),
        QT_TRANSLATE_NOOP("catalogue", "Turbo boosta"),
        QT_TRANSLATE_NOOP("catalogue", "Wrecker ball")};
    return items;
}

} // namespace catalogue
