// The two price lists and their lookups.
#include "catalogue/costtables.h"

#include <QTest>

using namespace catalogue;

class TestCostTables : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lookups_data()
    {
        QTest::addColumn<bool>("vehicle");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cost");
        QTest::newRow("power claw") << false << "Power claw" << "25";
        QTest::newRow("case matters") << false << "power claw" << "0";
        QTest::newRow("listed at zero") << false << "Close combat weapon" << "0";
        QTest::newRow("chucka as wargear") << false << "Stikkbomb chucka" << "1";
        QTest::newRow("chucka as upgrade") << true << "Stikkbomb chucka" << "3";
        QTest::newRow("apostrophe in name") << true << "Spikes 'n blades" << "5";
        QTest::newRow("leading apostrophe") << false << "'Uge choppa" << "10";
        QTest::newRow("trailing blank") << false << "Power claw " << "0";
        QTest::newRow("empty name") << false << "" << "0";
        QTest::newRow("wargear name in upgrades") << true << "Power claw" << "0";
        QTest::newRow("first wargear") << false << "Choppa" << "2";
        QTest::newRow("last upgrade") << true << "Wrecker ball" << "5";
        QTest::newRow("counter item") << false << "Grot orderly" << "6";
    }

    void lookups()
    {
        QFETCH(bool, vehicle);
        QFETCH(QString, name);
        QFETCH(QString, cost);
        QCOMPARE(vehicle ? VehicleUpgradeCost(name) : WargearCost(name), cost);
    }

    void tablesAreWellFormed()
    {
        QCOMPARE(wargearTable().size(), std::size_t(39));
        QCOMPARE(vehicleUpgradeTable().size(), std::size_t(12));
        for (auto table : {wargearTable(), vehicleUpgradeTable()}) {
            QStringList names;
            for (const char *entry : table) {
                const QString text = QString::fromUtf8(entry);
                const qsizetype equals = text.indexOf(u'=');
                QVERIFY2(equals > 0, entry);
                bool ok = false;
                QVERIFY2(text.mid(equals + 1).toInt(&ok) >= 0 && ok, entry);
                QVERIFY2(!names.contains(text.left(equals)), entry);
                names << text.left(equals);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestCostTables)
#include "tst_costtables.moc"
