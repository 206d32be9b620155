// The looted vehicles' rules: the price and the thirteen row texts for a
// setting of the options; their upgrade lists; and their pages in the window.
#include "app/Unit1.h"
#include "widgets/armygrid.h"
#include "catalogue/entries.h"
#include "catalogue/rules.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "entrywindowtesting.h"
#include <QVariantMap>

using namespace catalogue;
using namespace entrytesting;


class TestLootedVehicles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entries_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("equipment");
        QTest::addColumn<int>("price");
        QTest::addColumn<QString>("code");

        QTest::newRow("Rhino, as it starts")
            << "HSLVRhino" << QVariantMap{} << "- Rhino" << "(F:11 S:11 R:10)" << 50 << "HS";
        QTest::newRow("Rhino, plates on exactly 50 add 5")
            << "HSLVRhino" << QVariantMap{{"HSLVRhinoList", QStringList{"Armour plates"}}} << "- Rhino"
            << "(F:11 S:11 R:10), Armour plates" << 55 << "HS";
        QTest::newRow("Rhino, plates on 51 add 10")
            << "HSLVRhino" << QVariantMap{{"HSLVRhinoList", QStringList{"Searchlight", "Armour plates"}}}
            << "- Rhino" << "(F:11 S:11 R:10), Armour plates, Searchlight" << 61 << "HS";
        QTest::newRow("Rhino, secondary keeps its dash")
            << "HSLVRhino" << QVariantMap{{"HSLVRhinoEntry", "Secondary"}} << "- Rhino" << "(F:11 S:11 R:10)"
            << 50 << "hs";

        QTest::newRow("Razorback, as it starts")
            << "HSLVRB" << QVariantMap{} << "- Razorback" << "(F:11 S:11 R:10), TL heavy bolters" << 70 << "HS";
        QTest::newRow("Razorback, lascannon and plasmaguns, plates")
            << "HSLVRB"
            << QVariantMap{{"HSLVRBWeapons", "Lasc. + TL Plasmag."}, {"HSLVRBList", QStringList{"Armour plates"}}}
            << "- Razorback" << "(F:11 S:11 R:10), Lascannon, TL plasmaguns, Armour plates" << 95 << "HS";
        QTest::newRow("Razorback, twin lascannon")
            << "HSLVRB" << QVariantMap{{"HSLVRBWeapons", "TL Lascannon"}} << "- Razorback"
            << "(F:11 S:11 R:10), Lascannon" << 90 << "HS";
        QTest::newRow("Razorback, multimelta, wrecker ball")
            << "HSLVRB" << QVariantMap{{"HSLVRBWeapons", "Multimelta"}, {"HSLVRBList", QStringList{"Wrecker ball"}}}
            << "- Razorback" << "(F:11 S:11 R:10), Multimelta, Wrecker ball" << 80 << "HS";

        QTest::newRow("Annihilator, as it starts")
            << "HSLVPA" << QVariantMap{} << "- Pred. Annihilator" << "(F:13 S:11 R:10), TL Lascannon" << 120 << "HS";
        QTest::newRow("Annihilator, lascannon sponsons")
            << "HSLVPA" << QVariantMap{{"HSLVPASponsons", "Lascannons"}} << "- Pred. Annihilator"
            << "(F:13 S:11 R:10), TL Lascannon, Lascannon sponsons" << 145 << "HS";
        QTest::newRow("Destructor, heavy bolter sponsons, spikes")
            << "HSLVPD"
            << QVariantMap{{"HSLVPDSponsons", "Heavy bolters"}, {"HSLVPDList", QStringList{"Spikes 'n blades"}}}
            << "- Pred. Destructor" << "(F:13 S:11 R:10), TL Autocannon, Heavy bolter sponsons, Spikes 'n blades"
            << 115 << "HS";

        QTest::newRow("Land Raider, as it starts")
            << "HSLVLR" << QVariantMap{} << "- Land raider" << "(F:14 S:14 R:14), TL Heavy bolters, Lascannon sponsons"
            << 250 << "HS";
        QTest::newRow("Land Raider, plates and searchlight")
            << "HSLVLR" << QVariantMap{{"HSLVLRList", QStringList{"Armour plates", "Searchlight"}}} << "- Land raider"
            << "(F:14 S:14 R:14), TL Heavy bolters, Lascannon sponsons, Armour plates, Searchlight" << 261 << "HS";

        QTest::newRow("Chimera, as it starts")
            << "HSLVChim" << QVariantMap{} << "- Chimera" << "(F:12 S:10 R:10) Multilaser tower" << 80 << "HS";
        QTest::newRow("Chimera, flamer tower, bolter hull")
            << "HSLVChim" << QVariantMap{{"HSLVChimTower", "Heavy flamer"}, {"HSLVChimHull", "Heavy bolter"}}
            << "- Chimera" << "(F:12 S:10 R:10) Heavy flamer tower, Heavy bolter hull" << 85 << "HS";
        QTest::newRow("Chimera, bolter tower is free, flamer hull")
            << "HSLVChim" << QVariantMap{{"HSLVChimTower", "Heavy bolter"}, {"HSLVChimHull", "Heavy flamer"}}
            << "- Chimera" << "(F:12 S:10 R:10) Heavy bolter tower, Heavy flamer hull" << 85 << "HS";

        QTest::newRow("Hellhound, as it starts")
            << "HSLVHH" << QVariantMap{} << "- Hellhound" << "(F:12 S:10 R:10), Inferno cannon, Heavy bolter"
            << 70 << "HS";
        QTest::newRow("Hellhound, plates add 10")
            << "HSLVHH" << QVariantMap{{"HSLVHHList", QStringList{"Armour plates"}}} << "- Hellhound"
            << "(F:12 S:10 R:10), Inferno cannon, Heavy bolter, Armour plates" << 80 << "HS";
        QTest::newRow("Griffon, as it starts")
            << "HSLVGriff" << QVariantMap{} << "- Griffon" << "(F:12 S:10 R:10), Heavy mortar, Heavy bolter" << 75
            << "HS";

        QTest::newRow("Leman Russ, as it starts")
            << "HSLVLeman" << QVariantMap{} << "- Leman Russ" << "(F:14 S:12 R:10) Battle cannon, Lascannon" << 155
            << "HS";
        QTest::newRow("Leman Russ, bolter hull, flamer sponsons")
            << "HSLVLeman" << QVariantMap{{"HSLVLemanHull", "Heavy bolter"}, {"HSLVLemanSponsons", "Heavy flamer"}}
            << "- Leman Russ" << "(F:14 S:12 R:10) Battle cannon, Heavy bolter, Heavy flamer sponsons" << 155
            << "HS";
        QTest::newRow("Demolisher, multimelta sponsons")
            << "HSLVDemo" << QVariantMap{{"HSLVDemoSponsons", "Multimelta"}} << "- Demolisher"
            << "(F:14 S:13 R:11) Demolisher cannon, Lascannon, Multimelta sponsons" << 195 << "HS";
        QTest::newRow("Demolisher, bolter hull, plasma cannon sponsons")
            << "HSLVDemo" << QVariantMap{{"HSLVDemoHull", "Heavy bolter"}, {"HSLVDemoSponsons", "Plasmacannon"}}
            << "- Demolisher" << "(F:14 S:13 R:11) Demolisher cannon, Heavy bolter, Plasma cannon sponsons" << 175
            << "HS";

        QTest::newRow("Basilisk, as it starts")
            << "HSLVBas" << QVariantMap{} << "- Basilisk" << "(F:12 S:10 R:10), Earthshaker, Heavy bolter" << 100
            << "HS";
        QTest::newRow("Basilisk, indirect fire, blank before the comma")
            << "HSLVBas" << QVariantMap{{"HSLVBasIndirect", true}} << "- Basilisk"
            << "(F:12 S:10 R:10), Indirect Earthshaker , Heavy bolter" << 125 << "HS";
        QTest::newRow("Basilisk, indirect fire, every upgrade")
            << "HSLVBas"
            << QVariantMap{{"HSLVBasIndirect", true},
                           {"HSLVBasList", QStringList{"Armour plates", "Big grabber", "Boarding plank",
                                                       "Grot riggers", "Red paint job", "Reinforced ram",
                                                       "Searchlight", "Spikes 'n blades", "Stikkbomb chucka",
                                                       "Turbo boosta", "Wrecker ball"}}}
            << "- Basilisk"
            << "(F:12 S:10 R:10), Indirect Earthshaker , Heavy bolter, Armour plates, Big grabber, Boarding plank, "
               "Grot riggers, Red paint job, Reinforced ram, Searchlight, Spikes 'n blades, Stikkbomb chucka, "
               "Turbo boosta, Wrecker ball"
            << 174 << "HS";
    }

    void entries()
    {
        QFETCH(QString, prefix);
        QFETCH(QVariantMap, options);
        QFETCH(QString, unit);
        QFETCH(QString, equipment);
        QFETCH(int, price);
        QFETCH(QString, code);
        const EntryDecl *decl = findEntry(prefix);
        QVERIFY(decl);
        const EntryState state = stateOf(*decl, options);
        QCOMPARE(decl->points(state), price);
        army::Row pasted = decl->row(state);
        army::cell(pasted, army::kCostColumn) = pointsText(*decl, state);
        const QString dash = QStringLiteral("-");
        QCOMPARE(cells(pasted), (QStringList{unit, dash, "2", dash, dash, dash, dash, dash, dash, dash, equipment,
                                             QString::number(price), code}));
    }

    void upgradeLists()
    {
        const QStringList ten{"Armour plates", "Big grabber", "Boarding plank", "Grot riggers", "Red paint job",
                              "Reinforced ram", "Searchlight", "Stikkbomb chucka", "Turbo boosta", "Wrecker ball"};
        QStringList eleven = ten;
        eleven.insert(7, "Spikes 'n blades");
        const QStringList withoutSpikes{"HSLVRhino", "HSLVRB", "HSLVLR", "HSLVChim"};
        int vehicles = 0;
        for (const EntryDecl &decl : allEntries()) {
            if (!decl.prefix.startsWith(QLatin1String("HSLV")))
                continue;
            ++vehicles;
            const ControlDecl *list = decl.control(decl.prefix + QStringLiteral("List"));
            QVERIFY2(list, qPrintable(decl.prefix));
            QCOMPARE(list->caption, QStringLiteral("Vehicle upgrades"));
            QCOMPARE(list->items, withoutSpikes.contains(decl.prefix) ? ten : eleven);
        }
        QCOMPARE(vehicles, 11);
    }

    // The notes of the fixed armament stand above every box of their page; a
    // check box and a secondary entry behave as the rules say in the window.
    void inTheWindow()
    {
        TOrks w;
        for (const EntryDecl &decl : allEntries()) {
            if (!decl.prefix.startsWith(QLatin1String("HSLV")))
                continue;
            for (int i = 1; i <= decl.notes.size(); ++i) {
                auto *note = w.findChild<QLabel *>(decl.prefix + QStringLiteral("Note%1").arg(i));
                QVERIFY2(note, qPrintable(decl.prefix));
                QCOMPARE(note->text(), decl.notes[i - 1]);
                QVERIFY2(note->fontMetrics().horizontalAdvance(note->text()) <= note->width(),
                         qPrintable(note->text()));
                for (const QGroupBox *box : note->parentWidget()->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly))
                    QVERIFY2(!box->geometry().intersects(note->geometry()),
                             qPrintable(box->objectName() + u' ' + note->text()));
            }
        }

        ArmyGrid *grid = w.grid();
        auto *indirect = w.findChild<QCheckBox *>(QStringLiteral("HSLVBasIndirect"));
        QCOMPARE(indirect->text(), QStringLiteral("Indirect fire modification"));
        indirect->click();
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("HSLVBasPoints"))->text(), QStringLiteral("125"));
        w.findChild<QPushButton *>(QStringLiteral("HSLVBasPaste"))->click();
        QCOMPARE(grid->cellText(11, 1), QStringLiteral("(F:12 S:10 R:10), Indirect Earthshaker , Heavy bolter"));

        w.findChild<QGroupBox *>(QStringLiteral("HSLVRhinoEntry"))->findChildren<QRadioButton *>()[1]->click();
        w.findChild<QPushButton *>(QStringLiteral("HSLVRhinoPaste"))->click();
        QCOMPARE(grid->cellText(1, 2), QStringLiteral("- Rhino"));
        QCOMPARE(grid->cellText(13, 2), QStringLiteral("hs"));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("HS"))->text(), QStringLiteral("175"));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("HSC"))->text(), QStringLiteral("1"));
    }
};

QTEST_MAIN(TestLootedVehicles)
#include "tst_lootedvehicles.moc"
