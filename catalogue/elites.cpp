// Elites: Stormboyz, Kommandos, 'Ard Boyz, Skarboyz and Flash Gitz, each mob
// with its Nob.
#include "catalogue/character.h"
#include "catalogue/entries.h"
#include "catalogue/mob.h"
#include "catalogue/wargearlists.h"

namespace catalogue {

namespace {

// The captions of the pages the Elites entries stand on.
namespace pages {
// QT_TRANSLATE_NOOP only marks a literal for the translation tools and yields it unchanged, so
// these constants hold the English captions and page() builds its paths from them.
constexpr const char *elite = QT_TRANSLATE_NOOP("catalogue", "Elite");
constexpr const char *stormboyz = QT_TRANSLATE_NOOP("catalogue", "Stormboyz");
constexpr const char *kommandos = QT_TRANSLATE_NOOP("catalogue", "Kommandos");
constexpr const char *ardBoyz = QT_TRANSLATE_NOOP("catalogue", "'Ard Boyz");
constexpr const char *skarboyz = QT_TRANSLATE_NOOP("catalogue", "Skarboyz");
constexpr const char *flashGitz = QT_TRANSLATE_NOOP("catalogue", "Flash Gitz");
// Last caption of all five Nob pages; the group caption before it tells one from another.
constexpr const char *nob = QT_TRANSLATE_NOOP("catalogue", "Nob");
} // namespace pages

// A boy of an Elites mob, with the mob's strength and save.
Profile boyz(const char *s, const char *sv)
{
    // Starts from the common boy and overrides just these two values. They are text, not numbers,
    // because a save can be "6+" or "-".
    return changed(boyProfile(), {{S, s}, {Sv, sv}});
}

// A Nob with the save of his mob.
Profile nob(const char *sv)
{
    // Only the save is passed on: the Skarboyz are built with strength "4", but their Nob keeps
    // the strength nobProfile() gives him.
    return changed(nobProfile(), {{Sv, sv}});
}

// The path of captions from the top page down. A mob passes its own caption twice, giving
// {"Elite", "Stormboyz", "Stormboyz"}; its Nob gets {"Elite", "Stormboyz", "Nob"}.
QStringList page(const char *group, const char *entry)
{
    // QLatin1String reads one character per byte, so the captions have to stay plain ASCII; an
    // accented letter in a UTF-8 source would come out as two wrong characters.
    return {QLatin1String(pages::elite), QLatin1String(group), QLatin1String(entry)};
}

// A Nob of an Elites mob: the Nob's profile with the mob's save, and the two
// usual counters.
EntryDecl eliteNob(const char *prefix, const char *group, const QStringList &wargear, int base,
                   const QStringList &freeItems, const char *sv, const Modifiers &modifiers,
                   const SaveSteps &bonceSteps = standardBonceSteps())
{
    // Designated initialisers must follow the order in which the members are declared, so a new
    // one cannot be added just anywhere. The Nob's category code is a lower-case "e", where the
    // mobs have "E".
    return characterEntry({.prefix = prefix, .page = page(group, pages::nob), .code = "e",
                           .wargear = wargear, .counters = {kAmmoRunt, kAttackSquig}, .base = base,
                           .freeItems = freeItems, .unit = fixedUnit("- Nob"), .profile = nob(sv),
                           .modifiers = modifiers, .bonceSteps = bonceSteps});
}

} // namespace

// Each mob is followed by its Nob, whose prefix is the mob's with an "N" added, as EST and ESTN.
// findEntry() looks entries up by prefix, so a new one needs a prefix no other entry has.
std::vector<EntryDecl> eliteEntries()
{
    // The short list offers no mega armour, so its Nobs have no rule for it.
    const Modifiers shortNob = characterModifiers("6", "8", {}, "8");
    // Goes with nobWargear(), as shortNob goes with shortNobWargear(); change a Nob's list and his
    // modifiers together.
    const Modifiers fullNob = characterModifiers("6", "8", "8", "8");
    // Kommandos go without armour; a bionik bonce gives them the save a boy has.
    const SaveSteps kommandoBonce{{"-", "6+"}, {"6+", "5+"}, {"4+", "3+"}};
    // Free items of the Stormboyz Nob; the shoota is not among them.
    const QStringList choppaSlugga{"Choppa", "Slugga"};
    // Free items of the Kommandos, 'Ard Boyz and Skarboyz Nobs. The Flash Gitz Nob gets a list of
    // his own with the shoota alone.
    const QStringList anyBoyzWeapon{"Choppa", "Slugga", "Shoota"};
    // Equipment text shared by the same three mobs; Stormboyz and Flash Gitz spell out their own.
    const QString shootaOrChoppa = QStringLiteral("Shoota or Choppa & Slugga");

    // A Nob's save is written again in his own call and must be kept equal to his mob's: "4+"
    // stands both in boyz("3", "4+") and in the EABN line.
    return {
        mobEntry({.prefix = "EST", .page = page(pages::stormboyz, pages::stormboyz), .code = "E",
                  .models = {4, 20, 8}, .perModel = 15, .unit = " Stormboyz",
                  .profile = boyz("3", "6+"), .equipment = "Choppa, Slugga",
                  .options = {stikkbombz("EST", mobBox(0, 2))}}),
        eliteNob("ESTN", pages::stormboyz, shortNobWargear(), 26, choppaSlugga, "6+", shortNob),

        mobEntry({.prefix = "EKM", .page = page(pages::kommandos, pages::kommandos), .code = "E",
                  .models = {4, 10, 8}, .perModel = 10, .unit = " Kommandos",
                  .profile = boyz("3", "-"), .equipment = shootaOrChoppa,
                  .options = {heavyWeaponChoice("EKMWeapon", mobBox(0, 3)),
                              stikkbombz("EKM", mobBox(1, 3), 3)}}),
        eliteNob("EKMN", pages::kommandos, shortNobWargear(), 21, anyBoyzWeapon, "-", shortNob,
                 kommandoBonce),

        mobEntry({.prefix = "EAB", .page = page(pages::ardBoyz, pages::ardBoyz), .code = "E",
                  .models = {4, 20, 8}, .perModel = 12, .unit = " 'Ard Boyz",
                  .profile = boyz("3", "4+"), .equipment = shootaOrChoppa,
                  .options = {heavyWeapons("EAB", 3, mobBox(0, 3)), stikkbombz("EAB", mobBox(1, 2))}}),
        eliteNob("EABN", pages::ardBoyz, nobWargear(), 28, anyBoyzWeapon, "4+", fullNob),

        mobEntry({.prefix = "ESK", .page = page(pages::skarboyz, pages::skarboyz), .code = "E",
                  .models = {4, 20, 8}, .perModel = 11, .unit = " Skarboyz",
                  .profile = boyz("4", "6+"), .equipment = shootaOrChoppa,
                  .options = {heavyWeapons("ESK", 3, mobBox(0, 3)), stikkbombz("ESK", mobBox(1, 2))}}),
        eliteNob("ESKN", pages::skarboyz, nobWargear(), 20, anyBoyzWeapon, "6+", fullNob),

        mobEntry({.prefix = "EFG", .page = page(pages::flashGitz, pages::flashGitz), .code = "E",
                  .models = {4, 20, 8}, .perModel = 9, .unit = " Flash Gitz",
                  .profile = boyz("3", "6+"), .equipment = "Shootas",
                  .options = {mobCounters("EFG", QT_TRANSLATE_NOOP("catalogue", "Kustom Jobs"),
                                          mobBox(1, 3), 20,
                                          {{"JobS", QT_TRANSLATE_NOOP("catalogue", "Shootier"), 2,
                                            jobPiece("Shootier")},
                                           {"JobB", QT_TRANSLATE_NOOP("catalogue", "Blasta"), 3,
                                            jobPiece("Blasta")},
                                           {"JobM", QT_TRANSLATE_NOOP("catalogue", "More dakka"), 4,
                                            jobPiece("More dakka")}}),
                              heavyWeapons("EFG", 4, mobBox(0, 3))}}),
        eliteNob("EFGN", pages::flashGitz, nobWargear(), 20, {"Shoota"}, "6+", fullNob),
    };
}

} // namespace catalogue
