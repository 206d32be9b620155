// The Elites entries: price and the thirteen row texts for settings of the
// options, the controls each page carries, and a mob with its Nob pasted in
// the real window.
#include "app/Unit1.h"
#include "widgets/armygrid.h"
#include "catalogue/entries.h"
#include "catalogue/rules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>

#include "entrywindowtesting.h"
#include <QVariantMap>

#include <memory>

using namespace catalogue;
using namespace entrytesting;


class TestElites : public QObject
{
    Q_OBJECT
    std::unique_ptr<TOrks> window_;

private Q_SLOTS:
    void cleanupTestCase() { window_.reset(); }

    void entries_data()
    {
        addEntryColumns();

        // A boy's profile with the given S and Sv, then equipment, price, code.
        auto boyz = [](const QString &unit, const QString &s, const QString &sv, const QString &gear,
                       int price) {
            return QStringList{unit, "4", "2", s, "4", "1", "2", "2", "7", sv, gear,
                               QString::number(price), "E"};
        };
        // A Nob's profile with S, Ld and Sv as given.
        auto nob = [](const QString &s, const QString &ld, const QString &sv, const QString &gear,
                      int price) {
            return QStringList{"- Nob", "4", "2", s, "4", "2", "3", "3", ld, sv, gear,
                               QString::number(price), "e"};
        };
        const QString shootaOrChoppa = QStringLiteral("Shoota or Choppa & Slugga");

        QTest::newRow("Stormboyz, as they start")
            << "EST" << QVariantMap{} << 120 << boyz("8 Stormboyz", "3", "6+", "Choppa, Slugga", 120);
        QTest::newRow("Stormboyz, twenty with frag and krak")
            << "EST" << QVariantMap{{"ESTCount", 20}, {"ESTFrag", true}, {"ESTKrak", true}} << 360
            << boyz("20 Stormboyz", "3", "6+", "Choppa, Slugga, Frag & Krak stikkbombz", 360);
        QTest::newRow("Stormboyz, four with krak alone")
            << "EST" << QVariantMap{{"ESTCount", 4}, {"ESTKrak", true}} << 68
            << boyz("4 Stormboyz", "3", "6+", "Choppa, Slugga, Krak stikkbombz", 68);

        QTest::newRow("Kommandos, as they start")
            << "EKM" << QVariantMap{} << 80 << boyz("8 Kommandos", "3", "-", shootaOrChoppa, 80);
        QTest::newRow("Kommandos, ten with krak, tankbusta and a burna")
            << "EKM"
            << QVariantMap{{"EKMCount", 10}, {"EKMKrak", true}, {"EKMTankbusta", true}, {"EKMWeapon", "Burna"}}
            << 156
            << boyz("10 Kommandos", "3", "-", shootaOrChoppa + ", Burna, Krak stikkbombz, Tankbusta bombz", 156);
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
        QTest::newRow("Skarboyz, a burna and krak")
            << "ESK" << QVariantMap{{"ESKWpnB", 1}, {"ESKKrak", true}} << 110
            << boyz("8 Skarboyz", "4", "6+", shootaOrChoppa + ", Burna, Krak stikkbombz", 110);

        QTest::newRow("Flash Gitz, as they start")
            << "EFG" << QVariantMap{} << 72 << boyz("8 Flash Gitz", "3", "6+", "Shootas", 72);
        QTest::newRow("Flash Gitz, one job written with its count")
            << "EFG" << QVariantMap{{"EFGJobS", 1}, {"EFGJobM", 2}, {"EFGWpnBS", 1}} << 90
            << boyz("8 Flash Gitz", "3", "6+", "Shootas, 1 Shootier, 2 More dakka, Big shoota", 90);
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
        QTest::newRow("Stormboyz Nob, choppa and slugga free, claw priced")
            << "ESTN" << QVariantMap{{"ESTNList", QStringList{"Choppa", "Slugga", "Power claw"}}} << 51
            << nob("8", "7", "6+", "Choppa, Power claw, Slugga", 51);
        QTest::newRow("Stormboyz Nob, two ammo runts")
            << "ESTN" << QVariantMap{{"ESTNAmmoRunt", 2}} << 34 << nob("4", "7", "6+", "2 Ammo runts", 34);
        QTest::newRow("Stormboyz Nob, big horns and a squig")
            << "ESTN" << QVariantMap{{"ESTNList", QStringList{"Big horns/iron gob"}}, {"ESTNAttackSquig", 1}}
            << 38 << nob("4", "8", "6+", "Big horns/iron gob, Attack squig", 38);

        QTest::newRow("Kommandos Nob, his mob's weapons free")
            << "EKMN" << QVariantMap{{"EKMNList", QStringList{"Shoota", "Choppa", "Slugga"}}} << 21
            << nob("4", "7", "-", "Choppa, Slugga, Shoota", 21);
        QTest::newRow("Kommandos Nob, bonce alone gives a save")
            << "EKMN" << QVariantMap{{"EKMNList", QStringList{"Bionik bonce"}}} << 31
            << nob("4", "7", "6+", "Bionik bonce", 31);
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
        QTest::newRow("'Ard Boyz Nob, mega armour and bonce")
            << "EABN" << QVariantMap{{"EABNList", QStringList{"Mega armour", "Bionik bonce"}}} << 68
            << nob("8", "7", "2+", "Mega armour, Bionik bonce", 68);

        QTest::newRow("Skarboyz Nob, 'uge choppa beaten by mega armour")
            << "ESKN" << QVariantMap{{"ESKNList", QStringList{"'Uge choppa", "Mega armour", "Shoota"}}} << 60
            << nob("8", "7", "2+", "'Uge choppa, Shoota, Mega armour", 60);
        QTest::newRow("Skarboyz Nob, armour, bonce, runts, squigs")
            << "ESKN"
            << QVariantMap{{"ESKNList", QStringList{"'Eavy armour", "Bionik bonce"}}, {"ESKNAmmoRunt", 3},
                           {"ESKNAttackSquig", 3}}
            << 68 << nob("4", "7", "3+", "'Eavy armour, Bionik bonce, 3 Ammo runts, 3 Attack squigs", 68);

        QTest::newRow("Flash Gitz Nob, the choppa is priced")
            << "EFGN" << QVariantMap{{"EFGNList", QStringList{"Choppa"}}} << 22 << nob("4", "7", "6+", "Choppa", 22);
        QTest::newRow("Flash Gitz Nob, the shoota is free")
            << "EFGN" << QVariantMap{{"EFGNList", QStringList{"Shoota"}}} << 20 << nob("4", "7", "6+", "Shoota", 20);
    }

    void entries() { checkEntryCase(); }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");

        const QString shortList = QStringLiteral("Equipment | 23: Close combat weapon ... Waaagh! banner");
        const QString fullList = QStringLiteral("Equipment | 26: Close combat weapon ... Waaagh! banner");
        const std::pair<const char *, QString> controls[] = {
            {"ESTCount", "Mobsize | 4-20 @8"},
            {"ESTFrag", "Stikkbombz | Frag"},
            {"ESTKrak", "Stikkbombz | Krak"},
            {"EKMCount", "Mobsize | 4-10 @8"},
            {"EKMFrag", "Stikkbombz | Frag"},
            {"EKMKrak", "Stikkbombz | Krak"},
            {"EKMTankbusta", "Stikkbombz | Tankbusta"},
            {"EKMWeapon", "Heavy weapon | None*, Big shoota, Rokkit launcha, Burna"},
            {"EABCount", "Mobsize | 4-20 @8"},
            {"EABWpnBS", "Heavy weapons | Big shoota 0-3 @0"},
            {"EABWpnRL", "Heavy weapons | Rokkit launcha 0-3 @0"},
            {"EABWpnB", "Heavy weapons | Burna 0-3 @0"},
            {"EABFrag", "Stikkbombz | Frag"},
            {"EABKrak", "Stikkbombz | Krak"},
            {"ESKCount", "Mobsize | 4-20 @8"},
            {"ESKWpnBS", "Heavy weapons | Big shoota 0-3 @0"},
            {"ESKWpnRL", "Heavy weapons | Rokkit launcha 0-3 @0"},
            {"ESKWpnB", "Heavy weapons | Burna 0-3 @0"},
            {"ESKFrag", "Stikkbombz | Frag"},
            {"ESKKrak", "Stikkbombz | Krak"},
            {"EFGCount", "Mobsize | 4-20 @8"},
            {"EFGWpnBS", "Heavy weapons | Big shoota 0-4 @0"},
            {"EFGWpnRL", "Heavy weapons | Rokkit launcha 0-4 @0"},
            {"EFGWpnB", "Heavy weapons | Burna 0-4 @0"},
            {"EFGJobS", "Kustom Jobs | Shootier 0-20 @0"},
            {"EFGJobB", "Kustom Jobs | Blasta 0-20 @0"},
            {"EFGJobM", "Kustom Jobs | More dakka 0-20 @0"},
            {"ESTNList", shortList},
            {"EKMNList", shortList},
            {"EABNList", fullList},
            {"ESKNList", fullList},
            {"EFGNList", fullList},
        };
        for (const auto &[name, shown] : controls)
            QTest::newRow(name) << QString::fromLatin1(name) << shown;
        addLeaderCounterRows({"ESTN", "EKMN", "EABN", "ESKN", "EFGN"});
    }

    void controls()
    {
        if (!window_)
            window_ = std::make_unique<TOrks>();  // one window for every row
        checkControlCase(window_.get());
    }

    void twoDigitCountsShowBothDigits()
    {
        // Laid out as a user sees it: the Flash Gitz page shown.
        TOrks w;
        w.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        w.findChild<QTabWidget *>(QStringLiteral("Pages:Elite"))->setCurrentIndex(4);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const char *name : {"EFGJobS", "EFGJobB", "EFGJobM", "EFGCount"}) {
            auto *count = w.findChild<QSpinBox *>(QLatin1String(name));
            count->setValue(20);
            const QLineEdit *edit = count->findChild<QLineEdit *>();
            // A line edit keeps a margin of 2 pixels at either side of its text.
            const int room = edit->contentsRect().width() - 4;
            const int needed = edit->fontMetrics().horizontalAdvance(edit->text());
            QVERIFY2(room >= needed, qPrintable(QStringLiteral("%1: %2 pixels for \"%3\", which needs %4")
                                                    .arg(name).arg(room).arg(edit->text()).arg(needed)));
        }
    }

    void kommandosByHand()
    {
        TOrks w;
        auto *points = w.findChild<QLineEdit *>(QStringLiteral("EKMPoints"));
        auto *count = w.findChild<QSpinBox *>(QStringLiteral("EKMCount"));
        auto *weapon = w.findChild<QGroupBox *>(QStringLiteral("EKMWeapon"));
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(count, Qt::Key_Up);
        QCOMPARE(count->value(), 10);  // no further than its maximum
        QCOMPARE(points->text(), QStringLiteral("100"));
        clickTick(w.findChild<QCheckBox *>(QStringLiteral("EKMKrak")));
        clickTick(w.findChild<QCheckBox *>(QStringLiteral("EKMTankbusta")));
        QCOMPARE(points->text(), QStringLiteral("150"));
        weapon->findChildren<QRadioButton *>()[3]->click();
        QCOMPARE(points->text(), QStringLiteral("156"));
        weapon->findChildren<QRadioButton *>()[1]->click();
        QCOMPARE(points->text(), QStringLiteral("158"));
        weapon->findChildren<QRadioButton *>()[0]->click();
        QCOMPARE(points->text(), QStringLiteral("150"));
    }

    void mobThenNobShareOneSlot()
    {
        TOrks w;
        ArmyGrid *grid = w.grid();
        w.findChild<QSpinBox *>(QStringLiteral("ESKWpnRL"))->stepUp();
        w.findChild<QPushButton *>(QStringLiteral("ESKPaste"))->click();
        w.findChild<QSpinBox *>(QStringLiteral("ESKNAmmoRunt"))->stepUp();
        w.findChild<QPushButton *>(QStringLiteral("ESKNPaste"))->click();

        QCOMPARE(grid->cellText(1, 1), QStringLiteral("8 Skarboyz"));
        QCOMPARE(grid->cellText(11, 1), QStringLiteral("Shoota or Choppa & Slugga, Rokkit launcha"));
        QCOMPARE(grid->cellText(12, 1), QStringLiteral("93"));
        QCOMPARE(grid->cellText(13, 1), QStringLiteral("E"));
        QCOMPARE(grid->cellText(1, 2), QStringLiteral("- Nob"));
        QCOMPARE(grid->cellText(12, 2), QStringLiteral("24"));
        QCOMPARE(grid->cellText(13, 2), QStringLiteral("e"));
        QCOMPARE(grid->currentArmyRow(), 3);
        QCOMPARE(labelText(w, "EC"), QStringLiteral("1"));
        QCOMPARE(labelText(w, "E"), QStringLiteral("117"));
        QCOMPARE(labelText(w, "Total"), QStringLiteral("117"));
    }
};

QTEST_MAIN(TestElites)
#include "tst_elites.moc"
