// The two price lists and their lookups.
#include "catalogue/costtables.h"
#include "catalogue/entries.h"

#include <QTest>

#include <span>

using namespace catalogue;

namespace {

// "Choppa=2": a table's entries as one text each.
QStringList entriesOf(std::span<const CostEntry> table)
{
    QStringList entries;
    for (const CostEntry &entry : table)
        entries << QLatin1String(entry.name) + u'=' + QString::number(entry.cost);
    return entries;
}

QStringList namesOf(std::span<const CostEntry> table)
{
    QStringList names;
    for (const CostEntry &entry : table)
        names << QLatin1String(entry.name);
    return names;
}

} // namespace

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

    // Every name and cost of both lists, in order: a misspelt name or a wrong
    // cost would price an item silently.
    void tablesHoldTheirPrices()
    {
        const QStringList wargear{
            "Choppa=2", "Power claw=25", "Slugga=1", "'Urty syringe=5", "Big shoota=12", "Burna=10",
            "Grabba stik=5", "Shoota/rokkit launcha=5", "Shoota/skorcha=8", "Kustom force field=20",
            "Kustom mega-blasta=15", "Rokkit launcha=8", "Shoota=2", "'Uge choppa=10", "Ammo runt=4",
            "Attack squig=6", "Big horns/iron gob=6", "Bionik arm=10", "Bionik bonce=10", "Bosspole=3",
            "Cybork body=10", "Dok's tools=1", "'Eavy armour=8", "Frag stikkbombz=1", "Grot oiler=6",
            "Grot orderly=6", "Krak stikkbombz=2", "More dakka=4", "Blasta=3", "Shootier=2",
            "Mega armour=30", "Mega boosta=10", "Mekboy's tools=2", "Squighound=5", "Stikkbomb chucka=1",
            "Super stikkbombz=5", "Tankbusta bombz=3", "Waaagh! banner=20", "Close combat weapon=0"};
        const QStringList upgrades{
            "Armour plates=5", "Big grabber=5", "Boarding plank=5", "Grot riggers=2", "Bolt-on big shoota=10",
            "Red paint job=3", "Reinforced ram=5", "Searchlight=1", "Spikes 'n blades=5", "Stikkbomb chucka=3",
            "Turbo boosta=5", "Wrecker ball=5"};
        QCOMPARE(entriesOf(WargearTable), wargear);
        QCOMPARE(entriesOf(VehicleUpgradeTable), upgrades);
        // And the lookups the rules use find each of them.
        for (const QString &entry : wargear)
            QCOMPARE(WargearCost(entry.section(u'=', 0, 0)), entry.section(u'=', 1));
        for (const QString &entry : upgrades)
            QCOMPARE(VehicleUpgradeCost(entry.section(u'=', 0, 0)), entry.section(u'=', 1));
    }

    // An item a check list offers but its table lacks would cost nothing:
    // every item of every list stands in the table of its entry, the vehicle
    // table for upgrades, the wargear table for the rest.
    void everyListItemHasAPrice()
    {
        int lists = 0;
        for (const EntryDecl &entry : allEntries())
            for (const BoxDecl &box : entry.boxes)
                for (const ControlDecl &control : box.controls) {
                    if (control.kind != ControlKind::CheckList)
                        continue;
                    ++lists;
                    const bool vehicle = box.caption == QLatin1String("Vehicle upgrades");
                    const QStringList names = vehicle ? namesOf(VehicleUpgradeTable) : namesOf(WargearTable);
                    for (const QString &item : control.items)
                        QVERIFY2(names.contains(item), qPrintable(control.name + u' ' + item));
                }
        QVERIFY(lists > 40);  // the walk reached the lists
    }
};

QTEST_GUILESS_MAIN(TestCostTables)
#include "tst_costtables.moc"
