// Heavy Support: the Big Gunz battery with its Slaver and Mekboy, the Ork
// dreadnought, the Killer Kan and the Battlewagon; the page also holds the
// Lootas and the looted vehicles, which have files of their own.
#include "catalogue/character.h"
#include "catalogue/entries.h"
#include "catalogue/vehicles.h"
#include "catalogue/wargearlists.h"

#include <algorithm>

namespace catalogue {

namespace {

// The captions of the pages these entries stand on.
namespace pages {
// Captions are kept untranslated here and translated when shown. An entry that has the same name
// as its page lists the constant twice, and entryPath relies on the two being equal to drop the
// second.
constexpr const char *heavySupport = QT_TRANSLATE_NOOP("catalogue", "Heavy Support");
constexpr const char *bigGunz = QT_TRANSLATE_NOOP("catalogue", "Big Gunz Battery");
constexpr const char *dreadnought = QT_TRANSLATE_NOOP("catalogue", "Ork Dreadnought");
constexpr const char *killerKan = QT_TRANSLATE_NOOP("catalogue", "Killer Kan");
constexpr const char *battlewagon = QT_TRANSLATE_NOOP("catalogue", "Battlewagon");
constexpr const char *slaver = QT_TRANSLATE_NOOP("catalogue", "Slaver");
constexpr const char *mekboy = QT_TRANSLATE_NOOP("catalogue", "Mekboy");
} // namespace pages

// --- Big Gunz battery -------------------------------------------------------

struct GunKind {
    const char *choice;    // as the radio group offers it
    const char *one;       // column 1 for a single gun
    const char *several;   // column 1 after the count, for more
};
// The order is the order of the radio buttons, and the row uses the button's number as the index
// here, so a new gun needs its place in the table and a higher bound in bigGunz. The plural texts
// start with a blank because the count is put directly before them: "3" and " Lobbas" give "3
// Lobbas".
constexpr GunKind kGunKinds[] = {
    {QT_TRANSLATE_NOOP("catalogue", "Lobbas"), "1 Lobba", " Lobbas"},
    {QT_TRANSLATE_NOOP("catalogue", "Zzap guns"), "1 Zzap gun", " Zzap gunz"},
    {QT_TRANSLATE_NOOP("catalogue", "Kannons"), "1 Kannon", " Kannons"},
};

// Declares the battery: the controls first, then two functions that compute price and row from the
// state of those controls. The control names are the only link between them, so each is held in
// one variable. The functions capture these by value, since they are called after this function
// has returned.
EntryDecl bigGunz()
{
    const QString weapons = QStringLiteral("HSBGWeapons");
    const QString gretchins = QStringLiteral("HSBGGretchins");
    const QString count = QStringLiteral("HSBGCount");

    EntryDecl decl;
    decl.prefix = QStringLiteral("HSBG");
    decl.page = {pages::heavySupport, pages::bigGunz, pages::bigGunz};
    decl.code = QStringLiteral("HS");
    decl.boxes = {
        radioGroup(weapons, QT_TRANSLATE_NOOP("catalogue", "Big Gunz"), itemsOf(kGunKinds, &GunKind::choice),
                   QRect(8, 0, 169, 75)),
        box(QT_TRANSLATE_NOOP("catalogue", "Options"), QRect(8, 96, 169, 45),
            {counter(gretchins, QT_TRANSLATE_NOOP("catalogue", "Additional gretchins"), 0, 9)}),
        mobsize(count, 1, 3, 3),
    };
    decl.points = [=](const EntryState &state) {
        // Three guns with two additional gretchins cost 30 * 3 + 3 * 2 = 96 points; the kind of
        // gun does not change the price.
        return 30 * state.value(count) + 3 * state.value(gretchins);
    };
    decl.row = [=](const EntryState &state) {
        // Bounded to the table's three lines, so a value below 0 reads as Lobbas instead of
        // reaching outside the array.
        const GunKind &kind = kGunKinds[qBound(0, state.value(weapons), 2)];
        const QString guns = state.valueText(count);
        const QString unit = guns == QLatin1String("1") ? QLatin1String(kind.one)
                                                        : guns + QLatin1String(kind.several);
        // With no additional gretchins the equipment stays empty; one gets the singular text, and
        // more get the count in front.
        const int extra = state.value(gretchins);
        QString equipment;
        if (extra == 1)
            equipment = QStringLiteral("1 additional gretchin");
        else if (extra > 1)
            equipment = state.valueText(gretchins) + QStringLiteral(" additional gretchins");
        return makeRow(unit, profileOf("2", "2", "2", "2", "1", "2", "1", "5", "-"), equipment,
                       QStringLiteral("HS"));
    };
    return decl;
}

// --- Walkers: three upgrades as check boxes ---------------------------------

struct UpgradeBox {
    const char *suffix;
    const char *item;
};
// The suffix is added to an entry's prefix to name the control, so "HSOD" and "AP" give "HSODAP".
// Drawing the boxes and reading the ticks both go through this table, which keeps the names in
// step; changing a suffix renames that control for the dreadnought and the Killer Kan alike.
constexpr UpgradeBox kUpgradeBoxes[] = {
    {"AP", QT_TRANSLATE_NOOP("catalogue", "Armour plates")},
    {"SL", QT_TRANSLATE_NOOP("catalogue", "Searchlight")},
    {"SC", QT_TRANSLATE_NOOP("catalogue", "Stikkbomb chucka")}};

// Makes one check box for each line of the table, named with the entry's prefix so that two
// walkers never share a control.
BoxDecl upgradeBoxes(const QString &prefix, QRect place)
{
    std::vector<ControlDecl> boxes;
    for (const UpgradeBox &b : kUpgradeBoxes)
        boxes.push_back(checkBox(prefix + QLatin1String(b.suffix), QLatin1String(b.item)));
    return box(QT_TRANSLATE_NOOP("catalogue", "Vehicle upgrades"), place, boxes);
}

// Reads back the boxes that upgradeBoxes made for the same prefix; another prefix would ask for
// controls the entry does not have. The result follows the table's order, not the order of
// ticking, and holds the untranslated items for both the price and the row.
QStringList tickedUpgrades(const EntryState &state, const QString &prefix)
{
    QStringList ticked;
    for (const UpgradeBox &b : kUpgradeBoxes)
        if (state.checked(prefix + QLatin1String(b.suffix)))
            ticked << QLatin1String(b.item);
    return ticked;
}

// --- Ork dreadnought --------------------------------------------------------

struct DreadnoughtWeapon {
    // The item is the caption of the radio button and also the row's text for a single gun, while
    // twinText replaces it in the row when the arm is twin-linked.
    const char *item;
    int single;
    // The full price of the twin-linked gun, not an extra on top of the single one.
    int twin;
    const char *twinText;
};
constexpr DreadnoughtWeapon kDreadnoughtWeapons[] = {
    {QT_TRANSLATE_NOOP("catalogue", "Big shoota"), 8, 16, "Twin big shoota"},
    {QT_TRANSLATE_NOOP("catalogue", "Rokkit launcha"), 5, 10, "Twin rokkit launcha"},
    {QT_TRANSLATE_NOOP("catalogue", "Mega blasta"), 15, 30, "Twin mega blasta"},
    {QT_TRANSLATE_NOOP("catalogue", "Skorcha"), 5, 10, "Twin skorcha"},
};

struct Arm {
    QString weapon;
    QString twin;
};
// Left arm first, then right. Declaration, price and row all take the control names from here, so
// an arm's weapon and its twin-linked box stay paired.
const Arm kArms[] = {{QStringLiteral("HSODWpn1"), QStringLiteral("HSODTwin1")},
                     {QStringLiteral("HSODWpn2"), QStringLiteral("HSODTwin2")}};

// The gun chosen for one arm, shared by price and row so that both read the state alike. The index
// is bounded to the four lines of the table, so a value below 0 counts as the big shoota.
const DreadnoughtWeapon &armWeapon(const EntryState &state, const Arm &arm)
{
    return kDreadnoughtWeapons[qBound(0, state.value(arm.weapon), 3)];
}

EntryDecl dreadnought()
{
    const QString prefix = QStringLiteral("HSOD");
    // Both arms offer the same list, in table order, which is what lets armWeapon use the button's
    // number as an index.
    const QStringList weapons = itemsOf(kDreadnoughtWeapons, &DreadnoughtWeapon::item);

    EntryDecl decl;
    decl.prefix = prefix;
    decl.page = {pages::heavySupport, pages::dreadnought, pages::dreadnought};
    decl.code = QStringLiteral("HS");
    decl.boxes = {
        radioGroup(kArms[0].weapon, QT_TRANSLATE_NOOP("catalogue", "Left weapon"), weapons,
                   QRect(8, 0, 109, 93)),
        radioGroup(kArms[1].weapon, QT_TRANSLATE_NOOP("catalogue", "Right weapon"), weapons,
                   QRect(124, 0, 109, 93)),
        box(QT_TRANSLATE_NOOP("catalogue", "Twin-linked"), QRect(240, 0, 65, 69),
            {checkBox(kArms[0].twin, QT_TRANSLATE_NOOP("catalogue", "Left")),
             checkBox(kArms[1].twin, QT_TRANSLATE_NOOP("catalogue", "Right"))}),
        upgradeBoxes(prefix, QRect(312, 0, 137, 93)),
    };

    // Starts from 70 and adds one gun for each arm: a twin big shoota on the left (16) and a
    // single skorcha on the right (5) make 91, before upgrades.
    decl.points = [=](const EntryState &state) {
        int price = 70;
        for (const Arm &arm : kArms) {
            const DreadnoughtWeapon &w = armWeapon(state, arm);
            price += state.checked(arm.twin) ? w.twin : w.single;
        }
        return price + upgradePoints(tickedUpgrades(state, prefix), 10);
    };
    decl.row = [=](const EntryState &state) {
        // A twin-linked gun takes the place of that arm's power claw.
        int twins = 0;
        QString pieces;
        for (const Arm &arm : kArms) {
            const DreadnoughtWeapon &w = armWeapon(state, arm);
            const bool twin = state.checked(arm.twin);
            twins += twin ? 1 : 0;
            // Each piece ends in a comma and a blank, as the claws added below do, so the parts
            // can simply be strung together: "Twin big shoota, Skorcha, Power claw, ".
            pieces += QLatin1String(twin ? w.twinText : w.item) + QStringLiteral(", ");
        }
        // With both arms twin-linked no claw is left, so neither branch adds one.
        if (twins == 0)
            pieces += QStringLiteral("2 power claws, ");
        else if (twins == 1)
            pieces += QStringLiteral("Power claw, ");
        // The lost claws show in the profile too. The third value falls from 10 to 5 only when
        // both arms are twin-linked; the seventh falls from 3 to 2 with the first twin-linked arm
        // and stays there with the second.
        return makeRow(QStringLiteral("Ork dreadnought"),
                       profileOf("4", "2", twins == 2 ? "5" : "10", "-", "-", "2", twins > 0 ? "2" : "3",
                               "-", "-"),
                       vehicleEquipment(QStringLiteral("(F:12 S:12 R:10), "), pieces, {},
                                        tickedUpgrades(state, prefix)),
                       QStringLiteral("HS"));
    };
    return decl;
}

// --- Killer Kan -------------------------------------------------------------

EntryDecl killerKan()
{
    // Built like the dreadnought, with the same upgrade boxes under another prefix, but with one
    // weapon and a choice of its place in the army.
    const QString prefix = QStringLiteral("HSKK");
    const QString weapon = QStringLiteral("HSKKWeapon");
    const QString entry = QStringLiteral("HSKKEntry");

    EntryDecl decl;
    decl.prefix = prefix;
    decl.page = {pages::heavySupport, pages::killerKan, pages::killerKan};
    decl.code = QStringLiteral("HS");
    decl.boxes = {
        upgradeBoxes(prefix, QRect(8, 0, 169, 93)),
        radioGroup(weapon, QT_TRANSLATE_NOOP("catalogue", "Weapon"),
                   {QT_TRANSLATE_NOOP("catalogue", "Big shoota"),
                    QT_TRANSLATE_NOOP("catalogue", "Rokkit launcha"),
                    QT_TRANSLATE_NOOP("catalogue", "Skorcha")},
                   QRect(184, 0, 137, 75)),
        radioGroup(entry, QT_TRANSLATE_NOOP("catalogue", "Entry"),
                   {QT_TRANSLATE_NOOP("catalogue", "Primary"), QT_TRANSLATE_NOOP("catalogue", "Secondary")},
                   QRect(328, 0, 121, 57)),
    };
    // The weapon comes with the kan: only the upgrades change its price.
    decl.points = [=](const EntryState &state) {
        return 45 + upgradePoints(tickedUpgrades(state, prefix), 5);
    };
    decl.row = [=](const EntryState &state) {
        // The code decides two columns: it is the row's last value, and the unit's name gets a
        // leading dash whenever it is not "HS". Both are taken from the one variable so that they
        // cannot disagree.
        const QString code = primaryOrSecondaryCode(state.choice(entry), QStringLiteral("HS"));
        const QString unit = code == QLatin1String("HS") ? QStringLiteral("Killer kan")
                                                         : QStringLiteral("- Killer kan");
        // The weapon's text goes into the row just as the radio group declares it, so changing a
        // caption there changes the row as well.
        return makeRow(unit, profileOf("4", "2", "10", "-", "-", "2", "2", "-", "-"),
                       vehicleEquipment(QStringLiteral("(F:11 S:11 R:10), "),
                                        state.choice(weapon) + QStringLiteral(", Power claw, "), {},
                                        tickedUpgrades(state, prefix)),
                       code);
    };
    return decl;
}

// --- Battlewagon ------------------------------------------------------------

// The guns the three weapon lists share, in their order, and what the first
// list offers besides: a big gun.
const QStringList kWagonGuns{QT_TRANSLATE_NOOP("catalogue", "Twin big shoota"),
                             QT_TRANSLATE_NOOP("catalogue", "Twin rokkit launcha"),
                             QT_TRANSLATE_NOOP("catalogue", "Skorcha")};
// Only the first weapon list offers these. The item must equal the text in the list, because the
// row finds the gun by comparing the two; the piece is what the row prints, with its comma and
// blank.
struct BigGun {
    const char *item;
    const char *piece;  // "Zzap gub" is how the list spells it; the row says "Zzap gun"
};
constexpr BigGun kBigGuns[] = {{QT_TRANSLATE_NOOP("catalogue", "Lobba"), "Lobba, "},
                               {QT_TRANSLATE_NOOP("catalogue", "Zzap gub"), "Zzap gun, "},
                               {QT_TRANSLATE_NOOP("catalogue", "Kannon"), "Kannon, "}};

EntryDecl battlewagon()
{
    const QString list = QStringLiteral("HSBWList");
    const QStringList slots{"HSBWWpn1", "HSBWWpn2", "HSBWWpn3"};
    const QString bolton = QStringLiteral("HSBWBolton");
    // The shared guns come first, then the big ones, so the first three lines are the same in all
    // three lists.
    const QStringList firstSlot = kWagonGuns + itemsOf(kBigGuns, &BigGun::item);

    EntryDecl decl;
    decl.prefix = QStringLiteral("HSBW");
    decl.page = {pages::heavySupport, pages::battlewagon, pages::battlewagon};
    decl.code = QStringLiteral("HS");
    decl.boxes = {
        listBox(checkList(list, wagonUpgrades()), QT_TRANSLATE_NOOP("catalogue", "Vehicle upgrades")),
        box(QT_TRANSLATE_NOOP("catalogue", "Weapons"), QRect(184, 48, 137, 93),
            {dropDown(slots[0], firstSlot), dropDown(slots[1], kWagonGuns), dropDown(slots[2], kWagonGuns)}),
        // Across the top, where its long label fits; the weapons below it.
        box(QT_TRANSLATE_NOOP("catalogue", "Options"), QRect(184, 0, 265, 45),
            {counter(bolton, QT_TRANSLATE_NOOP("catalogue", "Extra bolt-on big shootas"), 0, 5)}),
    };

    decl.points = [=](const EntryState &state) {
        int price = 120 + upgradePoints(state.ticked(list), 10);
        // Whatever is not one of the shared guns counts as a big gun and adds 15. With a Lobba and
        // two bolt-on big shootas the price is 120 + 15 + 10 * 2 = 155, before upgrades.
        if (!kWagonGuns.contains(state.choice(slots[0])))
            price += 15;
        return price + 10 * state.value(bolton);
    };
    decl.row = [=](const EntryState &state) {
        QString bigGun;
        // Stays empty when the first list shows a shared gun; that gun is then counted below with
        // the others.
        for (const BigGun &gun : kBigGuns)
            if (state.choice(slots[0]) == QLatin1String(gun.item))
                bigGun = QLatin1String(gun.piece);
        std::vector<Counted> counted;
        // Counts each shared gun over all three lists, so equal choices become one line: two lists
        // on Skorcha and one on Twin big shoota give counts of 2 and 1, and 0 for the Twin rokkit
        // launcha. A big gun equals none of these names and is not counted twice.
        for (const QString &gun : kWagonGuns) {
            const auto shows = [&](const QString &slot) { return state.choice(slot) == gun; };
            counted.emplace_back(gun, int(std::count_if(slots.begin(), slots.end(), shows)));
        }
        // Added after the loop so that the bolt-on guns follow the weapons chosen from the lists.
        counted.emplace_back(QStringLiteral("Bolt-on big shoota"), state.value(bolton));
        return makeRow(QStringLiteral("Battlewagon"),
                       vehicleProfile(),
                       vehicleEquipment(QStringLiteral("(F:13 S:12 R:10), "), bigGun, counted,
                                        state.ticked(list)),
                       QStringLiteral("HS"));
    };
    return decl;
}

} // namespace

// Collects the page's entries in the order in which they are to appear. The Slaver and the Mekboy
// share the battery's page, profile and modifiers, and differ in wargear, one counter and their
// names.
std::vector<EntryDecl> heavySupportEntries()
{
    const Modifiers slaverOrMekboy = characterModifiers("5", "6");
    const Profile &gunCrewBoss = boyProfile();
    // In the order of the page's tabs: the Lootas and the looted vehicles from their own files.
    std::vector<EntryDecl> entries{
        bigGunz(),
        characterEntry({.prefix = "HSBGS", .page = {pages::heavySupport, pages::bigGunz, pages::slaver},
                        .code = "hs", .wargear = slaverWargear(),
                        .counters = {kAmmoRunt, kAttackSquig, kSquighound}, .base = 9,
                        .unit = fixedUnit("- Slaver"), .profile = gunCrewBoss,
                        .modifiers = slaverOrMekboy}),
        characterEntry({.prefix = "HSBGM", .page = {pages::heavySupport, pages::bigGunz, pages::mekboy},
                        .code = "hs", .wargear = mekboyWargear(),
                        .counters = {kAmmoRunt, kAttackSquig, kGrotOiler}, .base = 9,
                        .unit = fixedUnit("- Mekboy"), .profile = gunCrewBoss,
                        .modifiers = slaverOrMekboy}),
    };
    // Each declaration is moved instead of copied, which leaves the elements of the returned
    // vector in a moved-from state; nothing reads them afterwards.
    for (EntryDecl &lootas : lootasEntries())
        entries.push_back(std::move(lootas));
    entries.push_back(dreadnought());
    entries.push_back(killerKan());
    entries.push_back(battlewagon());
    for (EntryDecl &vehicle : lootedVehicleEntries())
        entries.push_back(std::move(vehicle));
    return entries;
}

} // namespace catalogue
