// The named characters: the fixed row each one pastes, the cost in its box's
// caption, and pasting them in the window.
#include "app/Unit1.h"
#include "widgets/armygrid.h"
#include "catalogue/entries.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "entrywindowtesting.h"

using namespace catalogue;
using namespace entrytesting;

namespace {

QPushButton *pasteOf(const TOrks &w, const char *prefix)
{
    return w.findChild<QPushButton *>(QLatin1String(prefix) + QStringLiteral("Paste"));
}

} // namespace

class TestSpecialCharacters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rows_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("row");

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
        QVERIFY(decl->frame);
        QCOMPARE(decl->frame->caption, caption);
        QCOMPARE(cells(decl->row(EntryState::initial(*decl))), row);
    }

    // Two columns of three boxes, none overlapping, all on the page.
    void boxesOnThePage()
    {
        TOrks w;
        const char *const prefixes[] = {"SCGhazghkull", "SCNazdreg", "SCZagstruk",
                                        "SCGrotsnik",   "SCSnikrot", "SCGutzmek"};
        QList<QRect> boxes;
        for (const char *prefix : prefixes) {
            QPushButton *paste = pasteOf(w, prefix);
            QVERIFY2(paste, prefix);
            QCOMPARE(paste->text(), QStringLiteral("Paste"));
            auto *frame = qobject_cast<QGroupBox *>(paste->parentWidget()->parentWidget());
            QVERIFY(frame);
            QCOMPARE(frame->parentWidget()->objectName(), QStringLiteral("Page:Special Characters"));
            boxes << frame->geometry();
        }
        const QList<QRect> expected{{8, 0, 225, 61},  {240, 0, 225, 61},  {8, 68, 225, 61},
                                    {240, 68, 225, 61}, {8, 136, 225, 61}, {240, 136, 225, 61}};
        QCOMPARE(boxes, expected);
    }

    void pastingIntoTheList()
    {
        TOrks w;
        ArmyGrid *grid = w.grid();
        const army::Row ghazghkull = findEntry(QStringLiteral("SCGhazghkull"))->row({});

        pasteOf(w, "SCGhazghkull")->click();
        QCOMPARE(gridRow(grid, 1), cells(ghazghkull));
        QCOMPARE(grid->currentArmyRow(), 2);
        QCOMPARE(labelText(w, "HQC"), QStringLiteral("1"));
        QCOMPARE(labelText(w, "HQ"), QStringLiteral("226"));
        QCOMPARE(labelText(w, "Total"), QStringLiteral("226"));

        // Snikrot joins an Elites mob: his points count there, without a slot.
        pasteOf(w, "SCSnikrot")->click();
        QCOMPARE(labelText(w, "E"), QStringLiteral("45"));
        QCOMPARE(labelText(w, "EC"), QStringLiteral("0"));
        QCOMPARE(labelText(w, "Total"), QStringLiteral("271"));

        // Onto a filled row: all thirteen cells replaced.
        grid->setCurrentArmyRow(1);
        pasteOf(w, "SCGutzmek")->click();
        QCOMPARE(gridRow(grid, 1), cells(findEntry(QStringLiteral("SCGutzmek"))->row({})));
        QCOMPARE(labelText(w, "HQ"), QStringLiteral("75"));

        // At the last row the row stays current, and the next paste overwrites it.
        grid->setCurrentArmyRow(40);
        pasteOf(w, "SCNazdreg")->click();
        pasteOf(w, "SCZagstruk")->click();
        QCOMPARE(grid->currentArmyRow(), 40);
        QCOMPARE(grid->cellText(1, 40), QStringLiteral("Boss Zagstruk"));
        QCOMPARE(gridRow(grid, 39), QStringList(13, QString()));
        QCOMPARE(labelText(w, "Total"), QStringLiteral("175"));
    }
};

QTEST_MAIN(TestSpecialCharacters)
#include "tst_namedcharacters.moc"
