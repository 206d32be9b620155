// The named characters on their page in the window: their boxes, and pasting
// them into the list.
#include "app/mainwindow.h"
#include "catalogue/entries.h"
#include "widgets/armygrid.h"

#include <QGroupBox>
#include <QLabel>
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

class TestSpecialCharactersWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Two columns of three boxes, none overlapping, all on the page.
    void boxesOnThePage()
    {
        TOrks w;
        QVERIFY(showPage(&w, {"Special Characters"}));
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
        widgets::ArmyGrid *grid = w.grid();
        QVERIFY(showPage(&w, {"Special Characters"}));
        const armylist::Row ghazghkull = findEntry(QStringLiteral("SCGhazghkull"))->row({});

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

QTEST_MAIN(TestSpecialCharactersWindow)
#include "tst_namedcharacters_window.moc"
