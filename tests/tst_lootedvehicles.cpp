// The looted vehicles' rules: the price and the thirteen row texts for a
// setting of the options, and their upgrade lists.
#include "catalogue/entries.h"
#include "catalogue/rules.h"

#include <QTest>
#include <QVariantMap>

#include "entrytesting.h"

using namespace catalogue;
using namespace entrytesting;


namespace {

// A looted vehicle's row: a dash in every profile column but BS, which is "2".
QStringList vehicleRow(const QString &unit, const QString &equipment, int price, const QString &code)
{
    // Ten texts come before the equipment: the unit, a dash, the 2 and seven more dashes. With
    // equipment, price and code they make the thirteen of a full row.
    const QString dash = QStringLiteral("-");
    return {unit, dash, "2", dash, dash, dash, dash, dash, dash, dash, equipment, QString::number(price), code};
}

} // namespace

// Two kinds of check share this class. The table of cases pins price and row for chosen options,
// and a separate slot walks the catalogue itself to see that each vehicle offers the right
// upgrades. A new vehicle therefore needs cases in the table and also a change to the count and
// perhaps the exceptions in the second slot.
class TestLootedVehicles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entries_data()
    {
        // Sets up the columns that the cases below fill in order: prefix, options, price, row. It
        // has to run before the first newRow.
        addEntryColumns();

        QTest::newRow("Rhino, as it starts")
            << "HSLVRhino" << QVariantMap{} << 50
            << vehicleRow("- Rhino", "(F:11 S:11 R:10)", 50, "HS");
        // The price of plates depends on what the rest of the vehicle costs: 5 up to and including
        // 50, 10 above that. This case sits right on the edge.
        QTest::newRow("Rhino, plates on exactly 50 add 5")
            << "HSLVRhino" << QVariantMap{{"HSLVRhinoList", QStringList{"Armour plates"}}} << 55
            << vehicleRow("- Rhino", "(F:11 S:11 R:10), Armour plates", 55, "HS");
        // The searchlight costs 1 and lifts the rest to 51, so plates cost 10 and the total is 61.
        // Plates must be priced after the other upgrades; priced first they would add 5, for 56.
        // The row lists upgrades in the order of the list, not in the order they were picked.
        QTest::newRow("Rhino, plates on 51 add 10")
            << "HSLVRhino" << QVariantMap{{"HSLVRhinoList", QStringList{"Searchlight", "Armour plates"}}}
            << 61
            << vehicleRow("- Rhino", "(F:11 S:11 R:10), Armour plates, Searchlight", 61, "HS");
        // Only the code changes, from HS to hs; price and name stay as they were.
        QTest::newRow("Rhino, secondary keeps its dash")
            << "HSLVRhino" << QVariantMap{{"HSLVRhinoEntry", "Secondary"}} << 50
            << vehicleRow("- Rhino", "(F:11 S:11 R:10)", 50, "hs");

        QTest::newRow("Razorback, as it starts")
            << "HSLVRB" << QVariantMap{} << 70
            << vehicleRow("- Razorback", "(F:11 S:11 R:10), TL heavy bolters", 70, "HS");
        // The weapons add 15 to the 70, and the 85 puts plates at 10, for 95. One choice can stand
        // for two weapons, which the row writes out separately.
        QTest::newRow("Razorback, lascannon and plasmaguns, plates")
            << "HSLVRB"
            << QVariantMap{{"HSLVRBWeapons", "Lasc. + TL Plasmag."}, {"HSLVRBList", QStringList{"Armour plates"}}}
            << 95
            << vehicleRow("- Razorback", "(F:11 S:11 R:10), Lascannon, TL plasmaguns, Armour plates", 95, "HS");
        // The row has its own wording for the choice, which adds 20 to the starting 70.
        QTest::newRow("Razorback, twin lascannon")
            << "HSLVRB" << QVariantMap{{"HSLVRBWeapons", "TL Lascannon"}} << 90
            << vehicleRow("- Razorback", "(F:11 S:11 R:10), Lascannon", 90, "HS");
        QTest::newRow("Razorback, multimelta, wrecker ball")
            << "HSLVRB" << QVariantMap{{"HSLVRBWeapons", "Multimelta"}, {"HSLVRBList", QStringList{"Wrecker ball"}}}
            << 80
            << vehicleRow("- Razorback", "(F:11 S:11 R:10), Multimelta, Wrecker ball", 80, "HS");

        // Without sponsons the row ends after the turret weapon, with no text for the empty
        // choice.
        QTest::newRow("Annihilator, as it starts")
            << "HSLVPA" << QVariantMap{} << 120
            << vehicleRow("- Pred. Annihilator", "(F:13 S:11 R:10), TL Lascannon", 120, "HS");
        // Sponsons add 25 here and a phrase of their own; the plural of the choice becomes
        // singular before the word sponsons.
        QTest::newRow("Annihilator, lascannon sponsons")
            << "HSLVPA" << QVariantMap{{"HSLVPASponsons", "Lascannons"}} << 145
            << vehicleRow("- Pred. Annihilator", "(F:13 S:11 R:10), TL Lascannon, Lascannon sponsons", 145, "HS");
        QTest::newRow("Destructor, heavy bolter sponsons, spikes")
            << "HSLVPD"
            << QVariantMap{{"HSLVPDSponsons", "Heavy bolters"}, {"HSLVPDList", QStringList{"Spikes 'n blades"}}}
            << 115
            << vehicleRow("- Pred. Destructor", "(F:13 S:11 R:10), TL Autocannon, Heavy bolter sponsons, Spikes 'n blades", 115, "HS");

        QTest::newRow("Land Raider, as it starts")
            << "HSLVLR" << QVariantMap{} << 250
            << vehicleRow("- Land raider", "(F:14 S:14 R:14), TL Heavy bolters, Lascannon sponsons", 250, "HS");
        // 250 is well over the limit for cheap plates, so they cost 10 and the searchlight 1,
        // making 261.
        QTest::newRow("Land Raider, plates and searchlight")
            << "HSLVLR" << QVariantMap{{"HSLVLRList", QStringList{"Armour plates", "Searchlight"}}} << 261
            << vehicleRow("- Land raider", "(F:14 S:14 R:14), TL Heavy bolters, Lascannon sponsons, Armour plates, Searchlight", 261, "HS");

        // No comma follows the armour values here, unlike the Rhino family; the comparison is by
        // exact text, so the difference has to be kept. An unarmed hull leaves no phrase.
        QTest::newRow("Chimera, as it starts")
            << "HSLVChim" << QVariantMap{} << 80
            << vehicleRow("- Chimera", "(F:12 S:10 R:10) Multilaser tower", 80, "HS");
        QTest::newRow("Chimera, flamer tower, bolter hull")
            << "HSLVChim" << QVariantMap{{"HSLVChimTower", "Heavy flamer"}, {"HSLVChimHull", "Heavy bolter"}}
            << 85
            << vehicleRow("- Chimera", "(F:12 S:10 R:10) Heavy flamer tower, Heavy bolter hull", 85, "HS");
        // The bolter tower takes the place of the multilaser at no cost, so the 5 points come from
        // the hull flamer alone.
        QTest::newRow("Chimera, bolter tower is free, flamer hull")
            << "HSLVChim" << QVariantMap{{"HSLVChimTower", "Heavy bolter"}, {"HSLVChimHull", "Heavy flamer"}}
            << 85
            << vehicleRow("- Chimera", "(F:12 S:10 R:10) Heavy bolter tower, Heavy flamer hull", 85, "HS");

        QTest::newRow("Hellhound, as it starts")
            << "HSLVHH" << QVariantMap{} << 70
            << vehicleRow("- Hellhound", "(F:12 S:10 R:10), Inferno cannon, Heavy bolter", 70, "HS");
        // The vehicle starts at 70, already above 50, so plates cost 10 even as the only upgrade.
        QTest::newRow("Hellhound, plates add 10")
            << "HSLVHH" << QVariantMap{{"HSLVHHList", QStringList{"Armour plates"}}} << 80
            << vehicleRow("- Hellhound", "(F:12 S:10 R:10), Inferno cannon, Heavy bolter, Armour plates", 80, "HS");
        QTest::newRow("Griffon, as it starts")
            << "HSLVGriff" << QVariantMap{} << 75
            << vehicleRow("- Griffon", "(F:12 S:10 R:10), Heavy mortar, Heavy bolter", 75, "HS");

        QTest::newRow("Leman Russ, as it starts")
            << "HSLVLeman" << QVariantMap{} << 155
            << vehicleRow("- Leman Russ", "(F:14 S:12 R:10) Battle cannon, Lascannon", 155, "HS");
        // Hull and sponsons together leave the price at the starting 155, so only the row text
        // tells this setting from the untouched one.
        QTest::newRow("Leman Russ, bolter hull, flamer sponsons")
            << "HSLVLeman" << QVariantMap{{"HSLVLemanHull", "Heavy bolter"}, {"HSLVLemanSponsons", "Heavy flamer"}}
            << 155
            << vehicleRow("- Leman Russ", "(F:14 S:12 R:10) Battle cannon, Heavy bolter, Heavy flamer sponsons", 155, "HS");
        QTest::newRow("Demolisher, multimelta sponsons")
            << "HSLVDemo" << QVariantMap{{"HSLVDemoSponsons", "Multimelta"}} << 195
            << vehicleRow("- Demolisher", "(F:14 S:13 R:11) Demolisher cannon, Lascannon, Multimelta sponsons", 195, "HS");
        // The choice Plasmacannon is written Plasma cannon in the row, the reverse of the Lootas'
        // Devastator page, where the choice has the blank and the row does not.
        QTest::newRow("Demolisher, bolter hull, plasma cannon sponsons")
            << "HSLVDemo" << QVariantMap{{"HSLVDemoHull", "Heavy bolter"}, {"HSLVDemoSponsons", "Plasmacannon"}}
            << 175
            << vehicleRow("- Demolisher", "(F:14 S:13 R:11) Demolisher cannon, Heavy bolter, Plasma cannon sponsons", 175, "HS");

        QTest::newRow("Basilisk, as it starts")
            << "HSLVBas" << QVariantMap{} << 100
            << vehicleRow("- Basilisk", "(F:12 S:10 R:10), Earthshaker, Heavy bolter", 100, "HS");
        // Indirect fire adds 25 and changes the gun's text. The blank before the comma is part of
        // the expected text, so trimming it would fail this case and the next.
        QTest::newRow("Basilisk, indirect fire, blank before the comma")
            << "HSLVBas" << QVariantMap{{"HSLVBasIndirect", true}} << 125
            << vehicleRow("- Basilisk", "(F:12 S:10 R:10), Indirect Earthshaker , Heavy bolter", 125, "HS");
        // The eleven upgrades add 49 to the 125 with indirect fire. The pieces of the long text
        // are joined by the compiler into one string, so each has to end with its own blank after
        // the comma.
        QTest::newRow("Basilisk, indirect fire, every upgrade")
            << "HSLVBas"
            << QVariantMap{{"HSLVBasIndirect", true},
                           {"HSLVBasList", QStringList{"Armour plates", "Big grabber", "Boarding plank",
                                                       "Grot riggers", "Red paint job", "Reinforced ram",
                                                       "Searchlight", "Spikes 'n blades", "Stikkbomb chucka",
                                                       "Turbo boosta", "Wrecker ball"}}}
            << 174
            << vehicleRow("- Basilisk", "(F:12 S:10 R:10), Indirect Earthshaker , Heavy bolter, Armour plates, Big grabber, Boarding plank, "
               "Grot riggers, Red paint job, Reinforced ram, Searchlight, Spikes 'n blades, Stikkbomb chucka, "
               "Turbo boosta, Wrecker ball", 174, "HS");
    }

    void entries() { checkEntryCase(); }

    void upgradeLists()
    {
        // The upgrades common to all the vehicles, in the order the list has to show them.
        const QStringList ten{"Armour plates", "Big grabber", "Boarding plank", "Grot riggers", "Red paint job",
                              "Reinforced ram", "Searchlight", "Stikkbomb chucka", "Turbo boosta", "Wrecker ball"};
        QStringList eleven = ten;
        // Position 7 lies between Searchlight and Stikkbomb chucka, which keeps the list in
        // alphabetical order.
        eleven.insert(7, "Spikes 'n blades");
        // These four are held to the shorter list; a vehicle not named here is expected to offer
        // the spikes.
        const QStringList withoutSpikes{"HSLVRhino", "HSLVRB", "HSLVLR", "HSLVChim"};
        int vehicles = 0;
        for (const EntryDecl &decl : allEntries()) {
            // The V matters: the plain HSL and HSLN entries are not vehicles and are passed over.
            if (!decl.prefix.startsWith(QLatin1String("HSLV")))
                continue;
            ++vehicles;
            // The list is the first box's one control.
            QVERIFY2(!decl.boxes.empty() && decl.boxes.front().controls.size() == 1, qPrintable(decl.prefix));
            const BoxDecl &box = decl.boxes.front();
            const ControlDecl &list = box.controls.front();
            // The option keys in the cases above are built the same way, as in HSLVRhino and
            // HSLVRhinoList.
            QCOMPARE(list.name, decl.prefix + QStringLiteral("List"));
            QCOMPARE(box.caption, QStringLiteral("Vehicle upgrades"));
            // Compares whole lists, so a changed order fails as well as a missing or added
            // upgrade.
            QCOMPARE(list.items, withoutSpikes.contains(decl.prefix) ? ten : eleven);
        }
        // Without this count the slot would pass even if no prefix matched and the loop checked
        // nothing.
        QCOMPARE(vehicles, 11);
    }
};

// Only catalogue data is read here, so no GUI application is started.
QTEST_GUILESS_MAIN(TestLootedVehicles)
#include "tst_lootedvehicles.moc"
