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
    QString item;
    int points = 0;
    QString piece;
};

// A radio group, or a check box whose picks are unticked and ticked: either
// way the control's number picks.
struct VehicleOption {
    BoxDecl box;
    std::vector<Pick> picks;

    const Pick &chosen(const EntryState &state) const
    {
        const int index = state.value(box.controls.front().name);
        return picks[qBound(0, index, int(picks.size()) - 1)];
    }
};

VehicleOption radio(const QString &name, const QString &caption, const std::vector<Pick> &picks,
                    QRect place)
{
    return {radioGroup(name, caption, itemsOf(picks, &Pick::item), place), picks};
}

VehicleOption tickBox(const QString &name, const QString &caption, const Pick &off, const Pick &on,
                      QRect place)
{
    return {box(QStringLiteral("Options"), place, {checkBox(name, caption)}), {off, on}};
}

struct LootedVehicle {
    QString prefix;
    QString page;
    QString unit;              // column 1
    int base = 0;
    bool spikes = false;       // offers "Spikes 'n blades"
    QString armour;            // the fixed start of the equipment text
    QStringList notes = {};    // the fixed armament, told at the top of the page
    std::vector<VehicleOption> options = {};
    bool entryChoice = false;  // a "Primary"/"Secondary" choice of the category code
};

// The shared layout's upgrade list, moved down below the notes.
QRect listPlace(int notes)
{
    return layout::kListBox.adjusted(0, layout::belowNotes(notes), 0, 0);
}

EntryDecl lootedVehicleEntry(const LootedVehicle &v)
{
    const QString list = v.prefix + QStringLiteral("List");
    const QString entry = v.prefix + QStringLiteral("Entry");
    QStringList upgrades = wagonUpgrades();
    if (!v.spikes)
        upgrades.removeOne(QStringLiteral("Spikes 'n blades"));

    EntryDecl decl;
    decl.prefix = v.prefix;
    decl.page = {"Heavy Support", "Looted Vehicle", v.page};
    decl.code = QStringLiteral("HS");
    decl.notes = v.notes;
    BoxDecl upgradeList = listBox(checkList(list, upgrades), QStringLiteral("Vehicle upgrades"));
    upgradeList.place = listPlace(int(v.notes.size()));
    decl.boxes.push_back(upgradeList);
    for (const VehicleOption &option : v.options)
        decl.boxes.push_back(option.box);
    if (v.entryChoice)
        decl.boxes.push_back(radioGroup(entry, QStringLiteral("Entry"), {"Primary", "Secondary"},
                                        QRect(184, upgradeList.place.top(), 137, 57)));

    decl.points = [=](const EntryState &state) {
        int rest = v.base;
        for (const VehicleOption &option : v.options)
            rest += option.chosen(state).points;
        return lightVehiclePoints(rest, state.ticked(list));
    };
    decl.row = [=](const EntryState &state) {
        QString pieces;
        for (const VehicleOption &option : v.options)
            pieces += option.chosen(state).piece;
        const QString code = v.entryChoice ? primaryOrSecondaryCode(state.choice(entry), QStringLiteral("HS"))
                                           : QStringLiteral("HS");
        return makeRow(v.unit, vehicleProfile(), vehicleEquipment(v.armour, pieces, {}, state.ticked(list)), code);
    };
    return decl;
}

} // namespace

std::vector<EntryDecl> lootedVehicleEntries()
{
    const std::vector<Pick> sponsons{
        {"None", 0, ""}, {"Heavy bolters", 10, "Heavy bolter sponsons, "}, {"Lascannons", 25, "Lascannon sponsons, "}};
    const Pick lascannonHull{"Lascannon", 15, "Lascannon, "};
    const Pick heavyBolterHull{"Heavy bolter", 5, "Heavy bolter, "};

    const std::vector<LootedVehicle> vehicles{
        {.prefix = "HSLVRhino", .page = "Rhino", .unit = "- Rhino", .base = 50,
         .armour = "(F:11 S:11 R:10), ", .notes = {"The Rhino is armed with a stormbolter."},
         .entryChoice = true},
        {.prefix = "HSLVRB", .page = "Razorback", .unit = "- Razorback", .base = 70,
         .armour = "(F:11 S:11 R:10), ",
         .options = {radio("HSLVRBWeapons", "Weapons",
                           {{"TL Heavy Bolter (free)", 0, "TL heavy bolters, "},
                            {"TL Lascannon", 20, "Lascannon, "},
                            {"Multimelta", 5, "Multimelta, "},
                            {"Lasc. + TL Plasmag.", 15, "Lascannon, TL plasmaguns, "}},
                           QRect(184, 0, 169, 93))}},
        {.prefix = "HSLVPA", .page = "Predator Annihilator", .unit = "- Pred. Annihilator", .base = 120,
         .spikes = true, .armour = "(F:13 S:11 R:10), TL Lascannon, ",
         .notes = {"The Annihilator is armed with", "a twin-linked lascannon fitted", "on the tower."},
         .options = {radio("HSLVPASponsons", "Side sponsons", sponsons, QRect(184, 48, 137, 75))}},
        {.prefix = "HSLVPD", .page = "Predator Destructor", .unit = "- Pred. Destructor", .base = 100,
         .spikes = true, .armour = "(F:13 S:11 R:10), TL Autocannon, ",
         .notes = {"The Destructor is armed with", "a twin-linked autocannon", "fitted on the tower."},
         .options = {radio("HSLVPDSponsons", "Side sponsons", sponsons, QRect(184, 48, 137, 75))}},
        // Its text ends with its guns rather than a separator; the final ", "
        // cut at the end gives the same text as joining upgrades with one in front.
        {.prefix = "HSLVLR", .page = "Land Raider", .unit = "- Land raider", .base = 250,
         .armour = "(F:14 S:14 R:14), TL Heavy bolters, Lascannon sponsons, ",
         .notes = {"The Land Raider is armed with a twin-linked heavy bolter",
                   "on the front hull and a pair of twin-linked lascannons on", "the side sponsons."}},
        {.prefix = "HSLVChim", .page = "Chimera", .unit = "- Chimera", .base = 80,
         .armour = "(F:12 S:10 R:10) ",
         .options = {radio("HSLVChimTower", "Tower weapons",
                           {{"Multilaser", 0, "Multilaser tower, "},
                            {"Heavy flamer", 0, "Heavy flamer tower, "},
                            {"Heavy bolter", 0, "Heavy bolter tower, "}},
                           QRect(184, 0, 137, 75)),
                     radio("HSLVChimHull", "Hull weapons",
                           {{"None", 0, ""}, {"Heavy bolter", 5, "Heavy bolter hull, "},
                            {"Heavy flamer", 5, "Heavy flamer hull, "}},
                           QRect(328, 0, 121, 75))}},
        {.prefix = "HSLVHH", .page = "Hellhound", .unit = "- Hellhound", .base = 70, .spikes = true,
         .armour = "(F:12 S:10 R:10), Inferno cannon, Heavy bolter, ",
         .notes = {"The Hellhound is armed with an inferno cannon and a", "heavy bolter."}},
        {.prefix = "HSLVGriff", .page = "Griffon", .unit = "- Griffon", .base = 75, .spikes = true,
         .armour = "(F:12 S:10 R:10), Heavy mortar, Heavy bolter, ",
         .notes = {"The Griffon is armed with a heavy mortar and a heavy", "bolter."}},
        {.prefix = "HSLVLeman", .page = "Leman Russ", .unit = "- Leman Russ", .base = 140, .spikes = true,
         .armour = "(F:14 S:12 R:10) Battle cannon, ",
         .options = {radio("HSLVLemanHull", "Hull weapon", {lascannonHull, heavyBolterHull},
                           QRect(184, 0, 137, 57)),
                     radio("HSLVLemanSponsons", "Side sponsons",
                           {{"None", 0, ""}, {"Heavy bolter", 10, "Heavy bolter sponsons, "},
                            {"Heavy flamer", 10, "Heavy flamer sponsons, "}},
                           QRect(184, 60, 137, 75))}},
        {.prefix = "HSLVDemo", .page = "Demolisher", .unit = "- Demolisher", .base = 150, .spikes = true,
         .armour = "(F:14 S:13 R:11) Demolisher cannon, ",
         .options = {radio("HSLVDemoHull", "Hull weapon", {lascannonHull, heavyBolterHull},
                           QRect(328, 0, 121, 57)),
                     radio("HSLVDemoSponsons", "Side sponsons",
                           {{"None", 0, ""}, {"Heavy bolter", 10, "Heavy bolter sponsons, "},
                            {"Heavy flamer", 10, "Heavy flamer sponsons, "},
                            {"Multimelta", 30, "Multimelta sponsons, "},
                            {"Plasmacannon", 20, "Plasma cannon sponsons, "}},
                           QRect(184, 0, 137, 111))}},
        {.prefix = "HSLVBas", .page = "Basilisk", .unit = "- Basilisk", .base = 100, .spikes = true,
         .armour = "(F:12 S:10 R:10), ",
         .notes = {"The Basilisk is armed with an earthshaker cannon."},
         .options = {tickBox("HSLVBasIndirect", "Indirect fire modification",
                             {"", 0, "Earthshaker, Heavy bolter, "},
                             {"", 25, "Indirect Earthshaker , Heavy bolter, "}, QRect(184, 20, 177, 45))}},
    };

    std::vector<EntryDecl> entries;
    for (const LootedVehicle &v : vehicles)
        entries.push_back(lootedVehicleEntry(v));
    return entries;
}

} // namespace catalogue
