// The Fast Attack entries' rules: the price and the thirteen row texts for a
// setting of the options, and the Warbuggy/Wartrak's armour plates charge.
#include "catalogue/entries.h"
#include "catalogue/rules.h"

#include <QTest>
#include <QVariantMap>

#include "entrytesting.h"

using namespace catalogue;
using namespace entrytesting;


// Checks the prices and row texts of catalogue entries without opening a window, against values
// written out by hand. The data method builds one named case for each setting of the options, and
// Qt Test runs the matching test method once per case, which hands the case to the shared checker.
// The profiles declared between the cases are shared by the cases below them, so a change to one
// moves every expectation built on it. A separate test leaves the texts aside and compares prices
// of one entry with and without its plates, over many mixes of upgrades.
class TestFastAttack : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entries_data()
    {
        // The columns must exist before the first newRow, and each case streams its values in one
        // order: prefix, options, price, row texts. An option left out of the map keeps its
        // starting value: the rokkit case names no count and still expects 8 Boyz.
        addEntryColumns();

        // A row from column 1, the profile changes by column number, the equipment, price and code.
        auto row = [](const QString &unit, const QStringList &base,
                      std::initializer_list<std::pair<int, QString>> changes, const QString &gear,
                      int price, const QString &code) {
            // The unit takes index 0 and the nine profile values 1 to 9; equipment, price and code
            // then bring the row to thirteen texts.
            QStringList r = QStringList{unit} + base;
            // Columns count from 1, so {4, "8"} writes index 3 and {10, "2+"} index 9. Only
            // columns 1 to 10 can be changed here, because the last three texts are appended
            // afterwards. The change is made in r, so the shared profile stays as it was.
            for (const auto &[column, text] : changes)
                r[column - 1] = text;
            return r << gear << QString::number(price) << code;
        };

        // The Boyz prices fit 9 a model plus one charge for the weapon: 4 x 9 + 6 = 42 with a
        // burna, 10 x 9 + 8 = 98 with a big shoota, 8 x 9 + 5 = 77 with a rokkit launcha.
        const QStringList boy{"4", "2", "3", "4", "1", "2", "2", "7", "6+"};
        QTest::newRow("Trukk Boyz, as they start")
            << "FATB" << QVariantMap{} << 72
            << row("8 Trukk Boyz", boy, {}, "Shoota or Choppa & Slugga", 72, "FA");
        QTest::newRow("Trukk Boyz, four with a burna")
            << "FATB" << QVariantMap{{"FATBCount", 4}, {"FATBWeapon", "Burna"}} << 42
            << row("4 Trukk Boyz", boy, {}, "Shoota or Choppa & Slugga, Burna", 42, "FA");
        QTest::newRow("Trukk Boyz, ten with a big shoota")
            << "FATB" << QVariantMap{{"FATBCount", 10}, {"FATBWeapon", "Big shoota"}} << 98
            << row("10 Trukk Boyz", boy, {}, "Shoota or Choppa & Slugga, Big shoota", 98, "FA");
        QTest::newRow("Trukk Boyz, eight with a rokkit launcha")
            << "FATB" << QVariantMap{{"FATBWeapon", "Rokkit launcha"}} << 77
            << row("8 Trukk Boyz", boy, {}, "Shoota or Choppa & Slugga, Rokkit launcha", 77, "FA");

        const QStringList nob{"4", "2", "4", "4", "2", "3", "3", "7", "6+"};
        QTest::newRow("Trukk Nob, nothing chosen")
            << "FATBN" << QVariantMap{} << 20 << row("- Nob", nob, {}, "", 20, "fa");
        // The ticks are given in the reverse of the expected order, so the text must follow an
        // order of its own and not that of the ticking.
        QTest::newRow("Trukk Nob, choppa, slugga and shoota are free but listed")
            << "FATBN" << QVariantMap{{"FATBNList", QStringList{"Shoota", "Slugga", "Choppa"}}} << 20
            << row("- Nob", nob, {}, "Choppa, Slugga, Shoota", 20, "fa");
        // 20 + 10 for the choppa + 25 for the claw. The choppa alone makes column 4 a 6 and the
        // claw makes it an 8; with both, the 8 has to stand.
        QTest::newRow("Trukk Nob, choppa and claw: the claw comes later")
            << "FATBN" << QVariantMap{{"FATBNList", QStringList{"Power claw", "'Uge choppa"}}} << 55
            << row("- Nob", nob, {{4, "8"}}, "'Uge choppa, Power claw", 55, "fa");
        QTest::newRow("Trukk Nob, 'uge choppa alone")
            << "FATBN" << QVariantMap{{"FATBNList", QStringList{"'Uge choppa"}}} << 30
            << row("- Nob", nob, {{4, "6"}}, "'Uge choppa", 30, "fa");
        // 20 + 8 + 10. The bonce alone turns 6+ into 5+, so the 3+ expected here shows that its
        // effect combines with the armour's.
        QTest::newRow("Trukk Nob, armour and bonce")
            << "FATBN" << QVariantMap{{"FATBNList", QStringList{"'Eavy armour", "Bionik bonce"}}} << 38
            << row("- Nob", nob, {{10, "3+"}}, "'Eavy armour, Bionik bonce", 38, "fa");
        // Mega armour comes to 30, as 60 - 20 - 10, and it changes column 4 as well as the save.
        QTest::newRow("Trukk Nob, mega armour and bonce")
            << "FATBN" << QVariantMap{{"FATBNList", QStringList{"Mega armour", "Bionik bonce"}}} << 60
            << row("- Nob", nob, {{4, "8"}, {10, "2+"}}, "Mega armour, Bionik bonce", 60, "fa");
        QTest::newRow("Trukk Nob, bonce alone")
            << "FATBN" << QVariantMap{{"FATBNList", QStringList{"Bionik bonce"}}} << 30
            << row("- Nob", nob, {{10, "5+"}}, "Bionik bonce", 30, "fa");
        QTest::newRow("Trukk Nob, big horns")
            << "FATBN" << QVariantMap{{"FATBNList", QStringList{"Big horns/iron gob"}}} << 26
            << row("- Nob", nob, {{9, "8"}}, "Big horns/iron gob", 26, "fa");
        // One runt at 4 and three squigs at 6 give 20 + 4 + 18 = 42. A single one is written
        // without a number, several with the number and a plural.
        QTest::newRow("Trukk Nob, one runt and three squigs")
            << "FATBN" << QVariantMap{{"FATBNAmmoRunt", 1}, {"FATBNAttackSquig", 3}} << 42
            << row("- Nob", nob, {}, "Ammo runt, 3 Attack squigs", 42, "fa");
        QTest::newRow("Trukk Nob, claw, shoota, two runts")
            << "FATBN"
            << QVariantMap{{"FATBNList", QStringList{"Power claw", "Shoota"}}, {"FATBNAmmoRunt", 2}} << 53
            << row("- Nob", nob, {{4, "8"}}, "Power claw, Shoota, 2 Ammo runts", 53, "fa");

        const QStringList vehicle{"-", "2", "-", "-", "-", "-", "-", "-", "-"};
        QTest::newRow("Wartrukk, as it starts")
            << "FATBW" << QVariantMap{} << 38
            << row("- Wartrukk", vehicle, {}, "(F:10 S:10 R:10), Big shoota", 38, "fa");
        QTest::newRow("Wartrukk, plates on 38: plus 5")
            << "FATBW" << QVariantMap{{"FATBWList", QStringList{"Armour plates"}}} << 43
            << row("- Wartrukk", vehicle, {}, "(F:10 S:10 R:10), Big shoota, Armour plates", 43, "fa");
        // The other two upgrades add 12 to 38. A rest of exactly 50 still gets the lower charge,
        // so the limit itself belongs to the cheaper side.
        QTest::newRow("Wartrukk, plates on exactly 50: plus 5")
            << "FATBW"
            << QVariantMap{{"FATBWList", QStringList{"Bolt-on big shoota", "Grot riggers", "Armour plates"}}}
            << 55
            << row("- Wartrukk", vehicle, {},
                   "(F:10 S:10 R:10), Big shoota, Armour plates, Grot riggers, Bolt-on big shoota", 55, "fa");
        // The searchlight costs 1 and takes the rest to 51, which doubles the plates' charge: 51 +
        // 10 = 61. One point more on the vehicle therefore raises the total by 6.
        QTest::newRow("Wartrukk, plates on 51: plus 10")
            << "FATBW"
            << QVariantMap{{"FATBWList",
                            QStringList{"Bolt-on big shoota", "Grot riggers", "Armour plates", "Searchlight"}}}
            << 61
            << row("- Wartrukk", vehicle, {},
                   "(F:10 S:10 R:10), Big shoota, Armour plates, Grot riggers, Bolt-on big shoota, "
                   "Searchlight",
                   61, "fa");
        QTest::newRow("Wartrukk, rokkit launcha")
            << "FATBW" << QVariantMap{{"FATBWWeapon", "Rokkit launcha"}} << 35
            << row("- Wartrukk", vehicle, {}, "(F:10 S:10 R:10), Rokkit launcha", 35, "fa");

        QTest::newRow("Warbuggy, as it starts")
            << "FAWT" << QVariantMap{} << 46
            << row("Warbuggy/Wartrak", vehicle, {}, "(F:10 S:10 R:10), Big shoota", 46, "FA");
        QTest::newRow("Warbuggy, mega blasta and plates on exactly 50")
            << "FAWT"
            << QVariantMap{{"FAWTWeapon", "Mega blasta"}, {"FAWTList", QStringList{"Armour plates"}}}
            << 55
            << row("Warbuggy/Wartrak", vehicle, {}, "(F:10 S:10 R:10), Mega blasta, Armour plates", 55, "FA");
        // The searchlight is written after the plates yet counts towards their charge: 46 + 4 for
        // the blasta + 1 is 51, and the plates add 10. Pricing the items one by one in text order
        // would find only 50 and charge 5.
        QTest::newRow("Warbuggy, mega blasta, plates and searchlight on 51")
            << "FAWT"
            << QVariantMap{{"FAWTWeapon", "Mega blasta"},
                           {"FAWTList", QStringList{"Searchlight", "Armour plates"}}}
            << 61
            << row("Warbuggy/Wartrak", vehicle, {},
                   "(F:10 S:10 R:10), Mega blasta, Armour plates, Searchlight", 61, "FA");
        // Only the row's texts differ from the primary entry: a dash before the unit and a
        // lower-case code, at the same 46 points.
        QTest::newRow("Warbuggy, secondary")
            << "FAWT" << QVariantMap{{"FAWTEntry", "Secondary"}} << 46
            << row("- Warbuggy/Wartrak", vehicle, {}, "(F:10 S:10 R:10), Big shoota", 46, "fa");
        QTest::newRow("Warbuggy, twin rokkits and spikes: no twin in the text")
            << "FAWT"
            << QVariantMap{{"FAWTWeapon", "Twin rokkit launcha"},
                           {"FAWTList", QStringList{"Spikes 'n blades", "Wrecker ball"}}}
            << 50
            << row("Warbuggy/Wartrak", vehicle, {},
                   "(F:10 S:10 R:10), Rokkit launcha, Spikes 'n blades, Wrecker ball", 50, "FA");
        QTest::newRow("Warbuggy, secondary skorcha with a chucka")
            << "FAWT"
            << QVariantMap{{"FAWTWeapon", "Skorcha"}, {"FAWTEntry", "Secondary"},
                           {"FAWTList", QStringList{"Stikkbomb chucka"}}}
            << 41
            << row("- Warbuggy/Wartrak", vehicle, {}, "(F:10 S:10 R:10), Skorcha, Stikkbomb chucka", 41, "fa");

        const QStringList biker{"4", "2", "3", "5", "1", "2", "2", "7", "6+"};
        // Warbikes come to 30 each and assault bikes to 20, with no fixed part: two cost 60 and
        // ten assault bikes 200.
        QTest::newRow("Warbikes, as they start")
            << "FAWS" << QVariantMap{} << 150 << row("5 Warbikes", biker, {}, "Twin big shootas", 150, "FA");
        QTest::newRow("Assault bikes, five")
            << "FAWS" << QVariantMap{{"FAWSBike", "Assault bikes"}} << 100
            << row("5 Assault bikes", biker, {}, "Close combat weapon, Slugga", 100, "FA");
        QTest::newRow("Warbikes, two")
            << "FAWS" << QVariantMap{{"FAWSCount", 2}} << 60
            << row("2 Warbikes", biker, {}, "Twin big shootas", 60, "FA");
        QTest::newRow("Assault bikes, ten")
            << "FAWS" << QVariantMap{{"FAWSCount", 10}, {"FAWSBike", "Assault bikes"}} << 200
            << row("10 Assault bikes", biker, {}, "Close combat weapon, Slugga", 200, "FA");

        const QStringList bikeNob{"4", "2", "4", "5", "2", "3", "3", "7", "6+"};
        QTest::newRow("Bike Nob, as he starts")
            << "FAWSN" << QVariantMap{} << 52 << row("- Nob", bikeNob, {}, "Warbike", 52, "fa");
        QTest::newRow("Bike Nob, assault bike")
            << "FAWSN" << QVariantMap{{"FAWSNBike", "Assault bike"}} << 42
            << row("- Nob", bikeNob, {}, "Assault bike", 42, "fa");
        QTest::newRow("Bike Nob, slugga free on an assault bike")
            << "FAWSN" << QVariantMap{{"FAWSNBike", "Assault bike"}, {"FAWSNList", QStringList{"Slugga"}}}
            << 42 << row("- Nob", bikeNob, {}, "Assault bike, Slugga", 42, "fa");
        // The slugga's price depends on the bike: 1 point here, 52 + 1 = 53, and nothing on the
        // assault bike above.
        QTest::newRow("Bike Nob, slugga charged on a warbike")
            << "FAWSN" << QVariantMap{{"FAWSNList", QStringList{"Slugga"}}} << 53
            << row("- Nob", bikeNob, {}, "Warbike, Slugga", 53, "fa");
        QTest::newRow("Bike Nob, choppa charged on an assault bike")
            << "FAWSN" << QVariantMap{{"FAWSNBike", "Assault bike"}, {"FAWSNList", QStringList{"Choppa"}}}
            << 44 << row("- Nob", bikeNob, {}, "Assault bike, Choppa", 44, "fa");
        // 42 + 25 + 10 + 8 + 10 + 6 = 101, the same upgrade prices as for the Trukk Nob. The ticks
        // are again out of order, and three profile columns change at once.
        QTest::newRow("Bike Nob, claw, choppa, armour, bonce, horns")
            << "FAWSN"
            << QVariantMap{{"FAWSNBike", "Assault bike"},
                           {"FAWSNList", QStringList{"Power claw", "'Uge choppa", "'Eavy armour",
                                                     "Bionik bonce", "Big horns/iron gob"}}}
            << 101
            << row("- Nob", bikeNob, {{4, "8"}, {9, "8"}, {10, "3+"}},
                   "Assault bike, 'Uge choppa, Power claw, 'Eavy armour, Big horns/iron gob, Bionik bonce",
                   101, "fa");
    }

    void entries() { checkEntryCase(); }

    void warbuggyPlatesChargeFollowsTheRest()
    {
        const EntryDecl *decl = findEntry(QStringLiteral("FAWT"));
        QVERIFY(decl);
        // Each upgrade's place in this list is its bit in the mask below. Armour plates are left
        // out because they are what is being measured.
        const QStringList upgrades{"Big grabber", "Boarding plank", "Grot riggers", "Red paint job",
                                   "Reinforced ram", "Searchlight", "Spikes 'n blades", "Stikkbomb chucka",
                                   "Turbo boosta", "Wrecker ball"};
        for (const QString &weapon :
             {QStringLiteral("Twin big shoota"), QStringLiteral("Twin rokkit launcha"),
              QStringLiteral("Mega blasta"), QStringLiteral("Skorcha")}) {
            // Steps of 5 try 205 of the 1024 mixes for each weapon, from none ticked up to mask
            // 1020. Mask 5, for example, has bits 0 and 2 set and ticks Big grabber and Grot
            // riggers.
            for (int mask = 0; mask < (1 << upgrades.size()); mask += 5) {
                QStringList ticked;
                for (int i = 0; i < upgrades.size(); ++i)
                    if (mask & (1 << i))
                        ticked << upgrades[i];
                EntryState without = EntryState::initial(*decl);
                without.choose("FAWTWeapon", weapon).tick("FAWTList", ticked);
                // The plates go on a copy, so the two states differ in nothing else and the price
                // difference is the plates' charge alone. This needs tick to add to the earlier
                // ticks and not replace them.
                EntryState with = without;
                with.tick("FAWTList", {"Armour plates"});
                const int rest = decl->points(without);
                // The limit is tested on the price without plates: a rest of 50 gives 5, a rest of
                // 51 gives 10.
                QCOMPARE(decl->points(with) - rest, rest > 50 ? 10 : 5);
            }
        }
    }
};

// The guiless main creates no GUI application, so a test that needs widgets cannot be added to
// this class.
QTEST_GUILESS_MAIN(TestFastAttack)
#include "tst_fastattack.moc"
