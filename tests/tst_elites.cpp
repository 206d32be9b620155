// The Elites entries' rules: the price and the thirteen row texts for settings
// of the options.
#include "catalogue/entries.h"
#include "catalogue/rules.h"

#include <QTest>
#include <QVariantMap>

#include "entrytesting.h"

using namespace catalogue;
using namespace entrytesting;


// Checks catalogue rules without a window: each data row names an entry by its prefix, sets some
// of its options and states the price and row texts expected. Qt Test runs entries_data() first
// and then calls entries() once per row, so a new case needs only a new row. Two local lambdas
// fill in the profile figures that mobs and Nobs hold constant, leaving the varying figures,
// equipment and price to each case. Options missing from a map stay as the entry starts, which is
// why an empty map tests the starting state.
class TestElites : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this with entries() through the _data suffix; renaming one without the other
    // breaks the link.
    void entries_data()
    {
        // Must run before the first newRow(), since the values streamed into a row are matched to
        // the columns by order and type: prefix, options, price, texts.
        addEntryColumns();

        // A boy's profile with the given S and Sv, then equipment, price, code.
        auto boyz = [](const QString &unit, const QString &s, const QString &sv, const QString &gear,
                       int price) {
            // The price goes in as text in the twelfth place, and each case also streams it as a
            // number, so a changed price has to be edited in both spots.
            return QStringList{unit, "4", "2", s, "4", "1", "2", "2", "7", sv, gear,
                               QString::number(price), "E"};
        };
        // A Nob's profile with S, Ld and Sv as given.
        auto nob = [](const QString &s, const QString &ld, const QString &sv, const QString &gear,
                      int price) {
            // Unlike a mob, a Nob can change Leadership, so it is a parameter too; the row's code
            // is a lower-case e where a mob has a capital.
            return QStringList{"- Nob", "4", "2", s, "4", "2", "3", "3", ld, sv, gear,
                               QString::number(price), "e"};
        };
        // Shared by the Kommandos, 'Ard Boyz and Skarboyz cases; chosen weapons and then bombs are
        // appended after it.
        const QString shootaOrChoppa = QStringLiteral("Shoota or Choppa & Slugga");

        QTest::newRow("Stormboyz, as they start")
            << "EST" << QVariantMap{} << 120 << boyz("8 Stormboyz", "3", "6+", "Choppa, Slugga", 120);
        // Bombs are paid for by every model: 20 × (15 + 1 frag + 2 krak) = 360. With both chosen,
        // the text joins them as "Frag & Krak stikkbombz".
        QTest::newRow("Stormboyz, twenty with frag and krak")
            << "EST" << QVariantMap{{"ESTCount", 20}, {"ESTFrag", true}, {"ESTKrak", true}} << 360
            << boyz("20 Stormboyz", "3", "6+", "Choppa, Slugga, Frag & Krak stikkbombz", 360);
        // Four models at 15 + 2 make 68, which separates krak's price from frag's.
        QTest::newRow("Stormboyz, four with krak alone")
            << "EST" << QVariantMap{{"ESTCount", 4}, {"ESTKrak", true}} << 68
            << boyz("4 Stormboyz", "3", "6+", "Choppa, Slugga, Krak stikkbombz", 68);

        QTest::newRow("Kommandos, as they start")
            << "EKM" << QVariantMap{} << 80 << boyz("8 Kommandos", "3", "-", shootaOrChoppa, 80);
        // 10 × (10 + 2 krak + 3 tankbusta) = 150, plus 6 once for the burna, gives 156. The weapon
        // is listed ahead of the bombs.
        QTest::newRow("Kommandos, ten with krak, tankbusta and a burna")
            << "EKM"
            << QVariantMap{{"EKMCount", 10}, {"EKMKrak", true}, {"EKMTankbusta", true}, {"EKMWeapon", "Burna"}}
            << 156
            << boyz("10 Kommandos", "3", "-", shootaOrChoppa + ", Burna, Krak stikkbombz, Tankbusta bombz", 156);
        // 4 × 10 + 8 = 48; together with the ten-strong case below, 10 × 10 + 8 = 108, this shows
        // the weapon's cost doesn't grow with the mob.
        QTest::newRow("Kommandos, four with a big shoota: the weapon is priced once")
            << "EKM" << QVariantMap{{"EKMCount", 4}, {"EKMWeapon", "Big shoota"}} << 48
            << boyz("4 Kommandos", "3", "-", shootaOrChoppa + ", Big shoota", 48);
        QTest::newRow("Kommandos, ten with a big shoota")
            << "EKM" << QVariantMap{{"EKMCount", 10}, {"EKMWeapon", "Big shoota"}} << 108
            << boyz("10 Kommandos", "3", "-", shootaOrChoppa + ", Big shoota", 108);
        QTest::newRow("Kommandos, every bomb and a rokkit launcha")
            << "EKM"
            << QVariantMap{{"EKMFrag", true}, {"EKMKrak", true}, {"EKMTankbusta", true},
                           {"EKMWeapon", "Rokkit launcha"}}
            << 133
            << boyz("8 Kommandos", "3", "-",
                    shootaOrChoppa + ", Rokkit launcha, Frag & Krak stikkbombz, Tankbusta bombz", 133);

        QTest::newRow("'Ard Boyz, as they start")
            << "EAB" << QVariantMap{} << 96 << boyz("8 'Ard Boyz", "3", "4+", shootaOrChoppa, 96);
        QTest::newRow("'Ard Boyz, eight with two big shootas")
            << "EAB" << QVariantMap{{"EABWpnBS", 2}} << 112
            << boyz("8 'Ard Boyz", "3", "4+", shootaOrChoppa + ", 2 Big shootas", 112);
        // 20 × (12 + 1 frag) = 260, and three of each weapon add 3 × (8 + 5 + 6) = 57, making 317.
        QTest::newRow("'Ard Boyz, twenty, every weapon at three, frag")
            << "EAB"
            << QVariantMap{{"EABCount", 20}, {"EABWpnBS", 3}, {"EABWpnRL", 3}, {"EABWpnB", 3}, {"EABFrag", true}}
            << 317
            << boyz("20 'Ard Boyz", "3", "4+",
                    shootaOrChoppa + ", 3 Big shootas, 3 Rokkit launchas, 3 Burnas, Frag stikkbombz", 317);

        QTest::newRow("Skarboyz, as they start")
            << "ESK" << QVariantMap{} << 88 << boyz("8 Skarboyz", "4", "6+", shootaOrChoppa, 88);
        QTest::newRow("Skarboyz, twenty with frag and a rokkit launcha")
            << "ESK" << QVariantMap{{"ESKCount", 20}, {"ESKFrag", true}, {"ESKWpnRL", 1}} << 245
            << boyz("20 Skarboyz", "4", "6+", shootaOrChoppa + ", Rokkit launcha, Frag stikkbombz", 245);
        // 8 × (11 + 2 krak) + 6 for the burna = 110.
        QTest::newRow("Skarboyz, a burna and krak")
            << "ESK" << QVariantMap{{"ESKWpnB", 1}, {"ESKKrak", true}} << 110
            << boyz("8 Skarboyz", "4", "6+", shootaOrChoppa + ", Burna, Krak stikkbombz", 110);

        QTest::newRow("Flash Gitz, as they start")
            << "EFG" << QVariantMap{} << 72 << boyz("8 Flash Gitz", "3", "6+", "Shootas", 72);
        // A job keeps its number even at one, "1 Shootier", while a single weapon drops it, "Big
        // shoota". The price is 72 + 2 + 2 × 4 + 8 = 90.
        QTest::newRow("Flash Gitz, one job written with its count")
            << "EFG" << QVariantMap{{"EFGJobS", 1}, {"EFGJobM", 2}, {"EFGWpnBS", 1}} << 90
            << boyz("8 Flash Gitz", "3", "6+", "Shootas, 1 Shootier, 2 More dakka, Big shoota", 90);
        // Jobs are counted separately, so all three can reach the size of the mob: 20 × 9 + 20 ×
        // (2 + 3 + 4) + 4 × (8 + 5 + 6) = 436.
        QTest::newRow("Flash Gitz, twenty, every counter at its maximum")
            << "EFG"
            << QVariantMap{{"EFGCount", 20}, {"EFGJobS", 20}, {"EFGJobB", 20}, {"EFGJobM", 20},
                           {"EFGWpnBS", 4}, {"EFGWpnRL", 4}, {"EFGWpnB", 4}}
            << 436
            << boyz("20 Flash Gitz", "3", "6+",
                    "Shootas, 20 Shootier, 20 Blasta, 20 More dakka, 4 Big shootas, 4 Rokkit launchas, 4 Burnas",
                    436);
        QTest::newRow("Flash Gitz, one blasta")
            << "EFG" << QVariantMap{{"EFGJobB", 1}} << 75 << boyz("8 Flash Gitz", "3", "6+", "Shootas, 1 Blasta", 75);

        QTest::newRow("Stormboyz Nob, nothing chosen")
            << "ESTN" << QVariantMap{} << 26 << nob("4", "7", "6+", "", 26);
        // The claw adds 25 to the starting 26 and lifts Strength from 4 to 8. Equipment is
        // expected in the entry's own order, not the order of the choices in the map.
        QTest::newRow("Stormboyz Nob, choppa and slugga free, claw priced")
            << "ESTN" << QVariantMap{{"ESTNList", QStringList{"Choppa", "Slugga", "Power claw"}}} << 51
            << nob("8", "7", "6+", "Choppa, Power claw, Slugga", 51);
        QTest::newRow("Stormboyz Nob, two ammo runts")
            << "ESTN" << QVariantMap{{"ESTNAmmoRunt", 2}} << 34 << nob("4", "7", "6+", "2 Ammo runts", 34);
        // The horns raise Leadership from 7 to 8, and a lone squig is written without a number.
        QTest::newRow("Stormboyz Nob, big horns and a squig")
            << "ESTN" << QVariantMap{{"ESTNList", QStringList{"Big horns/iron gob"}}, {"ESTNAttackSquig", 1}}
            << 38 << nob("4", "8", "6+", "Big horns/iron gob, Attack squig", 38);

        QTest::newRow("Kommandos Nob, his mob's weapons free")
            << "EKMN" << QVariantMap{{"EKMNList", QStringList{"Shoota", "Choppa", "Slugga"}}} << 21
            << nob("4", "7", "-", "Choppa, Slugga, Shoota", 21);
        // A Kommandos Nob starts with no save, so the bonce gives 6+; where there is a save
        // already, as for the 'Ard Boyz Nob, it improves 4+ to 3+.
        QTest::newRow("Kommandos Nob, bonce alone gives a save")
            << "EKMN" << QVariantMap{{"EKMNList", QStringList{"Bionik bonce"}}} << 31
            << nob("4", "7", "6+", "Bionik bonce", 31);
        // 21 + 8 for the armour + 10 for the bonce = 39, and the two together reach 3+.
        QTest::newRow("Kommandos Nob, armour and bonce")
            << "EKMN" << QVariantMap{{"EKMNList", QStringList{"'Eavy armour", "Bionik bonce"}}} << 39
            << nob("4", "7", "3+", "'Eavy armour, Bionik bonce", 39);
        QTest::newRow("Kommandos Nob, 'uge choppa and big horns")
            << "EKMN" << QVariantMap{{"EKMNList", QStringList{"'Uge choppa", "Big horns/iron gob"}}} << 37
            << nob("6", "8", "-", "'Uge choppa, Big horns/iron gob", 37);

        QTest::newRow("'Ard Boyz Nob, nothing chosen")
            << "EABN" << QVariantMap{} << 28 << nob("4", "7", "4+", "", 28);
        QTest::newRow("'Ard Boyz Nob, bonce")
            << "EABN" << QVariantMap{{"EABNList", QStringList{"Bionik bonce"}}} << 38
            << nob("4", "7", "3+", "Bionik bonce", 38);
        QTest::newRow("'Ard Boyz Nob, mega armour")
            << "EABN" << QVariantMap{{"EABNList", QStringList{"Mega armour"}}} << 58
            << nob("8", "7", "2+", "Mega armour", 58);
        // The bonce still costs its 10, but the save stays at mega armour's 2+.
        QTest::newRow("'Ard Boyz Nob, mega armour and bonce")
            << "EABN" << QVariantMap{{"EABNList", QStringList{"Mega armour", "Bionik bonce"}}} << 68
            << nob("8", "7", "2+", "Mega armour, Bionik bonce", 68);

        // Strength is 8 from the mega armour, not the 6 an 'uge choppa gives, yet the beaten
        // choppa stays in the equipment text.
        QTest::newRow("Skarboyz Nob, 'uge choppa beaten by mega armour")
            << "ESKN" << QVariantMap{{"ESKNList", QStringList{"'Uge choppa", "Mega armour", "Shoota"}}} << 60
            << nob("8", "7", "2+", "'Uge choppa, Shoota, Mega armour", 60);
        QTest::newRow("Skarboyz Nob, armour, bonce, runts, squigs")
            << "ESKN"
            << QVariantMap{{"ESKNList", QStringList{"'Eavy armour", "Bionik bonce"}}, {"ESKNAmmoRunt", 3},
                           {"ESKNAttackSquig", 3}}
            << 68 << nob("4", "7", "3+", "'Eavy armour, Bionik bonce, 3 Ammo runts, 3 Attack squigs", 68);

        // Costs 2 more than the free shoota in the next case, whereas the Stormboyz and Kommandos
        // Nobs get their choppa free.
        QTest::newRow("Flash Gitz Nob, the choppa is priced")
            << "EFGN" << QVariantMap{{"EFGNList", QStringList{"Choppa"}}} << 22 << nob("4", "7", "6+", "Choppa", 22);
        QTest::newRow("Flash Gitz Nob, the shoota is free")
            << "EFGN" << QVariantMap{{"EFGNList", QStringList{"Shoota"}}} << 20 << nob("4", "7", "6+", "Shoota", 20);
    }

    // Runs once for each row above, with that row's values current.
    void entries() { checkEntryCase(); }
};

// Starts a QCoreApplication only, so cases here can't create widgets.
QTEST_GUILESS_MAIN(TestElites)
#include "tst_elites.moc"
