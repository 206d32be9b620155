// The Troops entries' rules: the price and the thirteen row texts for settings
// of the options.
#include "catalogue/entries.h"
#include "catalogue/rules.h"

#include <QTest>
#include <QVariantMap>

#include "entrytesting.h"

using namespace catalogue;
using namespace entrytesting;


// Lists the Troops entries with chosen options and the price and row texts each must give. A table
// row holds the entry's prefix, the options that differ from the start, the price, and thirteen
// texts built by small helpers that fix the parts an entry's cases share. entries then runs
// checkEntryCase once per row. The price stands in each row twice, as a number and as the twelfth
// text, so both have to be changed together.
class TestTroops : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entries_data()
    {
        addEntryColumns();

        // A boy's profile, then equipment, price, code.
        auto boyz = [](const QString &unit, const QString &gear, int price) {
            // Thirteen texts in column order: the unit, nine profile values, the equipment, the
            // price and the code. The capital T is the code that takes a slot in the totals; the
            // small t of the helpers below adds points only.
            return QStringList{unit, "4", "2", "3", "4", "1", "2", "2", "7", "6+", gear,
                               QString::number(price), "T"};
        };
        // A Nob's profile with S, Ld and Sv as given.
        auto nob = [](const QString &s, const QString &ld, const QString &sv, const QString &gear,
                      int price) {
            return QStringList{"- Nob", "4", "2", s, "4", "2", "3", "3", ld, sv, gear,
                               QString::number(price), "t"};
        };
        // S and Sv are parameters because weapons and armour change them; Ld stays at 7 in all the
        // Mekboy cases.
        auto mekboy = [](const QString &s, const QString &sv, const QString &gear, int price) {
            return QStringList{"- Mekboy", "4", "2", s, "4", "1", "2", "2", "7", sv, gear,
                               QString::number(price), "t"};
        };
        auto slaver = [](const QString &s, const QString &sv, const QString &gear, int price) {
            return QStringList{"- Slaver", "4", "2", s, "4", "1", "3", "2", "7", sv, gear,
                               QString::number(price), "t"};
        };
        const QString bommas = QStringLiteral("Slugga, Close combat weapon, Frag & Krak stikkbombz");
        const QString bustas = QStringLiteral("Slugga, Close combat weapon, Frag stikkbombz, Tankbusta bombz");

        // An empty map leaves the entry at its starting settings, here sixteen boys at 9 points:
        // 16 * 9 = 144.
        QTest::newRow("Slugga Boyz, as they start")
            << "TSL" << QVariantMap{} << 144 << boyz("16 Sluggaboyz", "Choppa, Slugga", 144);
        // Thirty boys cost 270, and the weapons add 41. Prices of 8 for a big shoota, 5 for a
        // rokkit launcha and 6 for a burna fit: 24 + 5 + 12. A single weapon is written without a
        // number, two or more with the number and a plural.
        QTest::newRow("Slugga Boyz, thirty with 3, 1 and 2 heavy weapons")
            << "TSL" << QVariantMap{{"TSLCount", 30}, {"TSLWpnBS", 3}, {"TSLWpnRL", 1}, {"TSLWpnB", 2}}
            << 311 << boyz("30 Sluggaboyz", "Choppa, Slugga, 3 Big shootas, Rokkit launcha, 2 Burnas", 311);

        QTest::newRow("Shoota Boyz, nine")
            << "TSH" << QVariantMap{{"TSHCount", 9}} << 72 << boyz("9 Shootaboyz", "Shoota", 72);
        // 16 * 8 = 128 for the boys, then 8 + 2 * 5 = 18 for the weapons.
        QTest::newRow("Shoota Boyz, a big shoota and two rokkit launchas")
            << "TSH" << QVariantMap{{"TSHWpnBS", 1}, {"TSHWpnRL", 2}} << 146
            << boyz("16 Shootaboyz", "Shoota, Big shoota, 2 Rokkit launchas", 146);

        QTest::newRow("Stikk Bommas, as they start")
            << "TSB" << QVariantMap{} << 160 << boyz("16 Stikk Bommas", bommas, 160);
        // The bombz are paid for by each model: 16 * 2 = 32 on top of 160.
        QTest::newRow("Stikk Bommas, sixteen with tankbusta bombz")
            << "TSB" << QVariantMap{{"TSBTankbusta", true}} << 192
            << boyz("16 Stikk Bommas", bommas + ", Tankbusta bombz", 192);
        // Nine models at 10 + 2 points make 108, and two big shootas and a burna add 16 + 6 = 22.
        QTest::newRow("Stikk Bommas, bombz come before the heavy weapons")
            << "TSB" << QVariantMap{{"TSBCount", 9}, {"TSBTankbusta", true}, {"TSBWpnB", 1}, {"TSBWpnBS", 2}}
            << 130 << boyz("9 Stikk Bommas", bommas + ", Tankbusta bombz, 2 Big shootas, Burna", 130);

        QTest::newRow("Burna Boyz, as they start")
            << "TBB" << QVariantMap{} << 72 << boyz("8 Burna Boyz", "Slugga, Choppa", 72);
        // Frag costs 1 point a model and a burna 6: 72 + 8 + 24 = 104.
        QTest::newRow("Burna Boyz, frag alone and four burnas")
            << "TBB" << QVariantMap{{"TBBFrag", true}, {"TBBWpnB", 4}} << 104
            << boyz("8 Burna Boyz", "Slugga, Choppa, Frag stikkbombz, 4 Burnas", 104);
        // Frag and krak together are written as one item, "Frag & Krak stikkbombz", and cost 1 + 2
        // points a model: 72 + 24 = 96.
        QTest::newRow("Burna Boyz, frag and krak, no burnas")
            << "TBB" << QVariantMap{{"TBBFrag", true}, {"TBBKrak", true}} << 96
            << boyz("8 Burna Boyz", "Slugga, Choppa, Frag & Krak stikkbombz", 96);
        // 20 * 9 = 180, krak 20 * 2 = 40 and one burna 6 make 226.
        QTest::newRow("Burna Boyz, twenty with krak and one burna")
            << "TBB" << QVariantMap{{"TBBCount", 20}, {"TBBKrak", true}, {"TBBWpnB", 1}} << 226
            << boyz("20 Burna Boyz", "Slugga, Choppa, Krak stikkbombz, Burna", 226);

        QTest::newRow("Tankbustas, as they start")
            << "TTB" << QVariantMap{} << 88 << boyz("8 Tankbustas", bustas, 88);
        // The singular has a capital L and the plural a small one, so the singular cannot be made
        // from the plural by dropping the s. A launcha adds 6 points here.
        QTest::newRow("Tankbustas, one rokkit launcha with a capital L")
            << "TTB" << QVariantMap{{"TTBWpnRL", 1}} << 94 << boyz("8 Tankbustas", bustas + ", Rokkit Launcha", 94);
        QTest::newRow("Tankbustas, three rokkit launchas")
            << "TTB" << QVariantMap{{"TTBWpnRL", 3}} << 106
            << boyz("8 Tankbustas", bustas + ", 3 Rokkit launchas", 106);
        QTest::newRow("Tankbustas, ten with two")
            << "TTB" << QVariantMap{{"TTBCount", 10}, {"TTBWpnRL", 2}} << 122
            << boyz("10 Tankbustas", bustas + ", 2 Rokkit launchas", 122);

        // The ten texts between the unit's name and its price, which both Gretchin cases share. At
        // 3 points a model, 16 cost 48 and 30 cost 90.
        const QStringList gretchins{"2", "2", "2", "2", "1", "2", "1", "5", "-", "Grot blasta"};
        QTest::newRow("Gretchin Mobz, as they start")
            << "TGM" << QVariantMap{} << 48 << (QStringList{"16 Gretchins"} + gretchins + QStringList{"48", "T"});
        QTest::newRow("Gretchin Mobz, thirty")
            << "TGM" << QVariantMap{{"TGMCount", 30}} << 90
            << (QStringList{"30 Gretchins"} + gretchins + QStringList{"90", "T"});

        QTest::newRow("Slugga Boyz Nob, nothing chosen")
            << "TSLN" << QVariantMap{} << 20 << nob("4", "7", "6+", "", 20);
        QTest::newRow("Slugga Boyz Nob, choppa and slugga free")
            << "TSLN" << QVariantMap{{"TSLNList", QStringList{"Choppa", "Slugga"}}} << 20
            << nob("4", "7", "6+", "Choppa, Slugga", 20);
        // The items come out in the order of the entry's own list, not in the order chosen. The
        // claw adds 25 points and doubles S from 4 to 8.
        QTest::newRow("Slugga Boyz Nob, with a power claw")
            << "TSLN" << QVariantMap{{"TSLNList", QStringList{"Choppa", "Slugga", "Power claw"}}} << 45
            << nob("8", "7", "6+", "Choppa, Power claw, Slugga", 45);
        // Both weapons are paid for, 20 + 10 + 25 = 55, but S is 8: the claw, later in the list,
        // doubles the profile's own 4 and does not build on the 'uge choppa's bonus.
        QTest::newRow("Slugga Boyz Nob, claw comes after the 'uge choppa")
            << "TSLN" << QVariantMap{{"TSLNList", QStringList{"Power claw", "'Uge choppa"}}} << 55
            << nob("8", "7", "6+", "'Uge choppa, Power claw", 55);

        QTest::newRow("Shoota Boyz Nob, only the choppa priced")
            << "TSHN" << QVariantMap{{"TSHNList", QStringList{"Choppa", "Shoota"}}} << 22
            << nob("4", "7", "6+", "Choppa, Shoota", 22);
        // The bonce costs 10 points and betters the save by one, from 6+ to 5+.
        QTest::newRow("Shoota Boyz Nob, bonce alone")
            << "TSHN" << QVariantMap{{"TSHNList", QStringList{"Bionik bonce"}}} << 30
            << nob("4", "7", "5+", "Bionik bonce", 30);
        // Armour and bonce work together on the save, which ends at 3+, and cost 8 + 10 on top of
        // 20.
        QTest::newRow("Shoota Boyz Nob, armour and bonce")
            << "TSHN" << QVariantMap{{"TSHNList", QStringList{"'Eavy armour", "Bionik bonce"}}} << 38
            << nob("4", "7", "3+", "'Eavy armour, Bionik bonce", 38);
        // The save stays at 2+ although the bonce is chosen too, and S and Ld both rise to 8.
        QTest::newRow("Shoota Boyz Nob, mega armour, bonce, big horns")
            << "TSHN"
            << QVariantMap{{"TSHNList", QStringList{"Mega armour", "Bionik bonce", "Big horns/iron gob"}}}
            << 66 << nob("8", "8", "2+", "Mega armour, Big horns/iron gob, Bionik bonce", 66);

        QTest::newRow("Stikk Bommas Nob, his mob's bombz free")
            << "TSBN"
            << QVariantMap{{"TSBNList", QStringList{"Slugga", "Frag stikkbombz", "Krak stikkbombz"}}}
            << 21 << nob("4", "7", "6+", "Slugga, Frag stikkbombz, Krak stikkbombz", 21);
        // Counters follow the list's items in the text and use the same singular and plural rule.
        // The sum 21 + 3 + 4 + 2 * 6 = 40 fits the prices in the other cases.
        QTest::newRow("Stikk Bommas Nob, tankbusta bombz priced, runts and squigs")
            << "TSBN"
            << QVariantMap{{"TSBNList", QStringList{"Tankbusta bombz"}}, {"TSBNAmmoRunt", 1}, {"TSBNAttackSquig", 2}}
            << 40 << nob("4", "7", "6+", "Tankbusta bombz, Ammo runt, 2 Attack squigs", 40);

        // The same two weapons as for the Slugga Boyz Nob, in the opposite list order: now the
        // 'uge choppa comes last, and S is 4 + 2 = 6 instead of 8. Changing the order of a list
        // can therefore change the profile as well as the text.
        QTest::newRow("Tankbustas Nob, his list puts the 'uge choppa after the claw")
            << "TTBN" << QVariantMap{{"TTBNList", QStringList{"Power claw", "'Uge choppa"}}} << 57
            << nob("6", "7", "6+", "Power claw, 'Uge choppa", 57);
        // The item and the counter are priced and written separately, not merged into "2 Ammo
        // runts": 22 + 4 + 4 = 30.
        QTest::newRow("Tankbustas Nob, an ammo runt as item and as counter")
            << "TTBN" << QVariantMap{{"TTBNList", QStringList{"Ammo runt"}}, {"TTBNAmmoRunt", 1}} << 30
            << nob("4", "7", "6+", "Ammo runt, Ammo runt", 30);
        QTest::newRow("Tankbustas Nob, his mob's gear free, krak priced")
            << "TTBN"
            << QVariantMap{{"TTBNList", QStringList{"Slugga", "Frag stikkbombz", "Krak stikkbombz",
                                                    "Tankbusta bombz"}}}
            << 24 << nob("4", "7", "6+", "Slugga, Frag stikkbombz, Krak stikkbombz, Tankbusta bombz", 24);
        // The squig item and the counter's three stay apart in the text here too, though four
        // squigs are paid for.
        QTest::newRow("Tankbustas Nob, squig item and counters, mega armour and big horns")
            << "TTBN"
            << QVariantMap{{"TTBNList", QStringList{"Attack squig", "Big horns/iron gob", "Mega armour"}},
                           {"TTBNAttackSquig", 3}}
            << 82 << nob("8", "8", "2+", "Attack squig, Big horns/iron gob, Mega armour, 3 Attack squigs", 82);

        QTest::newRow("Burna Boyz Mekboy, slugga and choppa free")
            << "TBBM" << QVariantMap{{"TBBMList", QStringList{"Slugga", "Choppa"}}} << 18
            << mekboy("3", "6+", "Choppa, Slugga", 18);
        // The claw is last in this list, so S is 3 * 2 = 6. The price is 18 + 10 + 25 = 53.
        QTest::newRow("Burna Boyz Mekboy, 'uge choppa and claw")
            << "TBBM" << QVariantMap{{"TBBMList", QStringList{"'Uge choppa", "Power claw"}}} << 53
            << mekboy("6", "6+", "'Uge choppa, Power claw", 53);
        QTest::newRow("Burna Boyz Mekboy, force field and two oilers")
            << "TBBM" << QVariantMap{{"TBBMList", QStringList{"Kustom force field"}}, {"TBBMOiler", 2}} << 50
            << mekboy("3", "6+", "Kustom force field, 2 Grot oilers", 50);
        // Shows the counters' order in the text: runt, squig, oiler. They add 4 + 6 + 6 to 18 + 8
        // + 10, which makes 52.
        QTest::newRow("Burna Boyz Mekboy, every counter, armour and bonce")
            << "TBBM"
            << QVariantMap{{"TBBMList", QStringList{"'Eavy armour", "Bionik bonce"}}, {"TBBMAmmoRunt", 1},
                           {"TBBMAttackSquig", 1}, {"TBBMOiler", 1}}
            << 52 << mekboy("3", "3+", "'Eavy armour, Bionik bonce, Ammo runt, Attack squig, Grot oiler", 52);

        QTest::newRow("Slaver, nothing chosen")
            << "TGMS" << QVariantMap{} << 9 << slaver("3", "6+", "", 9);
        QTest::newRow("Slaver, grabba stik and a squighound")
            << "TGMS" << QVariantMap{{"TGMSList", QStringList{"Grabba stik"}}, {"TGMSSquighound", 1}} << 19
            << slaver("3", "6+", "Grabba stik, Squighound", 19);
        // The 'uge choppa on its own adds 2 to S, from 3 to 5. The price is 9 + 10 + 4 + 3 * 5 =
        // 38.
        QTest::newRow("Slaver, 'uge choppa, runt, three squighounds")
            << "TGMS"
            << QVariantMap{{"TGMSList", QStringList{"'Uge choppa"}}, {"TGMSAmmoRunt", 1}, {"TGMSSquighound", 3}}
            << 38 << slaver("5", "6+", "'Uge choppa, Ammo runt, 3 Squighounds", 38);
        // 9 + 25 + 8 + 10 = 52, with the claw doubling S to 6 and the save at 3+ as for the Nob
        // with the same armour and bonce.
        QTest::newRow("Slaver, claw, armour and bonce")
            << "TGMS" << QVariantMap{{"TGMSList", QStringList{"Power claw", "'Eavy armour", "Bionik bonce"}}}
            << 52 << slaver("6", "3+", "Power claw, 'Eavy armour, Bionik bonce", 52);
    }

    void entries() { checkEntryCase(); }
};

QTEST_GUILESS_MAIN(TestTroops)
#include "tst_troops.moc"
