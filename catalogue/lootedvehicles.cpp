// Heavy Support: the looted vehicles. All eleven share one shape: an upgrade
// list, a few priced weapon choices, a base cost, the armour plates charge, and
// a row of the vehicle's armour values and guns. Each is a line of data below.
#include "catalogue/entries.h"
#include "catalogue/layout.h"
#include "catalogue/rules.h"
#include "catalogue/vehicles.h"
#include "catalogue/wargearlists.h"

namespace catalogue {

namespace {

// What one choice of an option adds: points, and a piece of the equipment text.
struct Pick {
    // Caption of the radio button. A check box carries its own caption, so its two picks leave
    // this empty.
    QString item;
    int points = 0;
    // Written with its own trailing ", " because the row joins the pieces with nothing between
    // them. Empty when the pick adds no text.
    QString piece;
};

// A radio group, or a check box whose picks are unticked and ticked: either
// way the control's number picks.
struct VehicleOption {
    // Its first control must be the one that picks, since chosen() reads that control's name and
    // no other.
    BoxDecl box;
    // In the order of the control's numbers: button 0 is picks[0]. There must be at least one, or
    // chosen() has nothing to fall back on.
    std::vector<Pick> picks;

    // Clamps the control's number into the picks instead of rejecting it. With the three sponson
    // picks, 2 gives the lascannons, 7 gives them as well, and -1 gives "None". The reference
    // points into this option, so it lasts only as long as the option does.
    const Pick &chosen(const EntryState &state) const
    {
        const int index = state.value(box.controls.front().name);
        return picks[qBound(0, index, int(picks.size()) - 1)];
    }
};

// Button captions and picks come from the same list, so the two can't get out of step when a pick
// is added or moved.
VehicleOption radio(const QString &name, const QString &caption, const std::vector<Pick> &picks,
                    QRect place)
{
    return {radioGroup(name, caption, itemsOf(picks, &Pick::item), place), picks};
}

// The order {off, on} matters: an unticked box counts as 0 and a ticked one as 1, and that number
// indexes the picks.
VehicleOption tickBox(const QString &name, const QString &caption, const Pick &off, const Pick &on,
                      QRect place)
{
    return {box(QT_TRANSLATE_NOOP("catalogue", "Options"), place, {checkBox(name, caption)}), {off, on}};
}

// The rows below fill this with designated initializers, which must follow the order of these
// fields. Moving a field means moving it in the rows too.
struct LootedVehicle {
    // Start of the names of the upgrade list and the entry choice ("List" and "Entry" are added).
    // The options' control names are written out in full in the table, so changing a prefix
    // doesn't change them.
    QString prefix;
    QString page;
    QString unit;              // column 1
    // Points before any option, upgrade or plates are counted.
    int base = 0;
    bool spikes = false;       // offers "Spikes 'n blades"
    // Ends with its own separator, as the pieces do, since the guns chosen are written after it.
    QString armour;            // the fixed start of the equipment text
    // One string per line on the page. Their number decides how far down the upgrade list starts.
    QStringList notes = {};    // the fixed armament, told at the top of the page
    // Their order is the order of their pieces in the equipment text. Where they stand on the page
    // is set by each box's own place.
    std::vector<VehicleOption> options = {};
    bool entryChoice = false;  // a "Primary"/"Secondary" choice of the category code
};

// The shared layout's upgrade list, moved down below the notes.
QRect listPlace(int notes)
{
    // Only the top edge moves. The bottom edge stays where the shared layout has it, so each
    // further note makes the list shorter, not lower.
    return layout::kListBox.adjusted(0, layout::belowNotes(notes), 0, 0);
}

// Turns one table row into a page and the two functions that price it and write its row. Both
// functions work from the state alone, looking controls up by name, so the names used for the
// boxes and in the lambdas must be the same strings; that is why they are built once, here.
EntryDecl lootedVehicleEntry(const LootedVehicle &v)
{
    const QString list = v.prefix + QStringLiteral("List");
    const QString entry = v.prefix + QStringLiteral("Entry");
    // A copy of the full list, trimmed for this vehicle. The item is removed by its exact text, so
    // a change of wording in wagonUpgrades() must be repeated here, or the upgrade stays on offer
    // to vehicles without spikes.
    QStringList upgrades = wagonUpgrades();
    if (!v.spikes)
        upgrades.removeOne(QStringLiteral("Spikes 'n blades"));

    EntryDecl decl;
    decl.prefix = v.prefix;
    decl.page = {QT_TRANSLATE_NOOP("catalogue", "Heavy Support"),
                 QT_TRANSLATE_NOOP("catalogue", "Looted Vehicle"), v.page};
    decl.code = QStringLiteral("HS");
    decl.notes = v.notes;
    BoxDecl upgradeList =
        listBox(checkList(list, upgrades), QT_TRANSLATE_NOOP("catalogue", "Vehicle upgrades"));
    // Set after the box is made, because it depends on this vehicle's notes.
    upgradeList.place = listPlace(int(v.notes.size()));
    // Pushed as a copy: the entry choice below still reads this box's place.
    decl.boxes.push_back(upgradeList);
    for (const VehicleOption &option : v.options)
        decl.boxes.push_back(option.box);
    // Starts level with the top of the upgrade list, so it clears the notes too, however many
    // there are.
    if (v.entryChoice)
        decl.boxes.push_back(radioGroup(entry, QT_TRANSLATE_NOOP("catalogue", "Entry"),
                                        {QT_TRANSLATE_NOOP("catalogue", "Primary"),
                                         QT_TRANSLATE_NOOP("catalogue", "Secondary")},
                                        QRect(184, upgradeList.place.top(), 137, 57)));

    // [=] copies the whole vehicle, although v is a reference. The entry needs that, because the
    // table it came from is gone once lootedVehicleEntries() returns. Options are summed onto the
    // base first: a Razorback with the twin-linked lascannon passes on 70 + 20 = 90, and
    // lightVehiclePoints() gets the ticked upgrades beside it.
    decl.points = [=](const EntryState &state) {
        int rest = v.base;
        for (const VehicleOption &option : v.options)
            rest += option.chosen(state).points;
        return lightVehiclePoints(rest, state.ticked(list));
    };
    // Holds its own copy of the vehicle, as the points do. Pieces are joined in option order: a
    // Leman Russ with the lascannon hull and heavy flamer sponsons gives "Lascannon, Heavy flamer
    // sponsons, ", written after the armour text.
    decl.row = [=](const EntryState &state) {
        QString pieces;
        for (const VehicleOption &option : v.options)
            pieces += option.chosen(state).piece;
        // Without an entry choice there is no such control to ask, so the code is fixed and the
        // state isn't read.
        const QString code = v.entryChoice ? primaryOrSecondaryCode(state.choice(entry), QStringLiteral("HS"))
                                           : QStringLiteral("HS");
        return makeRow(v.unit, vehicleProfile(), vehicleEquipment(v.armour, pieces, {}, state.ticked(list)), code);
    };
    return decl;
}

} // namespace

// Builds the table afresh on each call and returns entries that own all they need, so nothing
// refers back to the table.
std::vector<EntryDecl> lootedVehicleEntries()
{
    // Free and with an empty piece, so choosing it leaves no stray separator in the text. It comes
    // first wherever it is used, which makes it number 0.
    const Pick noWeapon{QT_TRANSLATE_NOOP("catalogue", "None"), 0, ""};
    // Shared by both Predators, so a change of price or order here reaches both.
    const std::vector<Pick> sponsons{
        noWeapon,
        {QT_TRANSLATE_NOOP("catalogue", "Heavy bolters"), 10, "Heavy bolter sponsons, "},
        {QT_TRANSLATE_NOOP("catalogue", "Lascannons"), 25, "Lascannon sponsons, "}};
    // The hull weapons of the Leman Russ and the Demolisher, which have no "None" among them: one
    // of the two is always charged. The least a Leman Russ passes on is thus 140 + 5 = 145, and
    // with button 0, the lascannon, it is 155.
    const Pick lascannonHull{QT_TRANSLATE_NOOP("catalogue", "Lascannon"), 15, "Lascannon, "};
    const Pick heavyBolterHull{QT_TRANSLATE_NOOP("catalogue", "Heavy bolter"), 5, "Heavy bolter, "};
    // QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the literal as it
    // is.
    const char *sideSponsons = QT_TRANSLATE_NOOP("catalogue", "Side sponsons");
    const char *hullWeapon = QT_TRANSLATE_NOOP("catalogue", "Hull weapon");

    // Option places are fixed pixels and don't follow the notes: the Predators' sponsons start at
    // 48 to clear three lines, the Basilisk's box at 20 to clear one. Adding a note to a vehicle
    // with options means moving their boxes by hand. The Demolisher's hull stands to the right of
    // its sponsons but is listed first, so the text names the hull weapon first. With lascannon
    // and multimeltas it comes to 150 + 15 + 30 = 195 before upgrades.
    const std::vector<LootedVehicle> vehicles{
        {.prefix = "HSLVRhino", .page = QT_TRANSLATE_NOOP("catalogue", "Rhino"), .unit = "- Rhino", .base = 50,
         .armour = "(F:11 S:11 R:10), ",
         .notes = {QT_TRANSLATE_NOOP("catalogue", "The Rhino is armed with a stormbolter.")},
         .entryChoice = true},
        {.prefix = "HSLVRB", .page = QT_TRANSLATE_NOOP("catalogue", "Razorback"), .unit = "- Razorback",
         .base = 70, .armour = "(F:11 S:11 R:10), ",
         .options = {radio("HSLVRBWeapons", QT_TRANSLATE_NOOP("catalogue", "Weapons"),
                           {{QT_TRANSLATE_NOOP("catalogue", "TL Heavy Bolter (free)"), 0, "TL heavy bolters, "},
                            {QT_TRANSLATE_NOOP("catalogue", "TL Lascannon"), 20, "Lascannon, "},
                            {QT_TRANSLATE_NOOP("catalogue", "Multimelta"), 5, "Multimelta, "},
                            {QT_TRANSLATE_NOOP("catalogue", "Lasc. + TL Plasmag."), 15,
                             "Lascannon, TL plasmaguns, "}},
                           QRect(184, 0, 169, 93))}},
        {.prefix = "HSLVPA", .page = QT_TRANSLATE_NOOP("catalogue", "Predator Annihilator"),
         .unit = "- Pred. Annihilator", .base = 120, .spikes = true,
         .armour = "(F:13 S:11 R:10), TL Lascannon, ",
         .notes = {QT_TRANSLATE_NOOP("catalogue", "The Annihilator is armed with"),
                   QT_TRANSLATE_NOOP("catalogue", "a twin-linked lascannon fitted"),
                   QT_TRANSLATE_NOOP("catalogue", "on the tower.")},
         .options = {radio("HSLVPASponsons", sideSponsons, sponsons, QRect(184, 48, 137, 75))}},
        {.prefix = "HSLVPD", .page = QT_TRANSLATE_NOOP("catalogue", "Predator Destructor"),
         .unit = "- Pred. Destructor", .base = 100, .spikes = true,
         .armour = "(F:13 S:11 R:10), TL Autocannon, ",
         .notes = {QT_TRANSLATE_NOOP("catalogue", "The Destructor is armed with"),
                   QT_TRANSLATE_NOOP("catalogue", "a twin-linked autocannon"),
                   QT_TRANSLATE_NOOP("catalogue", "fitted on the tower.")},
         .options = {radio("HSLVPDSponsons", sideSponsons, sponsons, QRect(184, 48, 137, 75))}},
        // Its text ends with its guns rather than a separator; the final ", "
        // cut at the end gives the same text as joining upgrades with one in front.
        {.prefix = "HSLVLR", .page = QT_TRANSLATE_NOOP("catalogue", "Land Raider"), .unit = "- Land raider",
         .base = 250, .armour = "(F:14 S:14 R:14), TL Heavy bolters, Lascannon sponsons, ",
         .notes = {QT_TRANSLATE_NOOP("catalogue", "The Land Raider is armed with a twin-linked heavy bolter"),
                   QT_TRANSLATE_NOOP("catalogue", "on the front hull and a pair of twin-linked lascannons on"),
                   QT_TRANSLATE_NOOP("catalogue", "the side sponsons.")}},
        {.prefix = "HSLVChim", .page = QT_TRANSLATE_NOOP("catalogue", "Chimera"), .unit = "- Chimera",
         .base = 80, .armour = "(F:12 S:10 R:10) ",
         .options = {radio("HSLVChimTower", QT_TRANSLATE_NOOP("catalogue", "Tower weapons"),
                           {{QT_TRANSLATE_NOOP("catalogue", "Multilaser"), 0, "Multilaser tower, "},
                            {QT_TRANSLATE_NOOP("catalogue", "Heavy flamer"), 0, "Heavy flamer tower, "},
                            {QT_TRANSLATE_NOOP("catalogue", "Heavy bolter"), 0, "Heavy bolter tower, "}},
                           QRect(184, 0, 137, 75)),
                     radio("HSLVChimHull", QT_TRANSLATE_NOOP("catalogue", "Hull weapons"),
                           {noWeapon,
                            {QT_TRANSLATE_NOOP("catalogue", "Heavy bolter"), 5, "Heavy bolter hull, "},
                            {QT_TRANSLATE_NOOP("catalogue", "Heavy flamer"), 5, "Heavy flamer hull, "}},
                           QRect(328, 0, 121, 75))}},
        {.prefix = "HSLVHH", .page = QT_TRANSLATE_NOOP("catalogue", "Hellhound"), .unit = "- Hellhound",
         .base = 70, .spikes = true, .armour = "(F:12 S:10 R:10), Inferno cannon, Heavy bolter, ",
         .notes = {QT_TRANSLATE_NOOP("catalogue", "The Hellhound is armed with an inferno cannon and a"),
                   QT_TRANSLATE_NOOP("catalogue", "heavy bolter.")}},
        {.prefix = "HSLVGriff", .page = QT_TRANSLATE_NOOP("catalogue", "Griffon"), .unit = "- Griffon",
         .base = 75, .spikes = true, .armour = "(F:12 S:10 R:10), Heavy mortar, Heavy bolter, ",
         .notes = {QT_TRANSLATE_NOOP("catalogue", "The Griffon is armed with a heavy mortar and a heavy"),
                   QT_TRANSLATE_NOOP("catalogue", "bolter.")}},
        {.prefix = "HSLVLeman", .page = QT_TRANSLATE_NOOP("catalogue", "Leman Russ"), .unit = "- Leman Russ",
         .base = 140, .spikes = true, .armour = "(F:14 S:12 R:10) Battle cannon, ",
         .options = {radio("HSLVLemanHull", hullWeapon, {lascannonHull, heavyBolterHull},
                           QRect(184, 0, 137, 57)),
                     radio("HSLVLemanSponsons", sideSponsons,
                           {noWeapon,
                            {QT_TRANSLATE_NOOP("catalogue", "Heavy bolter"), 10, "Heavy bolter sponsons, "},
                            {QT_TRANSLATE_NOOP("catalogue", "Heavy flamer"), 10, "Heavy flamer sponsons, "}},
                           QRect(184, 60, 137, 75))}},
        {.prefix = "HSLVDemo", .page = QT_TRANSLATE_NOOP("catalogue", "Demolisher"), .unit = "- Demolisher",
         .base = 150, .spikes = true, .armour = "(F:14 S:13 R:11) Demolisher cannon, ",
         .options = {radio("HSLVDemoHull", hullWeapon, {lascannonHull, heavyBolterHull},
                           QRect(328, 0, 121, 57)),
                     radio("HSLVDemoSponsons", sideSponsons,
                           {noWeapon,
                            {QT_TRANSLATE_NOOP("catalogue", "Heavy bolter"), 10, "Heavy bolter sponsons, "},
                            {QT_TRANSLATE_NOOP("catalogue", "Heavy flamer"), 10, "Heavy flamer sponsons, "},
                            {QT_TRANSLATE_NOOP("catalogue", "Multimelta"), 30, "Multimelta sponsons, "},
                            {QT_TRANSLATE_NOOP("catalogue", "Plasmacannon"), 20, "Plasma cannon sponsons, "}},
                           QRect(184, 0, 137, 111))}},
        {.prefix = "HSLVBas", .page = QT_TRANSLATE_NOOP("catalogue", "Basilisk"), .unit = "- Basilisk",
         .base = 100, .spikes = true, .armour = "(F:12 S:10 R:10), ",
         .notes = {QT_TRANSLATE_NOOP("catalogue", "The Basilisk is armed with an earthshaker cannon.")},
         .options = {tickBox("HSLVBasIndirect", QT_TRANSLATE_NOOP("catalogue", "Indirect fire modification"),
                             {"", 0, "Earthshaker, Heavy bolter, "},
                             {"", 25, "Indirect Earthshaker , Heavy bolter, "}, QRect(184, 20, 177, 45))}},
    };

    // Keeps the order of the table.
    std::vector<EntryDecl> entries;
    for (const LootedVehicle &v : vehicles)
        entries.push_back(lootedVehicleEntry(v));
    return entries;
}

} // namespace catalogue
