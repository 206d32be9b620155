// What each option would change in its entry's price: derived for every item
// of every entry from the entry's own rule, and a few figures written out.
#include "catalogue/entries.h"
#include "catalogue/optionprices.h"

#include <QTest>

#include "entrytesting.h"

using namespace catalogue;
using entrytesting::stateOf;

namespace {

// Every check list of every priced entry, by entry and list.
void addCheckLists()
{
    // The columns carry names rather than references, so the test looks the entry and the list up
    // again. Entries without a price rule are passed over here, because the test calls
    // `entry.points` without checking it.
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("list");
    for (const EntryDecl &entry : allEntries())
        if (entry.points)
            for (const BoxDecl &box : entry.boxes)
                for (const ControlDecl &c : box.controls)
                    if (c.kind == ControlKind::CheckList)
                        QTest::newRow(qPrintable(c.name)) << entry.prefix << c.name;
}

} // namespace

class TestOptionPrices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // With nothing else ticked and with everything else ticked, each item's
    // figure is the price with it less the price without it.
    void everyItemIsItsPriceWithLessWithout_data() { addCheckLists(); }
    void everyItemIsItsPriceWithLessWithout()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, list);
        const EntryDecl &entry = *findEntry(prefix);
        const ControlDecl &control = *entry.control(list);
        // `none` and `all` are the two ends: nothing in this list ticked, and its whole item list
        // ticked. Other controls stay at their initial values in both, so a difference in price
        // comes from this list.
        const EntryState none = EntryState::initial(entry);
        EntryState all = EntryState::initial(entry);
        all.tick(list, control.items);

        // The figures come back in the order of `control.items`, one for each item, which is why
        // the sizes are compared before any indexing.
        const std::vector<int> alone = optionPriceChanges(entry, none, control);
        const std::vector<int> withAll = optionPriceChanges(entry, all, control);
        QCOMPARE(int(alone.size()), int(control.items.size()));
        QCOMPARE(int(withAll.size()), int(control.items.size()));
        for (int i = 0; i < control.items.size(); ++i) {
            const QString &item = control.items[i];
            EntryState one = EntryState::initial(entry);
            one.tick(list, {item});
            // For an unticked item the figure is what ticking it would add to the bare price.
            QVERIFY2(alone[size_t(i)] == entry.points(one) - entry.points(none), qPrintable(item));
            QStringList others = control.items;
            others.removeAll(item);
            EntryState allButOne = EntryState::initial(entry);
            allButOne.tick(list, others);
            // For a ticked item the figure is still the price with it less the price without it,
            // so it keeps its sign: a power claw worth 25 points reads +25 before and after
            // ticking, not -25.
            QVERIFY2(withAll[size_t(i)] == entry.points(all) - entry.points(allButOne), qPrintable(item));
        }
    }

    // Counters: one more; choices: that choice against the one made now.
    void countersAndChoicesAreDerivedToo()
    {
        // The tallies prove that the loops below met real controls; with none found, the
        // comparisons inside would pass without running.
        int counters = 0;
        int choices = 0;
        for (const EntryDecl &entry : allEntries()) {
            if (!entry.points)
                continue;
            const EntryState state = EntryState::initial(entry);
            for (const BoxDecl &box : entry.boxes)
                for (const ControlDecl &c : box.controls) {
                    const QString where = entry.prefix + u' ' + c.name;
                    if (c.kind == ControlKind::Counter || c.kind == ControlKind::ModelCount) {
                        const std::optional<int> more = oneMorePriceChange(entry, state, c);
                        // A counter at its maximum must give no value at all, which is different
                        // from a change of zero for something free.
                        QVERIFY2(more.has_value() == (state.value(c.name) < c.maximum), qPrintable(where));
                        if (more) {
                            // The step is made on a copy, so `state` stays the base for the
                            // remaining controls of the entry.
                            EntryState next = state;
                            next.set(c.name, state.value(c.name) + 1);
                            QVERIFY2(*more == entry.points(next) - entry.points(state), qPrintable(where));
                            ++counters;
                        }
                    } else if (c.kind == ControlKind::RadioGroup || c.kind == ControlKind::DropDown) {
                        const std::vector<int> changes = optionPriceChanges(entry, state, c);
                        QCOMPARE(int(changes.size()), int(c.items.size()));
                        for (int i = 0; i < c.items.size(); ++i) {
                            EntryState other = state;
                            // The value of a radio group or drop-down is the index of its item, so
                            // setting `i` makes item `i` the choice.
                            other.set(c.name, i);
                            QVERIFY2(changes[size_t(i)] == entry.points(other) - entry.points(state),
                                     qPrintable(where + u' ' + c.items[i]));
                        }
                        // The current choice is the base the others are measured against, so its
                        // own figure must be zero.
                        QCOMPARE(changes[size_t(state.value(c.name))], 0);
                        ++choices;
                    }
                }
        }
        QVERIFY(counters > 50);
        QVERIFY(choices > 10);
    }

    void figuresWrittenOut_data()
    {
        QTest::addColumn<QString>("prefix");
        // Options map a control's name to its value: a number for a counter, a list of item names
        // for a check list. An empty map leaves the entry as it opens.
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("said");
        QTest::newRow("Warboss, power claw")
            << "HQWB" << QVariantMap{} << "HQWBList" << "Power claw" << "Power claw: +25 points";
        QTest::newRow("Warboss, power claw ticked already")
            << "HQWB" << QVariantMap{{"HQWBList", QStringList{"Power claw", "Mega armour"}}} << "HQWBList"
            << "Power claw" << "Power claw: +25 points";
        // The item is priced for the whole mob: 3 Nobs at 25 points each make +75.
        QTest::newRow("three Nobs, power claw each")
            << "HQWBNob" << QVariantMap{{"HQWBNobCount", 3}} << "HQWBNobList" << "Power claw"
            << "Power claw: +75 points";
        QTest::newRow("free: close combat weapon")
            << "HQWB" << QVariantMap{} << "HQWBList" << "Close combat weapon" << "";
        // The minus is the character U+2212, not a hyphen. The escape takes exactly four hex
        // digits, so the 3 after it is the figure itself.
        QTest::newRow("cheaper: rokkit for the big shoota")
            << "HQWBWT" << QVariantMap{} << "HQWBWTWeapon" << "Rokkit launcha"
            << QString::fromUtf8("Rokkit launcha: \u22123 points");
        QTest::newRow("armour plates on a light trukk")
            << "HQWBWT" << QVariantMap{} << "HQWBWTList" << "Armour plates" << "Armour plates: +5 points";
        QTest::newRow("counter: one more ammo runt")
            << "HQWB" << QVariantMap{{"HQWBAmmoRunt", 2}} << "HQWBAmmoRunt" << "Ammo runt" << "Ammo runt: +4 points";
        // With three runts no further one can be added; the missing value becomes 0 below, and a
        // change of 0 is described by an empty text.
        QTest::newRow("counter at its maximum")
            << "HQWB" << QVariantMap{{"HQWBAmmoRunt", 3}} << "HQWBAmmoRunt" << "Ammo runt" << "";
    }
    void figuresWrittenOut()
    {
        QFETCH(QString, prefix);
        QFETCH(QVariantMap, options);
        QFETCH(QString, control);
        QFETCH(QString, item);
        QFETCH(QString, said);
        const EntryDecl &entry = *findEntry(prefix);
        const EntryState state = stateOf(entry, options);
        const ControlDecl &c = *entry.control(control);
        int change = 0;
        // For a counter the item column serves just as the label in the description; the figure
        // depends on the count in `state`.
        if (c.kind == ControlKind::Counter) {
            change = oneMorePriceChange(entry, state, c).value_or(0);
        } else {
            const std::vector<int> changes = optionPriceChanges(entry, state, c);
            // A misspelt item gives index -1, which turns into a huge `size_t`, and `at` then
            // throws instead of reading outside the figures.
            change = changes.at(size_t(c.items.indexOf(item)));
        }
        QCOMPARE(priceChangeDescription(item, change), said);
    }

    void texts()
    {
        // A gain has a plus sign, a saving the U+2212 minus, and zero gives no text, so free
        // options show nothing.
        QCOMPARE(priceChangeText(25), QStringLiteral("+25"));
        QCOMPARE(priceChangeText(-5), QString::fromUtf8("\u22125"));
        QCOMPARE(priceChangeText(0), QString());
    }
};

// No widgets or fonts are used here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestOptionPrices)
#include "tst_optionprices.moc"
