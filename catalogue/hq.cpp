// HQ: the Warboss, the Big Mek and the Painboss, each with the characters and
// the Wartrukk that may go with him.
#include "catalogue/character.h"
#include "catalogue/entries.h"
#include "catalogue/vehicles.h"
#include "catalogue/wargearlists.h"

namespace catalogue {

namespace {

// The captions of the pages the HQ entries stand on.
namespace pages {
// The middle caption of a path groups the entries: those listing "Warboss" second stand on his
// page, and the last caption names the tab. The leader's own entry repeats his caption, so the
// same constant should be used in both places for entryPath to recognise the repeat.
constexpr const char *hq = QT_TRANSLATE_NOOP("catalogue", "HQ");
constexpr const char *warboss = QT_TRANSLATE_NOOP("catalogue", "Warboss");
constexpr const char *bigMek = QT_TRANSLATE_NOOP("catalogue", "Big Mek");
constexpr const char *painboss = QT_TRANSLATE_NOOP("catalogue", "Painboss");
constexpr const char *nobs = QT_TRANSLATE_NOOP("catalogue", "Nob(s)");
constexpr const char *mekboy = QT_TRANSLATE_NOOP("catalogue", "Mekboy");
constexpr const char *madDok = QT_TRANSLATE_NOOP("catalogue", "Mad Dok");
constexpr const char *cyborks = QT_TRANSLATE_NOOP("catalogue", "Cyborks");
constexpr const char *wartrukk = QT_TRANSLATE_NOOP("catalogue", "Wartrukk");
} // namespace pages

// "- Nob" for one, "-3 Nobs" for three.
QString nobsUnit(const EntryState &state)
{
    // Reads the model count by its full control name, so the name must stay in step with the entry
    // whose prefix is "HQWBNob". This function is handed to that entry as its unit and works for
    // no other.
    const QString count = state.valueText(QStringLiteral("HQWBNobCount"));
    return count == QLatin1String("1") ? QStringLiteral("- Nob")
                                       : u'-' + count + QStringLiteral(" Nobs");
}

// Declared by hand rather than through characterEntry, since the mob has fixed equipment and only
// its size to choose. Price and row both read the one count control.
EntryDecl cyborks()
{
    const QString count = QStringLiteral("HQPBCOCount");
    EntryDecl decl;
    decl.prefix = QStringLiteral("HQPBCO");
    decl.page = {pages::hq, pages::painboss, pages::cyborks};
    decl.code = QStringLiteral("hq");
    decl.boxes = {mobsize(count, 4, 9, 4)};
    // Set on this entry alone among those declared here; the function below still supplies the
    // computed price.
    decl.editablePoints = true;
    // Each model costs 13, so four make 52 and nine make 117. The name is captured by value,
    // because the function is called after this one has returned.
    decl.points = [count](const EntryState &state) { return 13 * state.value(count); };
    decl.row = [count](const EntryState &state) {
        // The count always stands in the text, with no singular form as nobsUnit has: four models
        // give "- 4 Cyborks".
        return makeRow(QStringLiteral("- ") + state.valueText(count) + QStringLiteral(" Cyborks"),
                       profileOf("4", "2", "4", "5", "1", "2", "2", "7", "i5+"),
                       QStringLiteral("Choppa, Slugga"), QStringLiteral("hq"));
    };
    return decl;
}

} // namespace

// Lists the three leaders one after another, each followed directly by the entries that go with
// him. The leaders have the code "HQ" and a plain unit name; their followers have "hq", and the
// characters and Cyborks among them get a unit name that starts with a dash.
std::vector<EntryDecl> hqEntries()
{
    // Each set is named after one character but may serve several: the Nobs' set is also the Big
    // Mek's, and the Mekboy's is also the Mad Dok's. A change here therefore reaches every entry
    // that uses the set.
    const Modifiers warboss = characterModifiers("7", "10", "10", "10");
    const Modifiers nob = characterModifiers("6", "8", "8", "8");
    const Modifiers mekboy = characterModifiers("5", "6");
    const Modifiers painboss = characterModifiers("6", "8");
    // Shared by both Mekboyz and the Mad Dok, who have the same profile and differ in wargear and
    // counters.
    const Profile &mekProfile = boyProfile();

    // The order here is the order of the returned vector. Each prefix is distinct, even where the
    // same kind of entry returns under another leader: the Mekboy is "HQWBMB" with the Warboss and
    // "HQBMMB" with the Big Mek. A copied entry needs a prefix of its own, or its controls could
    // no longer be told from the first one's. The Warboss's Wartrukk is the only one given a name
    // for its "Paste" control.
    return {
        characterEntry({.prefix = "HQWB", .page = {pages::hq, pages::warboss, pages::warboss}, .code = "HQ",
                        .wargear = nobWargear(), .counters = {kAmmoRunt, kAttackSquig},
                        .base = 60, .unit = fixedUnit("Warboss"),
                        .profile = profileOf("5", "2", "5", "4", "3", "4", "4", "9", "6+"),
                        .modifiers = warboss}),
        characterEntry({.prefix = "HQWBNob", .page = {pages::hq, pages::warboss, pages::nobs}, .code = "hq",
                        .wargear = nobWargear(), .counters = {kAmmoRunt, kAttackSquig},
                        .base = 20, .models = ModelCountRange{1, 10, 1}, .unit = nobsUnit,
                        .profile = nobProfile(),
                        .modifiers = nob}),
        characterEntry({.prefix = "HQWBMB", .page = {pages::hq, pages::warboss, pages::mekboy}, .code = "hq",
                        .wargear = mekboyWargear(),
                        .counters = {kAmmoRunt, kAttackSquig, kGrotOiler}, .base = 10,
                        .unit = fixedUnit("- Mekboy"), .profile = mekProfile, .modifiers = mekboy}),
        characterEntry({.prefix = "HQWBMD", .page = {pages::hq, pages::warboss, pages::madDok}, .code = "hq",
                        .wargear = dokWargear(),
                        .counters = {kAmmoRunt, kAttackSquig, kGrotOrderly}, .base = 10,
                        .unit = fixedUnit("- Mad Dok"), .profile = mekProfile, .modifiers = mekboy}),
        wartrukkEntry("HQWBWT", {pages::hq, pages::warboss, pages::wartrukk}, "hq", "HQWBWartrukkPaste"),

        characterEntry({.prefix = "HQBM", .page = {pages::hq, pages::bigMek, pages::bigMek}, .code = "HQ",
                        .wargear = bigMekWargear(),
                        .counters = {kAmmoRunt, kAttackSquig, kGrotOiler}, .base = 25,
                        .unit = fixedUnit("Big Mek"), .profile = nobProfile(),
                        .modifiers = nob}),
        characterEntry({.prefix = "HQBMMB", .page = {pages::hq, pages::bigMek, pages::mekboy}, .code = "hq",
                        .wargear = mekboyWargear(),
                        .counters = {kAmmoRunt, kAttackSquig, kGrotOiler}, .base = 10,
                        .unit = fixedUnit("- Mekboy"), .profile = mekProfile, .modifiers = mekboy}),
        wartrukkEntry("HQBMWT", {pages::hq, pages::bigMek, pages::wartrukk}, "hq"),

        characterEntry({.prefix = "HQPB", .page = {pages::hq, pages::painboss, pages::painboss}, .code = "HQ",
                        .wargear = dokWargear(),
                        .counters = {kAmmoRunt, kAttackSquig, kGrotOrderly}, .base = 25,
                        .unit = fixedUnit("Painboss"), .profile = nobProfile(),
                        .modifiers = painboss}),
        cyborks(),
        wartrukkEntry("HQPBWT", {pages::hq, pages::painboss, pages::wartrukk}, "hq"),
    };
}

} // namespace catalogue
