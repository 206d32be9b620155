// The custom entries' rules: the price and the thirteen row texts for a
// setting of the options.
#include "catalogue/entries.h"
#include "catalogue/rules.h"

#include <QTest>
#include <QVariantMap>

#include "entrytesting.h"

using namespace catalogue;
using namespace entrytesting;


// Table-driven checks of the entries CUBB, CUBBN and CUWB. Each data row gives an entry's name,
// the options that differ from its start, the expected price and the expected row texts, where the
// price appears again. Two lambdas build the rows for the Boarboyz and their Nob, so that a case
// states just what it changes. Qt Test runs entries() once for each data row.
class TestCustom : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entries_data()
    {
        // Qt Test needs the columns before the first newRow, and each row must stream its values
        // in their order and types.
        addEntryColumns();

        auto boarboyz = [](int count, const QString &gear, int price) {
            return QStringList{QString::number(count) + " Boarboyz", "4", "2", "3", "4", "1", "2", "2",
                               "7", "4+", gear, QString::number(price), "FA"};
        };
        QTest::newRow("Boarboyz, as they start")
            << "CUBB" << QVariantMap{} << 75 << boarboyz(5, "Choppa, Slugga", 75);
        QTest::newRow("Boarboyz, frag")
            << "CUBB" << QVariantMap{{"CUBBFrag", true}} << 80
            << boarboyz(5, "Choppa, Slugga, Frag stikkbombz", 80);
        // Krak adds 2 to the 15 a model costs: 2 x 17 = 34.
        QTest::newRow("Boarboyz, two with krak")
            << "CUBB" << QVariantMap{{"CUBBKrak", true}, {"CUBBCount", 2}} << 34
            << boarboyz(2, "Choppa, Slugga, Krak stikkbombz", 34);
        QTest::newRow("Boarboyz, ten with both")
            << "CUBB" << QVariantMap{{"CUBBFrag", true}, {"CUBBKrak", true}, {"CUBBCount", 10}} << 180
            << boarboyz(10, "Choppa, Slugga, Frag & Krak stikkbombz", 180);

        auto nob = [](std::initializer_list<std::pair<int, QString>> changes, const QString &gear,
                      int price) {
            QStringList row{"- Nob", "4", "2", "4", "4", "2", "3", "3", "7", "4+"};
            // Columns count from 1, as in the grid: {4, "8"} rewrites row[3]. Just columns 1 to 10
            // can be changed, as the last three texts are appended afterwards.
            for (const auto &[column, text] : changes)
                row[column - 1] = text;
            return row << gear << QString::number(price) << "fa";
        };
        QTest::newRow("Boarboyz Nob, nothing chosen")
            << "CUBBN" << QVariantMap{} << 37 << nob({}, "", 37);
        QTest::newRow("Boarboyz Nob, the free items are listed in list order")
            << "CUBBN" << QVariantMap{{"CUBBNList", QStringList{"Slugga", "Choppa", "'Eavy armour"}}} << 37
            << nob({}, "Choppa, Slugga, 'Eavy armour", 37);
        QTest::newRow("Boarboyz Nob, claw and bonce")
            << "CUBBN" << QVariantMap{{"CUBBNList", QStringList{"Power claw", "Bionik bonce"}}} << 72
            << nob({{4, "8"}, {10, "3+"}}, "Power claw, Bionik bonce", 72);
        QTest::newRow("Boarboyz Nob, 'uge choppa alone")
            << "CUBBN" << QVariantMap{{"CUBBNList", QStringList{"'Uge choppa"}}} << 47
            << nob({{4, "6"}}, "'Uge choppa", 47);
        // Both are paid for, 37 + 25 + 10 = 72, but column 4 takes the claw's 8 alone; the 6 of
        // the 'uge choppa is not added.
        QTest::newRow("Boarboyz Nob, claw beats 'uge choppa")
            << "CUBBN" << QVariantMap{{"CUBBNList", QStringList{"Power claw", "'Uge choppa"}}} << 72
            << nob({{4, "8"}}, "'Uge choppa, Power claw", 72);
        // The armour is free, so 37 + 2 + 6 + 10 = 55. Column 10 is 3+ from the bonce, with or
        // without the armour.
        QTest::newRow("Boarboyz Nob, armour and bonce, horns and shoota")
            << "CUBBN"
            << QVariantMap{{"CUBBNList",
                            QStringList{"'Eavy armour", "Bionik bonce", "Big horns/iron gob", "Shoota"}}}
            << 55 << nob({{9, "8"}, {10, "3+"}}, "Shoota, 'Eavy armour, Big horns/iron gob, Bionik bonce", 55);

        QTest::newRow("Weirdboy")
            << "CUWB" << QVariantMap{} << 40
            << QStringList{"- Weirdboy", "3", "2", "3", "4", "1", "2", "1", "7", "6+",
                           "Psychic Stomp (Range:Guess24\" Str:5 AP:3 Assault1 Blast)", "40", "cu"};
    }

    void entries() { checkEntryCase(); }
};

QTEST_GUILESS_MAIN(TestCustom)
#include "tst_custom.moc"
