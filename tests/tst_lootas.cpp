// The Lootas and their Nob: the price and the thirteen row texts for a setting
// of the options.
#include "catalogue/entries.h"
#include "catalogue/rules.h"

#include <QTest>
#include <QVariantMap>

#include "entrytesting.h"

using namespace catalogue;
using namespace entrytesting;



// Pins the price and row text of two catalogue entries, HSL and HSLN, over many settings of their
// options. The data slot fills a table in which each case gives an entry's prefix, the options
// that differ from the start, the expected price and the expected row. Qt Test runs the data slot
// first and then the test slot once for each case, so new behaviour is covered by adding a case,
// not a slot. The price stands in a case twice, as a number and inside the row, and both have to
// change together.
class TestLootas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entries_data()
    {
        // The columns have to exist before the first newRow, and each case streams its values in
        // their order: prefix, options, price, row.
        addEntryColumns();

        // An empty map leaves the options at their start: five models at 10 points each, SM
        // Tactical shown and no extra weapon, hence 50.
        QTest::newRow("Lootas as they start")
            << "HSL" << QVariantMap{} << 50 << lootasRow(5, "(SM Tactical) Shootas", 50);
        // The extras add 40 to the 50 for five models. Choice and row are worded differently:
        // Meltagun is written Melta gun, and Both becomes Frag & Krak grenades.
        QTest::newRow("SM Tactical: melta, lascannon, both grenades")
            << "HSL"
            << QVariantMap{{"HSLTypeSMTSpecial", "Meltagun"}, {"HSLTypeSMTHeavy", "Lascannon"},
                           {"HSLTypeSMTGrenades", "Both"}}
            << 90 << lootasRow(5, "(SM Tactical) Shootas, Melta gun, Lascannon, Frag & Krak grenades", 90);
        QTest::newRow("SM Tactical: plasma, bolter, frag for ten")
            << "HSL"
            << QVariantMap{{"HSLCount", 10}, {"HSLTypeSMTSpecial", "Plasmagun"},
                           {"HSLTypeSMTHeavy", "Heavy bolter"}, {"HSLTypeSMTGrenades", "Frag"}}
            << 121 << lootasRow(10, "(SM Tactical) Shootas, Plasma gun, Heavy bolter, Frag grenades", 121);
        QTest::newRow("SM Tactical: flamer, krak for four")
            << "HSL"
            << QVariantMap{{"HSLCount", 4}, {"HSLTypeSMTSpecial", "Flamer"}, {"HSLTypeSMTGrenades", "Krak"}}
            << 54 << lootasRow(4, "(SM Tactical) Shootas, Flamer, Krak grenades", 54);

        // Equal weapons from different lists are gathered into one phrase with a count, so the
        // lascannons of lists one and three become 2 Lascannons. A single weapon is written
        // without a number.
        QTest::newRow("SM Devastator: two lascannons, multimelta, plasma cannon")
            << "HSL"
            << QVariantMap{{"HSLType", "SM Devastator"}, {"HSLTypeSMDHeavy1", "Lascannon"},
                           {"HSLTypeSMDHeavy2", "Multimelta"}, {"HSLTypeSMDHeavy3", "Lascannon"},
                           {"HSLTypeSMDHeavy4", "Plasma cannon"}}
            << 190 << lootasRow(5, "(SM Devastator) Shootas, 2 Lascannons, Multimelta, Plasmacannon", 190);
        // Lists left at their start add neither price nor text, whichever list is used: 50 + 20
        // for the launcher.
        QTest::newRow("SM Devastator: the fourth list alone is priced")
            << "HSL" << QVariantMap{{"HSLType", "SM Devastator"}, {"HSLTypeSMDHeavy4", "Missile launcher"}}
            << 70 << lootasRow(5, "(SM Devastator) Shootas, Missile launcher", 70);
        // The order in the row comes from the weapons, not from the lists: the plasma cannon
        // chosen in the first list is written last.
        QTest::newRow("SM Devastator: four heavy bolters, written in weapon order")
            << "HSL"
            << QVariantMap{{"HSLType", "SM Devastator"}, {"HSLTypeSMDHeavy1", "Plasma cannon"},
                           {"HSLTypeSMDHeavy2", "Heavy bolter"}, {"HSLTypeSMDHeavy3", "Heavy bolter"},
                           {"HSLTypeSMDHeavy4", "Missile launcher"}}
            << 135 << lootasRow(5, "(SM Devastator) Shootas, 2 Heavy bolters, Missile launcher, Plasmacannon", 135);

        // Indexed by the number of rifles among five models. A number is written only in a mixed
        // squad and only above one, so the first and last texts have none and a lone shoota or
        // rifle goes without.
        const QStringList scoutGear{"(SM Scout) Shootas",
                                    "(SM Scout) 4 Shootas, Sniper rifle",
                                    "(SM Scout) 3 Shootas, 2 Sniper rifles",
                                    "(SM Scout) 2 Shootas, 3 Sniper rifles",
                                    "(SM Scout) Shoota, 4 Sniper rifles",
                                    "(SM Scout) Sniper rifles"};
        // addRow formats its name printf-style, which gives each pass its own. The sum binds
        // tighter than the stream operator and goes in as one int: three rifles give 50 + 15 = 65.
        for (int p = 0; p <= 5; ++p)
            QTest::addRow("SM Scout: five models, %d sniper rifles", p)
                << "HSL" << QVariantMap{{"HSLType", "SM Scout"}, {"HSLTypeSMSSnipers", p}} << 50 + 5 * p
                << lootasRow(5, scoutGear[p], 50 + 5 * p);
        QTest::newRow("SM Scout: ten models, three rifles")
            << "HSL" << QVariantMap{{"HSLType", "SM Scout"}, {"HSLCount", 10}, {"HSLTypeSMSSnipers", 3}}
            << 115 << lootasRow(10, "(SM Scout) 7 Shootas, 3 Sniper rifles", 115);
        // One model is left without a rifle, so Shoota turns singular at this size too: 100 + 9 *
        // 5 = 145.
        QTest::newRow("SM Scout: ten models, nine rifles")
            << "HSL" << QVariantMap{{"HSLType", "SM Scout"}, {"HSLCount", 10}, {"HSLTypeSMSSnipers", 9}}
            << 145 << lootasRow(10, "(SM Scout) Shoota, 9 Sniper rifles", 145);
        // Four models cannot carry five rifles, so 5 is cut to 4 for both price and text: 40 + 4 *
        // 5 = 60, where five rifles would give 65.
        QTest::newRow("SM Scout: bar beyond the count is held to the count")
            << "HSL" << QVariantMap{{"HSLType", "SM Scout"}, {"HSLCount", 4}, {"HSLTypeSMSSnipers", 5}}
            << 60 << lootasRow(4, "(SM Scout) Sniper rifles", 60);
        // 50 for the models, 10 for two rifles, 20 for the autocannon and 15 for the grenades make
        // 95. The autocannon takes no model out of the count: shootas and rifles still add up to
        // five.
        QTest::newRow("SM Scout: rifles, autocannon, both grenades")
            << "HSL"
            << QVariantMap{{"HSLType", "SM Scout"}, {"HSLTypeSMSSnipers", 2}, {"HSLTypeSMSHeavy", "Autocannon"},
                           {"HSLTypeSMSGrenades", "Both"}}
            << 95 << lootasRow(5, "(SM Scout) 3 Shootas, 2 Sniper rifles, Autocannon, Frag & Krak grenades", 95);

        // Frag is a yes or no option on this page, not a choice by text. The shortened choice
        // Grenade l. is written out in the row.
        QTest::newRow("IG Infantry: grenade launcher, mortar, frag")
            << "HSL"
            << QVariantMap{{"HSLType", "IG Infantry"}, {"HSLTypeIGISpecial", "Grenade l."},
                           {"HSLTypeIGIHeavy", "Mortar"}, {"HSLTypeIGIFrag", true}}
            << 78 << lootasRow(5, "(IG Infantry) Shootas, Grenade launcher, Mortar, Frag grenades", 78);
        // This page writes Plasmagun where SM Tactical writes Plasma gun, so one table of weapon
        // names cannot serve both pages.
        QTest::newRow("IG Infantry: plasmagun and heavy bolter, their own spelling")
            << "HSL"
            << QVariantMap{{"HSLType", "IG Infantry"}, {"HSLTypeIGISpecial", "Plasmagun"},
                           {"HSLTypeIGIHeavy", "Heavy bolter"}}
            << 68 << lootasRow(5, "(IG Infantry) Shootas, Plasmagun, Heavy bolter", 68);
        // Seven models show that the charge follows the count: 7 * 10 + 7 * 1 = 77.
        QTest::newRow("IG Infantry: frag grenades cost one a model")
            << "HSL" << QVariantMap{{"HSLType", "IG Infantry"}, {"HSLCount", 7}, {"HSLTypeIGIFrag", true}}
            << 77 << lootasRow(7, "(IG Infantry) Shootas, Frag grenades", 77);

        QTest::newRow("IG Fire support: three autocannons")
            << "HSL"
            << QVariantMap{{"HSLType", "IG Fire support"}, {"HSLTypeIGFHeavy1", "Autocannon"},
                           {"HSLTypeIGFHeavy2", "Autocannon"}, {"HSLTypeIGFHeavy3", "Autocannon"}}
            << 125 << lootasRow(5, "(IG Fire support) Shootas, 3 Autocannons", 125);
        // Two bolters at 15 and an autocannon at 25 add 55. The bolters are joined although
        // another weapon stands between them in the lists.
        QTest::newRow("IG Fire support: bolters around an autocannon")
            << "HSL"
            << QVariantMap{{"HSLType", "IG Fire support"}, {"HSLTypeIGFHeavy1", "Heavy bolter"},
                           {"HSLTypeIGFHeavy2", "Autocannon"}, {"HSLTypeIGFHeavy3", "Heavy bolter"}}
            << 105 << lootasRow(5, "(IG Fire support) Shootas, 2 Heavy bolters, Autocannon", 105);
        // A lascannon costs 30 on this page, so the row adds 20 + 2 * 30 to the 50.
        QTest::newRow("IG Anti-tank: missile launcher, two lascannons")
            << "HSL"
            << QVariantMap{{"HSLType", "IG Anti-tank"}, {"HSLTypeIGAHeavy1", "Missile launcher"},
                           {"HSLTypeIGAHeavy2", "Lascannon"}, {"HSLTypeIGAHeavy3", "Lascannon"}}
            << 130 << lootasRow(5, "(IG Anti-tank) Shootas, Missile launcher, 2 Lascannons", 130);

        // Every other page carries weapons; only the page shown counts.
        const QVariantMap everywhere{
            {"HSLTypeSMTSpecial", "Meltagun"}, {"HSLTypeSMTHeavy", "Lascannon"},
            {"HSLTypeSMTGrenades", "Both"},    {"HSLTypeSMDHeavy1", "Lascannon"},
            {"HSLTypeSMSSnipers", 3},          {"HSLTypeSMSHeavy", "Autocannon"},
            {"HSLTypeIGISpecial", "Flamer"},   {"HSLTypeIGIFrag", true},
            {"HSLTypeIGFHeavy2", "Autocannon"}, {"HSLTypeIGAHeavy3", "Lascannon"}};
        // Works on a copy, so the shared settings stay the same for the next case and only the
        // page shown differs.
        auto showing = [&](const QString &page) {
            QVariantMap options = everywhere;
            options.insert("HSLType", page);
            return options;
        };
        QTest::newRow("weapons on every page, SM Tactical shown")
            << "HSL" << showing("SM Tactical") << 90
            << lootasRow(5, "(SM Tactical) Shootas, Melta gun, Lascannon, Frag & Krak grenades", 90);
        // The same weapon is priced by page: a lascannon adds 35 here and 30 under IG Anti-tank,
        // so a page must not borrow another's price.
        QTest::newRow("weapons on every page, SM Devastator shown")
            << "HSL" << showing("SM Devastator") << 85 << lootasRow(5, "(SM Devastator) Shootas, Lascannon", 85);
        QTest::newRow("weapons on every page, SM Scout shown")
            << "HSL" << showing("SM Scout") << 85
            << lootasRow(5, "(SM Scout) 2 Shootas, 3 Sniper rifles, Autocannon", 85);
        // Flamer 3 and frag 5 for five models make 58. The heavy weapon is not set for this page,
        // so the row names none.
        QTest::newRow("weapons on every page, IG Infantry shown")
            << "HSL" << showing("IG Infantry") << 58 << lootasRow(5, "(IG Infantry) Shootas, Flamer, Frag grenades", 58);
        QTest::newRow("weapons on every page, IG Fire support shown")
            << "HSL" << showing("IG Fire support") << 75 << lootasRow(5, "(IG Fire support) Shootas, Autocannon", 75);
        QTest::newRow("weapons on every page, IG Anti-tank shown")
            << "HSL" << showing("IG Anti-tank") << 80 << lootasRow(5, "(IG Anti-tank) Shootas, Lascannon", 80);

        // The ten leading texts of the Nob's row, name first and armour save last; gear, price and
        // code complete the thirteen.
        const QStringList nob{"- Nob", "4", "2", "4", "4", "2", "3", "3", "7", "5+"};
        // Changes name their column counting from 1, hence the step down by one for the list
        // index. {4, "8"} replaces the fourth text, and an empty list leaves the profile as it is.
        auto nobRow = [&](std::initializer_list<std::pair<int, QString>> changes, const QString &gear, int price) {
            QStringList row = nob;
            for (const auto &[column, text] : changes)
                row[column - 1] = text;
            // The stream operator yields a reference to the local row, but a lambda with a deduced
            // return type hands back a value, so the caller gets its own list.
            return row << gear << QString::number(price) << "hs";
        };
        QTest::newRow("Nob, nothing chosen") << "HSLN" << QVariantMap{} << 21 << nobRow({}, "", 21);
        QTest::newRow("Nob, shoota is free")
            << "HSLN" << QVariantMap{{"HSLNList", QStringList{"Shoota"}}} << 21 << nobRow({}, "Shoota", 21);
        QTest::newRow("Nob, shoota free beside priced armour")
            << "HSLN" << QVariantMap{{"HSLNList", QStringList{"Shoota", "'Eavy armour"}}} << 29
            << nobRow({{10, "4+"}}, "Shoota, 'Eavy armour", 29);
        // The bonce improves the save by one step, 5+ to 4+, and the next case shows it stacking
        // on 'eavy armour for 3+.
        QTest::newRow("Nob, bonce alone betters 5+")
            << "HSLN" << QVariantMap{{"HSLNList", QStringList{"Bionik bonce"}}} << 31
            << nobRow({{10, "4+"}}, "Bionik bonce", 31);
        QTest::newRow("Nob, armour and bonce")
            << "HSLN" << QVariantMap{{"HSLNList", QStringList{"'Eavy armour", "Bionik bonce"}}} << 39
            << nobRow({{10, "3+"}}, "'Eavy armour, Bionik bonce", 39);
        // 2+ is the limit: the step from the bonce is lost here, but its 10 points are still
        // charged.
        QTest::newRow("Nob, bonce cannot better mega armour")
            << "HSLN" << QVariantMap{{"HSLNList", QStringList{"Mega armour", "Bionik bonce"}}} << 61
            << nobRow({{4, "8"}, {10, "2+"}}, "Mega armour, Bionik bonce", 61);
        QTest::newRow("Nob, 'uge choppa")
            << "HSLN" << QVariantMap{{"HSLNList", QStringList{"'Uge choppa"}}} << 31
            << nobRow({{4, "6"}}, "'Uge choppa", 31);
        // The claw sets column 4 and the horns raise column 9 from 7 to 8. Runts and squigs are
        // numbers, not list items: two are written with their count, one without.
        QTest::newRow("Nob, claw, horns, two runts, a squig")
            << "HSLN"
            << QVariantMap{{"HSLNList", QStringList{"Power claw", "Big horns/iron gob"}}, {"HSLNAmmoRunt", 2},
                           {"HSLNAttackSquig", 1}}
            << 66 << nobRow({{4, "8"}, {9, "8"}}, "Power claw, Big horns/iron gob, 2 Ammo runts, Attack squig", 66);
    }

    // Runs once for each case of the data slot, which Qt Test finds by the same name with _data
    // added.
    void entries() { checkEntryCase(); }
};

// No window is opened, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestLootas)
#include "tst_lootas.moc"
