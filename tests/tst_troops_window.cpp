// The Troops pages in the window: a mob priced by hand, and a mob with its
// leader pasted.
#include "app/mainwindow.h"
#include "catalogue/entries.h"
#include "widgets/armygrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "entrywindowtesting.h"

using namespace catalogue;
using namespace entrytesting;

// Drives two kinds of entry page through their own widgets, found by object name, and compares the
// displayed prices, grid cells and totals with fixed values. Each test builds its own window, so
// no list or price carries over between them. One stays on the entry page; the other follows
// pasted rows into the grid and the slot count.
class TestTroopsWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void burnaBoyzByHand()
    {
        TOrks w;
        QVERIFY(showEntry(&w, "TBB"));
        auto *points = w.findChild<QLineEdit *>(QStringLiteral("TBBPoints"));
        auto *burnas = w.findChild<QSpinBox *>(QStringLiteral("TBBWpnB"));
        // Six presses are more than the limit of 4, so this covers the clamp as well as the price.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(burnas, Qt::Key_Up);
        QCOMPARE(burnas->value(), 4);  // no further than its maximum
        QCOMPARE(points->text(), QStringLiteral("96"));
        auto *frag = w.findChild<QCheckBox *>(QStringLiteral("TBBFrag"));
        clickTick(frag);
        QCOMPARE(points->text(), QStringLiteral("104"));
        clickTick(w.findChild<QCheckBox *>(QStringLiteral("TBBKrak")));
        QCOMPARE(points->text(), QStringLiteral("120"));
        clickTick(frag);
        // Unticking takes off just the 8 points that ticking added: 120 - 8 = 112, which is 96 +
        // 16 for krak alone.
        QCOMPARE(points->text(), QStringLiteral("112"));
    }

    void mobThenLeaderShareOneSlot()
    {
        TOrks w;
        widgets::ArmyGrid *grid = w.grid();
        QVERIFY(showEntry(&w, "TSL"));
        // The mob is pasted first because each paste fills the current row and moves on, putting
        // the leader in row 2.
        w.findChild<QPushButton *>(QStringLiteral("TSLPaste"))->click();
        QVERIFY(showEntry(&w, "TSLN"));
        auto *list = w.findChild<QListWidget *>(QStringLiteral("TSLNList"));
        for (const char *item : {"Choppa", "Power claw"})
            list->findItems(QLatin1String(item), Qt::MatchExactly)[0]->setCheckState(Qt::Checked);
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("TSLNPoints"))->text(), QStringLiteral("45"));
        w.findChild<QPushButton *>(QStringLiteral("TSLNPaste"))->click();

        QCOMPARE(grid->cellText(1, 1), QStringLiteral("16 Sluggaboyz"));
        QCOMPARE(grid->cellText(12, 1), QStringLiteral("144"));
        QCOMPARE(grid->cellText(13, 1), QStringLiteral("T"));
        QCOMPARE(grid->cellText(1, 2), QStringLiteral("- Nob"));
        QCOMPARE(grid->cellText(4, 2), QStringLiteral("8"));
        QCOMPARE(grid->cellText(11, 2), QStringLiteral("Choppa, Power claw"));
        QCOMPARE(grid->cellText(12, 2), QStringLiteral("45"));
        // The lower-case code adds its points without taking a slot: TC stays 1 while T is 144 +
        // 45 = 189.
        QCOMPARE(grid->cellText(13, 2), QStringLiteral("t"));
        QCOMPARE(grid->currentArmyRow(), 3);
        QCOMPARE(labelText(w, "TC"), QStringLiteral("1"));
        QCOMPARE(labelText(w, "T"), QStringLiteral("189"));
        QCOMPARE(labelText(w, "Total"), QStringLiteral("189"));
    }
};

QTEST_MAIN(TestTroopsWindow)
#include "tst_troops_window.moc"
