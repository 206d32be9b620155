// The named characters: the fixed row each one pastes and the cost in its
// box's caption.
#include "catalogue/entries.h"
#include "catalogue/rules.h"

#include <QTest>
#include <QVariantMap>

#include "entrytesting.h"

using namespace catalogue;
using namespace entrytesting;


// Checks the catalogue's fixed entries without a window. Each table row gives an entry's prefix,
// the caption of its box and the row it should paste; the test looks the entry up, builds its row
// from the untouched initial state and compares the cells. A changed cost therefore has to be
// changed in the declaration's caption, its row and this table alike.
class TestSpecialCharacters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rows_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("row");

        // A row has 13 cells: name, nine characteristics, equipment, cost and code. String
        // literals that follow each other without a comma join into one cell, so a stray comma
        // inside the equipment would shift cost and code.
        QTest::newRow("Ghazghkull")
            << "SCGhazghkull" << "Warlord Ghazghkull (226 points)"
            << QStringList{"Warlord Ghazghkull", "6", "2", "5", "5", "3", "4", "4", "10", "2+",
                           "Iron gob, Bosspole, Mega armour, Mega boosta, Stikkbomb chucka, "
                           "Adamantium skull, Kustom shoota",
                           "226", "HQ"};
        QTest::newRow("Nazdreg")
            << "SCNazdreg" << "Warlord Nazdreg (186 points)"
            << QStringList{"Warlord Nazdreg", "5", "4", "5", "4", "3", "3", "4", "9", "2+",
                           "Bosspole, Mega armour, Mega boosta, Stikkbomb chucka, Kustom blast-x",
                           "186", "HQ"};
        // This row's code is a lower-case "e", unlike the "HQ" above, and the comparison is exact
        // about case.
        QTest::newRow("Zagstruk")
            << "SCZagstruk" << "Boss Zagstruk (55 points)"
            << QStringList{"Boss Zagstruk", "4", "2", "4", "4", "2", "3", "3", "8", "6+",
                           "Jump pack, Choppa, Tankbusta bombz, Frag stikkbombz, Kustom slugga", "55", "e"};
        QTest::newRow("Grotsnik")
            << "SCGrotsnik" << "Mad Dok Grotsnik (96 points)"
            << QStringList{"Mad Dok Grotsnik", "4", "2", "4", "5", "2", "3", "3", "7", "3+",
                           "Power claw, slugga, 'Eavy armour, Cybork body, Bionik bonce, Bionik arm, "
                           "Dok's tools",
                           "96", "HQ"};
        QTest::newRow("Snikrot")
            << "SCSnikrot" << "Boss Snikrot (45 points)"
            << QStringList{"Boss Snikrot", "4", "2", "4", "4", "2", "4", "3", "7", "6+",
                           "Choppa, Slugga, Tankbusta bombz, Frag stikkbombz", "45", "e"};
        QTest::newRow("Gutzmek")
            << "SCGutzmek" << "Wazzdakka Gutzmek (75 points)"
            << QStringList{"Wazzdakka Gutzmek", "4", "2", "4", "5", "2", "3", "3", "7", "5+",
                           "Twin autocannon, Kustom blasta, Power claw", "75", "HQ"};
    }

    // The row carries its own cost, the figure the box's caption shows.
    void rows()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, caption);
        QFETCH(QStringList, row);
        const EntryDecl *decl = findEntry(prefix);
        QVERIFY(decl);
        // An entry may have no frame, and the caption is read through it, so this is checked
        // before it is used.
        QVERIFY(decl->frame);
        QCOMPARE(decl->frame->caption(), caption);
        QCOMPARE(cells(decl->row(EntryState::initial(*decl))), row);
    }
};

// No widget is made here, so an application object without a user interface is enough. A test that
// needs a window cannot be added under this macro.
QTEST_GUILESS_MAIN(TestSpecialCharacters)
#include "tst_namedcharacters.moc"
