// The Heavy Support entries' rules (Big Gunz with Slaver and Mekboy,
// dreadnought, Killer Kan, Battlewagon): the price and the thirteen row texts
// for a setting of the options; and the Battlewagon and Killer Kan in the window.
#include "app/Unit1.h"
#include "widgets/armygrid.h"
#include "catalogue/entries.h"
#include "catalogue/rules.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "entrywindowtesting.h"
#include <QVariantMap>

using namespace catalogue;
using namespace entrytesting;

namespace {

// A row: column 1, the nine profile texts, equipment, cost and code.
QStringList row(const QString &unit, const QStringList &profile, const QString &equipment, int cost,
                const QString &code)
{
    return QStringList{unit} + profile + QStringList{equipment, QString::number(cost), code};
}

} // namespace

class TestHeavySupport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entries_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QStringList>("row");  // columns 1 to 13, 12 being the price

        const QStringList guns{"2", "2", "2", "2", "1", "2", "1", "5", "-"};
        QTest::newRow("Big Gunz, as they start")
            << "HSBG" << QVariantMap{} << row("3 Lobbas", guns, "", 90, "HS");
        QTest::newRow("Big Gunz, one zzap gun, nine gretchins")
            << "HSBG" << QVariantMap{{"HSBGCount", 1}, {"HSBGGretchins", 9}, {"HSBGWeapons", "Zzap guns"}}
            << row("1 Zzap gun", guns, "9 additional gretchins", 57, "HS");
        QTest::newRow("Big Gunz, two zzap guns are gunz")
            << "HSBG" << QVariantMap{{"HSBGCount", 2}, {"HSBGWeapons", "Zzap guns"}}
            << row("2 Zzap gunz", guns, "", 60, "HS");
        QTest::newRow("Big Gunz, one kannon, one gretchin")
            << "HSBG" << QVariantMap{{"HSBGCount", 1}, {"HSBGGretchins", 1}, {"HSBGWeapons", "Kannons"}}
            << row("1 Kannon", guns, "1 additional gretchin", 33, "HS");
        QTest::newRow("Big Gunz, three kannons, two gretchins")
            << "HSBG" << QVariantMap{{"HSBGGretchins", 2}, {"HSBGWeapons", "Kannons"}}
            << row("3 Kannons", guns, "2 additional gretchins", 96, "HS");
        QTest::newRow("Big Gunz, one lobba")
            << "HSBG" << QVariantMap{{"HSBGCount", 1}} << row("1 Lobba", guns, "", 30, "HS");

        const QStringList crew{"4", "2", "3", "4", "1", "2", "2", "7", "6+"};
        auto crewWith = [&](const char *s, const char *sv) {
            QStringList p = crew;
            p[2] = QLatin1String(s);
            p[8] = QLatin1String(sv);
            return p;
        };
        QTest::newRow("Slaver, as he starts") << "HSBGS" << QVariantMap{} << row("- Slaver", crew, "", 9, "hs");
        QTest::newRow("Slaver, choppa and slugga are not free")
            << "HSBGS" << QVariantMap{{"HSBGSList", QStringList{"Choppa", "Slugga"}}}
            << row("- Slaver", crew, "Choppa, Slugga", 12, "hs");
        QTest::newRow("Slaver, claw beats choppa, bonce on 'eavy armour, runt and squighounds")
            << "HSBGS"
            << QVariantMap{{"HSBGSList", QStringList{"Bionik bonce", "'Eavy armour", "Power claw", "'Uge choppa"}},
                           {"HSBGSAmmoRunt", 1}, {"HSBGSSquighound", 2}}
            << row("- Slaver", crewWith("6", "3+"),
                   "'Uge choppa, Power claw, 'Eavy armour, Bionik bonce, Ammo runt, 2 Squighounds", 76, "hs");
        QTest::newRow("Slaver, grabba stik and three squigs")
            << "HSBGS" << QVariantMap{{"HSBGSList", QStringList{"Grabba stik"}}, {"HSBGSAttackSquig", 3}}
            << row("- Slaver", crew, "Grabba stik, 3 Attack squigs", 32, "hs");
        QTest::newRow("Mekboy, as he starts") << "HSBGM" << QVariantMap{} << row("- Mekboy", crew, "", 9, "hs");
        QTest::newRow("Mekboy, choppa, force field, bonce, two oilers")
            << "HSBGM"
            << QVariantMap{{"HSBGMList", QStringList{"'Uge choppa", "Kustom force field", "Bionik bonce"}},
                           {"HSBGMOiler", 2}}
            << row("- Mekboy", crewWith("5", "5+"),
                   "'Uge choppa, Kustom force field, Bionik bonce, 2 Grot oilers", 61, "hs");
        QTest::newRow("Mekboy, one oiler, one squig")
            << "HSBGM" << QVariantMap{{"HSBGMOiler", 1}, {"HSBGMAttackSquig", 1}}
            << row("- Mekboy", crew, "Attack squig, Grot oiler", 21, "hs");

        auto dread = [](const char *s, const char *a) {
            return QStringList{"4", "2", s, "-", "-", "2", a, "-", "-"};
        };
        QTest::newRow("Dreadnought, as it starts")
            << "HSOD" << QVariantMap{}
            << row("Ork dreadnought", dread("10", "3"),
                   "(F:12 S:12 R:10), Big shoota, Big shoota, 2 power claws", 86, "HS");
        QTest::newRow("Dreadnought, both arms twin big shootas")
            << "HSOD" << QVariantMap{{"HSODTwin1", true}, {"HSODTwin2", true}}
            << row("Ork dreadnought", dread("5", "2"), "(F:12 S:12 R:10), Twin big shoota, Twin big shoota",
                   102, "HS");
        QTest::newRow("Dreadnought, twin mega blasta left, skorcha right")
            << "HSOD" << QVariantMap{{"HSODWpn1", "Mega blasta"}, {"HSODTwin1", true}, {"HSODWpn2", "Skorcha"}}
            << row("Ork dreadnought", dread("10", "2"),
                   "(F:12 S:12 R:10), Twin mega blasta, Skorcha, Power claw", 105, "HS");
        QTest::newRow("Dreadnought, twin rokkit right, every upgrade")
            << "HSOD"
            << QVariantMap{{"HSODWpn2", "Rokkit launcha"}, {"HSODTwin2", true}, {"HSODAP", true},
                           {"HSODSL", true}, {"HSODSC", true}}
            << row("Ork dreadnought", dread("10", "2"),
                   "(F:12 S:12 R:10), Big shoota, Twin rokkit launcha, Power claw, Armour plates, "
                   "Searchlight, Stikkbomb chucka",
                   102, "HS");
        QTest::newRow("Dreadnought, twin skorchas, plates a flat 10")
            << "HSOD"
            << QVariantMap{{"HSODWpn1", "Skorcha"}, {"HSODWpn2", "Skorcha"}, {"HSODTwin1", true},
                           {"HSODTwin2", true}, {"HSODAP", true}}
            << row("Ork dreadnought", dread("5", "2"),
                   "(F:12 S:12 R:10), Twin skorcha, Twin skorcha, Armour plates", 100, "HS");
        QTest::newRow("Dreadnought, plain rokkit and mega blasta, searchlight")
            << "HSOD" << QVariantMap{{"HSODWpn1", "Rokkit launcha"}, {"HSODWpn2", "Mega blasta"}, {"HSODSL", true}}
            << row("Ork dreadnought", dread("10", "3"),
                   "(F:12 S:12 R:10), Rokkit launcha, Mega blasta, 2 power claws, Searchlight", 91, "HS");

        const QStringList kan{"4", "2", "10", "-", "-", "2", "2", "-", "-"};
        QTest::newRow("Killer Kan, as it starts")
            << "HSKK" << QVariantMap{} << row("Killer kan", kan, "(F:11 S:11 R:10), Big shoota, Power claw", 45, "HS");
        QTest::newRow("Killer Kan, skorcha and every upgrade")
            << "HSKK"
            << QVariantMap{{"HSKKWeapon", "Skorcha"}, {"HSKKAP", true}, {"HSKKSL", true}, {"HSKKSC", true}}
            << row("Killer kan", kan,
                   "(F:11 S:11 R:10), Skorcha, Power claw, Armour plates, Searchlight, Stikkbomb chucka", 54,
                   "HS");
        QTest::newRow("Killer Kan, secondary, rokkit, plates a flat 5")
            << "HSKK" << QVariantMap{{"HSKKEntry", "Secondary"}, {"HSKKWeapon", "Rokkit launcha"}, {"HSKKAP", true}}
            << row("- Killer kan", kan, "(F:11 S:11 R:10), Rokkit launcha, Power claw, Armour plates", 50, "hs");

        const QStringList wagon{"-", "2", "-", "-", "-", "-", "-", "-", "-"};
        QTest::newRow("Battlewagon, as it starts")
            << "HSBW" << QVariantMap{} << row("Battlewagon", wagon, "(F:13 S:12 R:10), 3 Twin big shootas", 120, "HS");
        QTest::newRow("Battlewagon, kannon, two skorchas, two bolt-ons")
            << "HSBW"
            << QVariantMap{{"HSBWWpn1", "Kannon"}, {"HSBWWpn2", "Skorcha"}, {"HSBWWpn3", "Skorcha"},
                           {"HSBWBolton", 2}}
            << row("Battlewagon", wagon, "(F:13 S:12 R:10), Kannon, 2 Skorchas, 2 Bolt-on big shootas", 155, "HS");
        QTest::newRow("Battlewagon, plates a flat 10")
            << "HSBW" << QVariantMap{{"HSBWList", QStringList{"Armour plates"}}}
            << row("Battlewagon", wagon, "(F:13 S:12 R:10), 3 Twin big shootas, Armour plates", 130, "HS");
        QTest::newRow("Battlewagon, zzap gub written as gun, one of each gun, one bolt-on")
            << "HSBW"
            << QVariantMap{{"HSBWWpn1", "Zzap gub"}, {"HSBWWpn2", "Twin rokkit launcha"},
                           {"HSBWBolton", 1}, {"HSBWList", QStringList{"Stikkbomb chucka", "Spikes 'n blades"}}}
            << row("Battlewagon", wagon,
                   "(F:13 S:12 R:10), Zzap gun, Twin big shoota, Twin rokkit launcha, Bolt-on big shoota, "
                   "Spikes 'n blades, Stikkbomb chucka",
                   153, "HS");
        QTest::newRow("Battlewagon, guns counted by kind, not by list")
            << "HSBW"
            << QVariantMap{{"HSBWWpn1", "Skorcha"}, {"HSBWWpn2", "Twin rokkit launcha"},
                           {"HSBWWpn3", "Twin big shoota"}}
            << row("Battlewagon", wagon, "(F:13 S:12 R:10), Twin big shoota, Twin rokkit launcha, Skorcha", 120,
                   "HS");
        QTest::newRow("Battlewagon, lobba")
            << "HSBW" << QVariantMap{{"HSBWWpn1", "Lobba"}}
            << row("Battlewagon", wagon, "(F:13 S:12 R:10), Lobba, 2 Twin big shootas", 135, "HS");
        QTest::newRow("Battlewagon, every upgrade, five bolt-ons")
            << "HSBW"
            << QVariantMap{{"HSBWBolton", 5},
                           {"HSBWList", QStringList{"Armour plates", "Big grabber", "Boarding plank",
                                                    "Grot riggers", "Red paint job", "Reinforced ram",
                                                    "Searchlight", "Spikes 'n blades", "Stikkbomb chucka",
                                                    "Turbo boosta", "Wrecker ball"}}}
            << row("Battlewagon", wagon,
                   "(F:13 S:12 R:10), 3 Twin big shootas, 5 Bolt-on big shootas, Armour plates, Big grabber, "
                   "Boarding plank, Grot riggers, Red paint job, Reinforced ram, Searchlight, "
                   "Spikes 'n blades, Stikkbomb chucka, Turbo boosta, Wrecker ball",
                   219, "HS");
    }

    void entries()
    {
        QFETCH(QString, prefix);
        QFETCH(QVariantMap, options);
        QFETCH(QStringList, row);
        const EntryDecl *decl = findEntry(prefix);
        QVERIFY(decl);
        const EntryState state = stateOf(*decl, options);
        QCOMPARE(pointsText(*decl, state), row[11]);
        QCOMPARE(pastedRow(*decl, state), row);
    }

    // The Battlewagon's weapon lists start on their first item without a
    // recompute, and a user's choice recomputes; a secondary Killer Kan takes
    // no slot.
    void inTheWindow()
    {
        TOrks w;
        ArmyGrid *grid = w.grid();
        auto *points = w.findChild<QLineEdit *>(QStringLiteral("HSBWPoints"));
        QCOMPARE(points->text(), QStringLiteral("120"));
        for (const char *name : {"HSBWWpn1", "HSBWWpn2", "HSBWWpn3"})
            QCOMPARE(w.findChild<QComboBox *>(QLatin1String(name))->currentText(),
                     QStringLiteral("Twin big shoota"));
        QCOMPARE(w.findChild<QComboBox *>(QStringLiteral("HSBWWpn1"))->count(), 6);
        QCOMPARE(w.findChild<QComboBox *>(QStringLiteral("HSBWWpn3"))->count(), 3);

        auto *first = w.findChild<QComboBox *>(QStringLiteral("HSBWWpn1"));
        first->setCurrentIndex(first->findText(QStringLiteral("Kannon")));
        QCOMPARE(points->text(), QStringLiteral("135"));
        w.findChild<QSpinBox *>(QStringLiteral("HSBWBolton"))->stepUp();
        QCOMPARE(points->text(), QStringLiteral("145"));
        w.findChild<QPushButton *>(QStringLiteral("HSBWPaste"))->click();
        QCOMPARE(grid->cellText(11, 1),
                 QStringLiteral("(F:13 S:12 R:10), Kannon, 2 Twin big shootas, Bolt-on big shoota"));
        QCOMPARE(grid->cellText(12, 1), QStringLiteral("145"));

        auto *entry = w.findChild<QGroupBox *>(QStringLiteral("HSKKEntry"));
        entry->findChildren<QRadioButton *>()[1]->click();
        w.findChild<QPushButton *>(QStringLiteral("HSKKPaste"))->click();
        QCOMPARE(grid->cellText(1, 2), QStringLiteral("- Killer kan"));
        QCOMPARE(grid->cellText(13, 2), QStringLiteral("hs"));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("HS"))->text(), QStringLiteral("190"));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("HSC"))->text(), QStringLiteral("1"));
    }
};

QTEST_MAIN(TestHeavySupport)
#include "tst_heavysupport.moc"
