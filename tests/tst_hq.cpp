// The HQ entries' rules: the price and the thirteen row texts for a setting of
// the options, and the shared equipment styles and profile modifiers they use.
#include "catalogue/entries.h"
#include "catalogue/rules.h"

#include <QTest>

#include "entrytesting.h"
#include <QVariantMap>

using namespace catalogue;
using namespace entrytesting;


// Checks the HQ entries from a table: each row gives an entry code, a map of chosen options, the
// expected price and the thirteen expected cell texts, and Qt Test runs entries() once for each
// row that entries_data() adds. The other tests stand apart from the table. One walks many option
// sets to pin down how Armour plates is priced, and two call the shared helpers for equipment
// text, row codes and save modifiers directly. The class holds no state, so the tests do not
// depend on their order.
class TestHQ : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entries_data()
    {
        // Qt Test needs the columns before the first newRow(), and every row below must stream its
        // four values in the same order: code, options, price as a number, row texts.
        addEntryColumns();

        // The plain Warboss row: the name in column 1, then the nine profile values in columns 2
        // to 10.
        const QStringList wb{"Warboss", "5", "2", "5", "4", "3", "4", "4", "9", "6+"};
        // Each change is a 1-based column and its new text, so {4, "10"} replaces index 3, the
        // second 5, and {10, "2+"} replaces the closing 6+. Gear, price and code then fill columns
        // 11 to 13.
        auto warboss = [&](std::initializer_list<std::pair<int, QString>> changes,
                           const QString &gear, int price) {
            // A fresh copy for each call, so that one case's changes do not leak into the next.
            QStringList row = wb;
            for (const auto &[column, text] : changes)
                row[column - 1] = text;
            return row << gear << QString::number(price) << "HQ";
        };

        QTest::newRow("Warboss, nothing chosen")
            << "HQWB" << QVariantMap{} << 60 << warboss({}, "", 60);
        // 60 + 25 for the claw + 30 for the mega armour + 2 x 4 for the runts = 123. Claw and mega
        // armour each take S from 5 to 10, and together they still give 10, not 20.
        QTest::newRow("Warboss, claw, mega armour, two runts")
            << "HQWB"
            << QVariantMap{{"HQWBList", QStringList{"Power claw", "Mega armour"}}, {"HQWBAmmoRunt", 2}}
            << 123 << warboss({{4, "10"}, {10, "2+"}}, "Power claw, Mega armour, 2 Ammo runts", 123);
        // The squig adds 6 to the 123 of the case above. A count of one is written in the
        // singular, without its number.
        QTest::newRow("Warboss, one of each counter")
            << "HQWB"
            << QVariantMap{{"HQWBList", QStringList{"Power claw", "Mega armour"}},
                           {"HQWBAmmoRunt", 2}, {"HQWBAttackSquig", 1}}
            << 129
            << warboss({{4, "10"}, {10, "2+"}}, "Power claw, Mega armour, 2 Ammo runts, Attack squig", 129);
        // Counters alone add 3 x 4 and 3 x 6 to the 60 and leave the profile as it was.
        QTest::newRow("Warboss, three runts, three squigs")
            << "HQWB" << QVariantMap{{"HQWBAmmoRunt", 3}, {"HQWBAttackSquig", 3}} << 90
            << warboss({}, "3 Ammo runts, 3 Attack squigs", 90);
        // The ticks come in another order than the gear text, so the text must not simply follow
        // them. 'Eavy armour brings the save to 4+ and the bonce takes it one step on, to 3+.
        QTest::newRow("Warboss, armour, claw and bonce")
            << "HQWB"
            << QVariantMap{{"HQWBList", QStringList{"'Eavy armour", "Power claw", "Bionik bonce"}}}
            << 103 << warboss({{4, "10"}, {10, "3+"}}, "Power claw, 'Eavy armour, Bionik bonce", 103);
        // Both armours are charged, 8 + 30 on top of 60, and both are listed, but only the better
        // save reaches the profile.
        QTest::newRow("Warboss, both armours priced, mega wins")
            << "HQWB" << QVariantMap{{"HQWBList", QStringList{"'Eavy armour", "Mega armour"}}} << 98
            << warboss({{4, "10"}, {10, "2+"}}, "'Eavy armour, Mega armour", 98);
        // The bonce still costs its 10 and is listed, though 2+ stays 2+.
        QTest::newRow("Warboss, bonce cannot better mega armour")
            << "HQWB" << QVariantMap{{"HQWBList", QStringList{"Mega armour", "Bionik bonce"}}} << 100
            << warboss({{4, "10"}, {10, "2+"}}, "Mega armour, Bionik bonce", 100);
        // The claw's 10 is twice the plain 5. Doubling the choppa's 7 would give 14, so the
        // choppa's gain must not feed into the claw's.
        QTest::newRow("Warboss, choppa and claw: claw comes later")
            << "HQWB" << QVariantMap{{"HQWBList", QStringList{"'Uge choppa", "Power claw"}}} << 95
            << warboss({{4, "10"}}, "'Uge choppa, Power claw", 95);
        QTest::newRow("Warboss, choppa alone")
            << "HQWB" << QVariantMap{{"HQWBList", QStringList{"'Uge choppa"}}} << 70
            << warboss({{4, "7"}}, "'Uge choppa", 70);
        QTest::newRow("Warboss, big horns")
            << "HQWB" << QVariantMap{{"HQWBList", QStringList{"Big horns/iron gob"}}} << 66
            << warboss({{9, "10"}}, "Big horns/iron gob", 66);

        // Only the nine profile values, because the name changes with the count and each case puts
        // its own in front.
        const QStringList nob{"4", "2", "4", "4", "2", "3", "3", "7", "6+"};
        QTest::newRow("Nob, one")
            << "HQWBNob" << QVariantMap{} << 20
            << (QStringList{"- Nob"} + nob + QStringList{"", "20", "hq"});
        // Options are paid for each Nob: 3 x (20 + 25) = 135. From two on, the number follows the
        // dash without a space, unlike the single "- Nob".
        QTest::newRow("Nobs, three with claws")
            << "HQWBNob" << QVariantMap{{"HQWBNobCount", 3}, {"HQWBNobList", QStringList{"Power claw"}}}
            << 135
            << QStringList{"-3 Nobs", "4", "2", "8", "4", "2", "3", "3", "7", "6+", "Power claw", "135", "hq"};
        // One runt is charged for each of the ten Nobs but written once: 10 x (20 + 30 + 6 + 4) =
        // 600. The horns take Ld from 7 to 8.
        QTest::newRow("Nobs, ten, runt and mega armour")
            << "HQWBNob"
            << QVariantMap{{"HQWBNobCount", 10}, {"HQWBNobAmmoRunt", 1},
                           {"HQWBNobList", QStringList{"Mega armour", "Big horns/iron gob"}}}
            << 600
            << QStringList{"-10 Nobs", "4", "2", "8", "4", "2", "3", "3", "8", "2+",
                           "Mega armour, Big horns/iron gob, Ammo runt", "600", "hq"};

        // The option keys start with the entry's own code, so this Mekboy and the Big Mek's below
        // need different keys for the same gear.
        QTest::newRow("Mekboy of the Warboss, claw, runt, oilers")
            << "HQWBMB"
            << QVariantMap{{"HQWBMBList", QStringList{"Power claw"}}, {"HQWBMBAmmoRunt", 1},
                           {"HQWBMBOiler", 3}}
            << 57
            << QStringList{"- Mekboy", "4", "2", "6", "4", "1", "2", "2", "7", "6+",
                           "Power claw, Ammo runt, 3 Grot oilers", "57", "hq"};
        // The S values of the two Mekboys agree on a start of 3: the claw doubles it to 6, the
        // choppa adds 2 for 5.
        QTest::newRow("Mekboy of the Big Mek, choppa and armour")
            << "HQBMMB" << QVariantMap{{"HQBMMBList", QStringList{"'Uge choppa", "'Eavy armour"}}}
            << 28
            << QStringList{"- Mekboy", "4", "2", "5", "4", "1", "2", "2", "7", "4+",
                           "'Uge choppa, 'Eavy armour", "28", "hq"};
        QTest::newRow("Mad Dok, syringe, tools, two orderlies")
            << "HQWBMD"
            << QVariantMap{{"HQWBMDList", QStringList{"'Urty syringe", "Dok's tools"}}, {"HQWBMDOrderly", 2}}
            << 28
            << QStringList{"- Mad Dok", "4", "2", "3", "4", "1", "2", "2", "7", "6+",
                           "'Urty syringe, Dok's tools, 2 Grot orderlies", "28", "hq"};
        // With one orderly the number goes and the noun is singular; the case above needs the
        // irregular plural, orderlies.
        QTest::newRow("Mad Dok, one orderly")
            << "HQWBMD" << QVariantMap{{"HQWBMDOrderly", 1}} << 16
            << QStringList{"- Mad Dok", "4", "2", "3", "4", "1", "2", "2", "7", "6+", "Grot orderly", "16", "hq"};
        QTest::newRow("Big Mek, armour, force field, bonce")
            << "HQBM"
            << QVariantMap{{"HQBMList", QStringList{"'Eavy armour", "Kustom force field", "Bionik bonce"}}}
            << 63
            << QStringList{"Big Mek", "4", "2", "4", "4", "2", "3", "3", "7", "3+",
                           "'Eavy armour, Kustom force field, Bionik bonce", "63", "HQ"};
        QTest::newRow("Big Mek, mega armour and bonce")
            << "HQBM" << QVariantMap{{"HQBMList", QStringList{"Mega armour", "Bionik bonce"}}} << 65
            << QStringList{"Big Mek", "4", "2", "8", "4", "2", "3", "3", "7", "2+",
                           "Mega armour, Bionik bonce", "65", "HQ"};
        // Without armour the bonce works on the Painboss's own save, 6+ in the next case, and
        // makes it 5+.
        QTest::newRow("Painboss, bonce alone")
            << "HQPB" << QVariantMap{{"HQPBList", QStringList{"Bionik bonce"}}} << 35
            << QStringList{"Painboss", "4", "2", "4", "4", "2", "3", "3", "7", "5+", "Bionik bonce", "35", "HQ"};
        QTest::newRow("Painboss, claw, squigs, orderly")
            << "HQPB"
            << QVariantMap{{"HQPBList", QStringList{"Power claw"}}, {"HQPBAttackSquig", 2}, {"HQPBOrderly", 1}}
            << 68
            << QStringList{"Painboss", "4", "2", "8", "4", "2", "3", "3", "7", "6+",
                           "Power claw, 2 Attack squigs, Grot orderly", "68", "HQ"};

        // The name and nine profile cells, shared by the vehicle cases. Those cells stay the same
        // whatever is chosen, so only gear and price differ.
        const QStringList trukk{"- Wartrukk", "-", "2", "-", "-", "-", "-", "-", "-", "-"};
        // An empty map still gives a Big shoota: the weapon is a choice with a starting value, not
        // a tick.
        QTest::newRow("Wartrukk, as it starts")
            << "HQWBWT" << QVariantMap{} << 38
            << (trukk + QStringList{"(F:10 S:10 R:10), Big shoota", "38", "hq"});
        QTest::newRow("Wartrukk, rokkit, plates and grabber: 40, plus 5")
            << "HQWBWT"
            << QVariantMap{{"HQWBWTWeapon", "Rokkit launcha"},
                           {"HQWBWTList", QStringList{"Armour plates", "Big grabber"}}}
            << 45
            << (trukk + QStringList{"(F:10 S:10 R:10), Rokkit launcha, Armour plates, Big grabber", "45", "hq"});
        // The rest costs 58, which is over 50, so the plates cost 10 and not 5.
        QTest::newRow("Wartrukk, 58 before plates, plus 10")
            << "HQBMWT"
            << QVariantMap{{"HQBMWTList", QStringList{"Armour plates", "Bolt-on big shoota",
                                                      "Reinforced ram", "Wrecker ball"}}}
            << 68
            << (trukk + QStringList{"(F:10 S:10 R:10), Big shoota, Armour plates, Bolt-on big shoota, "
                                    "Reinforced ram, Wrecker ball",
                                    "68", "hq"});
        // The limit itself still counts as cheap: 50 + 5 = 55. The plates are ticked last here but
        // listed first among the upgrades.
        QTest::newRow("Wartrukk, exactly 50 before plates, plus 5")
            << "HQPBWT"
            << QVariantMap{{"HQPBWTList", QStringList{"Bolt-on big shoota", "Grot riggers", "Armour plates"}}}
            << 55
            << (trukk + QStringList{"(F:10 S:10 R:10), Big shoota, Armour plates, Grot riggers, "
                                    "Bolt-on big shoota",
                                    "55", "hq"});
        QTest::newRow("Wartrukk, plates alone")
            << "HQWBWT" << QVariantMap{{"HQWBWTList", QStringList{"Armour plates"}}} << 43
            << (trukk + QStringList{"(F:10 S:10 R:10), Big shoota, Armour plates", "43", "hq"});
        QTest::newRow("Wartrukk, chucka priced as an upgrade")
            << "HQWBWT" << QVariantMap{{"HQWBWTList", QStringList{"Stikkbomb chucka"}}} << 41
            << (trukk + QStringList{"(F:10 S:10 R:10), Big shoota, Stikkbomb chucka", "41", "hq"});

        // The count starts at 4 without being set: 4 x 13 = 52, and nine make 9 x 13 = 117. The
        // save is a text, so its leading i must come through unchanged.
        QTest::newRow("Cyborks, as they start")
            << "HQPBCO" << QVariantMap{} << 52
            << QStringList{"- 4 Cyborks", "4", "2", "4", "5", "1", "2", "2", "7", "i5+", "Choppa, Slugga", "52", "hq"};
        QTest::newRow("Cyborks, nine")
            << "HQPBCO" << QVariantMap{{"HQPBCOCount", 9}} << 117
            << QStringList{"- 9 Cyborks", "4", "2", "4", "5", "1", "2", "2", "7", "i5+", "Choppa, Slugga", "117", "hq"};
    }

    // Qt Test pairs this with entries_data() by name; renaming one without the other would leave
    // the check without its rows.
    void entries() { checkEntryCase(); }

    void armourPlatesNeverChangesTheRest()
    {
        // The plates are left out of the list below, since they are what is measured.
        const EntryDecl *decl = findEntry(QStringLiteral("HQWBWT"));
        const QStringList upgrades{"Big grabber", "Boarding plank", "Grot riggers", "Bolt-on big shoota",
                                   "Red paint job", "Reinforced ram", "Searchlight", "Stikkbomb chucka",
                                   "Turbo boosta", "Wrecker ball"};
        // Every seventh of the 1024 subsets of the other upgrades, counted by bit mask
        // (a spread of sizes and members), with each weapon: plates add 5 or 10, by the rest.
        for (const QString &weapon : {QStringLiteral("Big shoota"), QStringLiteral("Rokkit launcha")}) {
            // Bit i stands for upgrades[i]: mask 7 ticks the first three, mask 14 the second to
            // the fourth. The last mask is 1022, all but Big grabber.
            for (int mask = 0; mask < (1 << upgrades.size()); mask += 7) {
                QStringList ticked;
                for (int i = 0; i < upgrades.size(); ++i)
                    if (mask & (1 << i))
                        ticked << upgrades[i];
                EntryState without = EntryState::initial(*decl);
                without.choose("HQWBWTWeapon", weapon).tick("HQWBWTList", ticked);
                // Copied before the plates are ticked, so the two states differ by that one call.
                EntryState with = without;
                with.tick("HQWBWTList", {"Armour plates"});
                // The plates' price hangs on the price without them. Judged by the total, a rest
                // of 50 would come to 55 and wrongly count as over the limit.
                const int rest = decl->points(without);
                QCOMPARE(decl->points(with) - rest, rest > 50 ? 10 : 5);
            }
        }
    }

    void equipmentStyles()
    {
        // A counter at zero leaves no text, not even a separator.
        QCOMPARE(characterEquipment({}, {{"Ammo runt", 0}}), QString());
        QCOMPARE(characterEquipment({}, {{"Ammo runt", 1}}), QStringLiteral("Ammo runt"));
        QCOMPARE(characterEquipment({"Choppa"}, {{"Ammo runt", 3}, {"Squighound", 2}}),
                 QStringLiteral("Choppa, 3 Ammo runts, 2 Squighounds"));
        // A mob piece brings its own leading comma, so it can be appended to a text as it is, and
        // a count of zero appends nothing.
        QCOMPARE(mobPiece("Big shoota", 0), QString());
        QCOMPARE(mobPiece("Big shoota", 1), QStringLiteral(", Big shoota"));
        QCOMPARE(mobPiece("Big shoota", 2), QStringLiteral(", 2 Big shootas"));
        // The first two parts arrive with a trailing comma and space; with no upgrades after them
        // the last one has to go.
        QCOMPARE(vehicleEquipment("(F:10 S:10 R:10), ", "Big shoota, ", {}, {}),
                 QStringLiteral("(F:10 S:10 R:10), Big shoota"));
        QCOMPARE(pluralOf("Grot orderly"), QStringLiteral("Grot orderlies"));
        QCOMPARE(primaryOrSecondaryCode("Primary", "FA"), QStringLiteral("FA"));
        QCOMPARE(primaryOrSecondaryCode("Secondary", "FA"), QStringLiteral("fa"));
    }

    void bonceStepsOnce()
    {
        const Profile base{"4", "2", "4", "4", "2", "3", "3", "7", "-"};
        const SaveSteps steps{{"-", "6+"}, {"6+", "5+"}, {"4+", "3+"}};
        // The result of one step, 6+, is itself the start of another. Only one may be taken, or
        // the save would end at 5+.
        QCOMPARE(modifiedProfile(base, {"Bionik bonce"}, {}, steps)[Sv], QStringLiteral("6+"));
        // The standard steps have none for a missing save, so the dash stays.
        QCOMPARE(modifiedProfile(base, {"Bionik bonce"}, {}, standardBonceSteps())[Sv], QStringLiteral("-"));
    }
};

// This main starts a QCoreApplication, so the tests need no display, but none of them may create a
// widget.
QTEST_GUILESS_MAIN(TestHQ)
#include "tst_hq.moc"
