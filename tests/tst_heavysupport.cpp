// The Heavy Support entries' rules (Big Gunz with Slaver and Mekboy,
// dreadnought, Killer Kan, Battlewagon): the price and the thirteen row texts
// for a setting of the options.
#include "catalogue/entries.h"
#include "catalogue/rules.h"

#include <QTest>
#include <QVariantMap>

#include "entrytesting.h"

using namespace catalogue;
using namespace entrytesting;


namespace {

// A row: column 1, the nine profile texts, equipment, cost and code.
QStringList row(const QString &unit, const QStringList &profile, const QString &equipment, int cost,
                const QString &code)
{
    // One text, nine profile texts and three more make the thirteen of an army column, so a
    // profile of any other length would shift equipment, cost and code out of place.
    return QStringList{unit} + profile + QStringList{equipment, QString::number(cost), code};
}

} // namespace

// QTest pairs entries() with entries_data() by name and runs it once per data row, so the two must
// be renamed together. A data row holds the entry's prefix, the options to change, the expected
// price and the expected texts; options left out of the map keep their starting values.
class TestHeavySupport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entries_data()
    {
        // The columns must exist before the first newRow(), and the values streamed into a row
        // must follow their order and types.
        addEntryColumns();

        const QStringList guns{"2", "2", "2", "2", "1", "2", "1", "5", "-"};
        // Three guns are the starting count, at 30 points for one: 3 x 30 = 90.
        QTest::newRow("Big Gunz, as they start")
            << "HSBG" << QVariantMap{} << 90
            << row("3 Lobbas", guns, "", 90, "HS");
        // An additional gretchin costs 3 points, so one gun and nine of them make 30 + 9 x 3 = 57.
        QTest::newRow("Big Gunz, one zzap gun, nine gretchins")
            << "HSBG" << QVariantMap{{"HSBGCount", 1}, {"HSBGGretchins", 9}, {"HSBGWeapons", "Zzap guns"}}
            << 57
            << row("1 Zzap gun", guns, "9 additional gretchins", 57, "HS");
        // The plural is irregular here: one is a "Zzap gun", two are "Zzap gunz", while kannons
        // and lobbas simply take an s.
        QTest::newRow("Big Gunz, two zzap guns are gunz")
            << "HSBG" << QVariantMap{{"HSBGCount", 2}, {"HSBGWeapons", "Zzap guns"}}
            << 60
            << row("2 Zzap gunz", guns, "", 60, "HS");
        QTest::newRow("Big Gunz, one kannon, one gretchin")
            << "HSBG" << QVariantMap{{"HSBGCount", 1}, {"HSBGGretchins", 1}, {"HSBGWeapons", "Kannons"}}
            << 33
            << row("1 Kannon", guns, "1 additional gretchin", 33, "HS");
        // The count is not set, so the starting three guns stand: 90 + 2 x 3 = 96.
        QTest::newRow("Big Gunz, three kannons, two gretchins")
            << "HSBG" << QVariantMap{{"HSBGGretchins", 2}, {"HSBGWeapons", "Kannons"}}
            << 96
            << row("3 Kannons", guns, "2 additional gretchins", 96, "HS");
        QTest::newRow("Big Gunz, one lobba")
            << "HSBG" << QVariantMap{{"HSBGCount", 1}} << 30
            << row("1 Lobba", guns, "", 30, "HS");

        const QStringList crew{"4", "2", "3", "4", "1", "2", "2", "7", "6+"};
        // Copies the crew profile and replaces its third and ninth texts, the two that wargear
        // changes in the cases below. The shared profile itself stays untouched for the other
        // rows.
        auto crewWith = [&](const char *s, const char *sv) {
            QStringList p = crew;
            p[2] = QLatin1String(s);
            p[8] = QLatin1String(sv);
            return p;
        };
        QTest::newRow("Slaver, as he starts") << "HSBGS" << QVariantMap{} << 9
            << row("- Slaver", crew, "", 9, "hs");
        // The two weapons together add 3 points to the starting 9, and the profile does not
        // change.
        QTest::newRow("Slaver, choppa and slugga are not free")
            << "HSBGS" << QVariantMap{{"HSBGSList", QStringList{"Choppa", "Slugga"}}}
            << 12
            << row("- Slaver", crew, "Choppa, Slugga", 12, "hs");
        // The options are given in a different order from the expected text, which shows that the
        // equipment follows the entry's own order. With both weapons chosen the third profile text
        // is the claw's 6, not the 5 that the 'uge choppa gives the Mekboy below. A count of one
        // is written without a number, as in "Ammo runt", and two becomes "2 Squighounds".
        QTest::newRow("Slaver, claw beats choppa, bonce on 'eavy armour, runt and squighounds")
            << "HSBGS"
            << QVariantMap{{"HSBGSList", QStringList{"Bionik bonce", "'Eavy armour", "Power claw", "'Uge choppa"}},
                           {"HSBGSAmmoRunt", 1}, {"HSBGSSquighound", 2}}
            << 76
            << row("- Slaver", crewWith("6", "3+"),
                   "'Uge choppa, Power claw, 'Eavy armour, Bionik bonce, Ammo runt, 2 Squighounds", 76, "hs");
        QTest::newRow("Slaver, grabba stik and three squigs")
            << "HSBGS" << QVariantMap{{"HSBGSList", QStringList{"Grabba stik"}}, {"HSBGSAttackSquig", 3}}
            << 32
            << row("- Slaver", crew, "Grabba stik, 3 Attack squigs", 32, "hs");
        QTest::newRow("Mekboy, as he starts") << "HSBGM" << QVariantMap{} << 9
            << row("- Mekboy", crew, "", 9, "hs");
        // Without 'eavy armour the bonce brings the ninth text to 5+, against 3+ for the Slaver
        // who has both.
        QTest::newRow("Mekboy, choppa, force field, bonce, two oilers")
            << "HSBGM"
            << QVariantMap{{"HSBGMList", QStringList{"'Uge choppa", "Kustom force field", "Bionik bonce"}},
                           {"HSBGMOiler", 2}}
            << 61
            << row("- Mekboy", crewWith("5", "5+"),
                   "'Uge choppa, Kustom force field, Bionik bonce, 2 Grot oilers", 61, "hs");
        // The squig is written before the oiler although the map names the oiler first. Together
        // they add 12 to the starting 9.
        QTest::newRow("Mekboy, one oiler, one squig")
            << "HSBGM" << QVariantMap{{"HSBGMOiler", 1}, {"HSBGMAttackSquig", 1}}
            << 21
            << row("- Mekboy", crew, "Attack squig, Grot oiler", 21, "hs");

        // The third and seventh texts depend on how many arms carry a twin weapon. With none they
        // are 10 and 3 beside two power claws, with one they are 10 and 2 beside a single claw,
        // and with both they are 5 and 2 with no claw left.
        auto dread = [](const char *s, const char *a) {
            return QStringList{"4", "2", s, "-", "-", "2", a, "-", "-"};
        };
        QTest::newRow("Dreadnought, as it starts")
            << "HSOD" << QVariantMap{}
            << 86
            << row("Ork dreadnought", dread("10", "3"),
                   "(F:12 S:12 R:10), Big shoota, Big shoota, 2 power claws", 86, "HS");
        // Two twin big shootas add 16 points: 86 + 16 = 102. Unlike the Battlewagon's guns, equal
        // arm weapons are not merged into a count but written twice.
        QTest::newRow("Dreadnought, both arms twin big shootas")
            << "HSOD" << QVariantMap{{"HSODTwin1", true}, {"HSODTwin2", true}}
            << 102
            << row("Ork dreadnought", dread("5", "2"), "(F:12 S:12 R:10), Twin big shoota, Twin big shoota",
                   102, "HS");
        QTest::newRow("Dreadnought, twin mega blasta left, skorcha right")
            << "HSOD" << QVariantMap{{"HSODWpn1", "Mega blasta"}, {"HSODTwin1", true}, {"HSODWpn2", "Skorcha"}}
            << 105
            << row("Ork dreadnought", dread("10", "2"),
                   "(F:12 S:12 R:10), Twin mega blasta, Skorcha, Power claw", 105, "HS");
        QTest::newRow("Dreadnought, twin rokkit right, every upgrade")
            << "HSOD"
            << QVariantMap{{"HSODWpn2", "Rokkit launcha"}, {"HSODTwin2", true}, {"HSODAP", true},
                           {"HSODSL", true}, {"HSODSC", true}}
            << 102
            << row("Ork dreadnought", dread("10", "2"),
                   "(F:12 S:12 R:10), Big shoota, Twin rokkit launcha, Power claw, Armour plates, "
                   "Searchlight, Stikkbomb chucka",
                   102, "HS");
        // The plates take 10 of the 14 points above the starting 86, which leaves 4 for both twin
        // skorchas together.
        QTest::newRow("Dreadnought, twin skorchas, plates a flat 10")
            << "HSOD"
            << QVariantMap{{"HSODWpn1", "Skorcha"}, {"HSODWpn2", "Skorcha"}, {"HSODTwin1", true},
                           {"HSODTwin2", true}, {"HSODAP", true}}
            << 100
            << row("Ork dreadnought", dread("5", "2"),
                   "(F:12 S:12 R:10), Twin skorcha, Twin skorcha, Armour plates", 100, "HS");
        // Changing the weapons without twinning them leaves both claws and the starting profile as
        // they were.
        QTest::newRow("Dreadnought, plain rokkit and mega blasta, searchlight")
            << "HSOD" << QVariantMap{{"HSODWpn1", "Rokkit launcha"}, {"HSODWpn2", "Mega blasta"}, {"HSODSL", true}}
            << 91
            << row("Ork dreadnought", dread("10", "3"),
                   "(F:12 S:12 R:10), Rokkit launcha, Mega blasta, 2 power claws, Searchlight", 91, "HS");

        const QStringList kan{"4", "2", "10", "-", "-", "2", "2", "-", "-"};
        QTest::newRow("Killer Kan, as it starts")
            << "HSKK" << QVariantMap{} << 45
            << row("Killer kan", kan, "(F:11 S:11 R:10), Big shoota, Power claw", 45, "HS");
        // Of the 9 points above the starting 45 the plates take 5, so the skorcha, searchlight and
        // chucka share the other 4.
        QTest::newRow("Killer Kan, skorcha and every upgrade")
            << "HSKK"
            << QVariantMap{{"HSKKWeapon", "Skorcha"}, {"HSKKAP", true}, {"HSKKSL", true}, {"HSKKSC", true}}
            << 54
            << row("Killer kan", kan,
                   "(F:11 S:11 R:10), Skorcha, Power claw, Armour plates, Searchlight, Stikkbomb chucka", 54,
                   "HS");
        // A secondary entry gets a leading dash and the code in lower case. The price is 45 + 5
        // for the plates, so the rokkit launcha costs nothing extra.
        QTest::newRow("Killer Kan, secondary, rokkit, plates a flat 5")
            << "HSKK" << QVariantMap{{"HSKKEntry", "Secondary"}, {"HSKKWeapon", "Rokkit launcha"}, {"HSKKAP", true}}
            << 50
            << row("- Killer kan", kan, "(F:11 S:11 R:10), Rokkit launcha, Power claw, Armour plates", 50, "hs");

        const QStringList wagon{"-", "2", "-", "-", "-", "-", "-", "-", "-"};
        // The three weapon lists start alike, and equal guns are merged into one counted text.
        QTest::newRow("Battlewagon, as it starts")
            << "HSBW" << QVariantMap{} << 120
            << row("Battlewagon", wagon, "(F:13 S:12 R:10), 3 Twin big shootas", 120, "HS");
        // The kannon adds 15 and a bolt-on 10, so 120 + 15 + 2 x 10 = 155; the skorchas cost
        // nothing extra.
        QTest::newRow("Battlewagon, kannon, two skorchas, two bolt-ons")
            << "HSBW"
            << QVariantMap{{"HSBWWpn1", "Kannon"}, {"HSBWWpn2", "Skorcha"}, {"HSBWWpn3", "Skorcha"},
                           {"HSBWBolton", 2}}
            << 155
            << row("Battlewagon", wagon, "(F:13 S:12 R:10), Kannon, 2 Skorchas, 2 Bolt-on big shootas", 155, "HS");
        QTest::newRow("Battlewagon, plates a flat 10")
            << "HSBW" << QVariantMap{{"HSBWList", QStringList{"Armour plates"}}}
            << 130
            << row("Battlewagon", wagon, "(F:13 S:12 R:10), 3 Twin big shootas, Armour plates", 130, "HS");
        // The option's value is "Zzap gub" while the row reads "Zzap gun", so the two spellings
        // here differ on purpose. The third list is left alone and still supplies the twin big
        // shoota, which is written ahead of the rokkit launcha from the second list.
        QTest::newRow("Battlewagon, zzap gub written as gun, one of each gun, one bolt-on")
            << "HSBW"
            << QVariantMap{{"HSBWWpn1", "Zzap gub"}, {"HSBWWpn2", "Twin rokkit launcha"},
                           {"HSBWBolton", 1}, {"HSBWList", QStringList{"Stikkbomb chucka", "Spikes 'n blades"}}}
            << 153
            << row("Battlewagon", wagon,
                   "(F:13 S:12 R:10), Zzap gun, Twin big shoota, Twin rokkit launcha, Bolt-on big shoota, "
                   "Spikes 'n blades, Stikkbomb chucka",
                   153, "HS");
        // The lists hold skorcha, rokkit launcha and big shoota, yet the text runs the other way
        // round: the order belongs to the kinds of gun. None of the three changes the price of
        // 120.
        QTest::newRow("Battlewagon, guns counted by kind, not by list")
            << "HSBW"
            << QVariantMap{{"HSBWWpn1", "Skorcha"}, {"HSBWWpn2", "Twin rokkit launcha"},
                           {"HSBWWpn3", "Twin big shoota"}}
            << 120
            << row("Battlewagon", wagon, "(F:13 S:12 R:10), Twin big shoota, Twin rokkit launcha, Skorcha", 120,
                   "HS");
        QTest::newRow("Battlewagon, lobba")
            << "HSBW" << QVariantMap{{"HSBWWpn1", "Lobba"}}
            << 135
            << row("Battlewagon", wagon, "(F:13 S:12 R:10), Lobba, 2 Twin big shootas", 135, "HS");
        // Five bolt-ons add 50 and the eleven upgrades 49: 120 + 50 + 49 = 219.
        QTest::newRow("Battlewagon, every upgrade, five bolt-ons")
            << "HSBW"
            << QVariantMap{{"HSBWBolton", 5},
                           {"HSBWList", QStringList{"Armour plates", "Big grabber", "Boarding plank",
                                                    "Grot riggers", "Red paint job", "Reinforced ram",
                                                    "Searchlight", "Spikes 'n blades", "Stikkbomb chucka",
                                                    "Turbo boosta", "Wrecker ball"}}}
            << 219
            << row("Battlewagon", wagon,
                   "(F:13 S:12 R:10), 3 Twin big shootas, 5 Bolt-on big shootas, Armour plates, Big grabber, "
                   "Boarding plank, Grot riggers, Red paint job, Reinforced ram, Searchlight, "
                   "Spikes 'n blades, Stikkbomb chucka, Turbo boosta, Wrecker ball",
                   219, "HS");
    }

    void entries() { checkEntryCase(); }
};

// These rules are checked without any window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestHeavySupport)
#include "tst_heavysupport.moc"
