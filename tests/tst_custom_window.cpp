// The custom entries in the window: the Boarboyz' stikkbombz box, the page
// notes, and where the Weirdboy's and the Nob's points count.
#include "app/mainwindow.h"
#include "catalogue/entries.h"
#include "widgets/armygrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "entrywindowtesting.h"

using namespace catalogue;
using namespace entrytesting;

// Drives the real main window: each test opens an entry by name, works its controls through clicks
// and key presses, and reads the results back from the points field, the army grid and the total
// labels. Widgets are found by object name, so renaming one breaks the lookup. Within a test the
// steps build on each other, since ticks, counts and pasted rows stay in the window; each test
// starts with a new one.
class TestCustomWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void boarboyzInTheWindow()
    {
        TOrks w;
        QVERIFY(showEntry(&w, "CUBB"));
        auto *bombz = w.findChild<QGroupBox *>(QStringLiteral("CUBBBombz"));
        QVERIFY(bombz);
        QCOMPARE(bombz->title(), QStringLiteral("Stikkbombz"));
        // Searched for under the group box and not the window, so a check box placed outside it is
        // not found.
        auto *frag = bombz->findChild<QCheckBox *>(QStringLiteral("CUBBFrag"));
        auto *krak = bombz->findChild<QCheckBox *>(QStringLiteral("CUBBKrak"));
        QVERIFY(frag && krak);
        QCOMPARE(frag->text(), QStringLiteral("Frag"));
        QCOMPARE(krak->text(), QStringLiteral("Krak"));
        auto *count = w.findChild<QSpinBox *>(QStringLiteral("CUBBCount"));
        auto *points = w.findChild<QLineEdit *>(QStringLiteral("CUBBPoints"));
        QVERIFY(count && points);

        // Five models at 15 plus 1 for frag make 80; krak adds 2 a model, 5 x 18 = 90.
        frag->click();
        QCOMPARE(points->text(), QStringLiteral("80"));
        krak->click();
        QCOMPARE(points->text(), QStringLiteral("90"));
        // More presses than needed: the count starts at 5 and must stop at 10, which gives 10 x 18
        // = 180.
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(count, Qt::Key_Up);
        QCOMPARE(count->value(), 10);
        QCOMPARE(points->text(), QStringLiteral("180"));
        // Ten steps down from 10 would reach 0, but the count must stop at 2: 2 x 18 = 36.
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(count, Qt::Key_Down);
        QCOMPARE(count->value(), 2);
        QCOMPARE(points->text(), QStringLiteral("36"));

        QCOMPARE(labelText(w, "CUBBNote1"), QStringLiteral("The Boarboyz are armed with a slugga and a choppa."));
    }

    // The Weirdboy's "cu" counts in the grand total only; the Nob pastes his
    // start price and an empty equipment cell.
    void pastingCustomRows()
    {
        TOrks w;
        widgets::ArmyGrid *grid = w.grid();
        QVERIFY(showEntry(&w, "CUWB"));
        QCOMPARE(labelText(w, "CUWBNote1"),
                 QStringLiteral("The Weirdboy is only armed with the psychic power \"Stomp\" and must "
                                "always join another"));
        QCOMPARE(labelText(w, "CUWBNote2"),
                 QStringLiteral("mob. You may never include more than 2 Weirdboyz in one army."));

        w.findChild<QPushButton *>(QStringLiteral("CUWBPaste"))->click();
        QCOMPARE(grid->cellText(12, 1), QStringLiteral("40"));
        QCOMPARE(labelText(w, "Total"), QStringLiteral("40"));
        QCOMPARE(labelText(w, "TotalC"), QStringLiteral("0"));
        for (const char *name : {"HQ", "E", "T", "FA", "HS", "HQC", "EC", "TC", "FAC", "HSC"})
            QCOMPARE(labelText(w, name), QStringLiteral("0"));

        // The Weirdboy's row stays in the grid, so the Nob lands in row 2 and the total becomes 40
        // + 37 = 77.
        QVERIFY(showEntry(&w, "CUBBN"));
        w.findChild<QPushButton *>(QStringLiteral("CUBBNPaste"))->click();
        QCOMPARE(grid->cellText(1, 2), QStringLiteral("- Nob"));
        QCOMPARE(grid->cellText(11, 2), QString());
        QCOMPARE(grid->cellText(12, 2), QStringLiteral("37"));
        // The Nob's code is a lower-case "fa": his points go into FA while FAC stays at 0.
        QCOMPARE(labelText(w, "FA"), QStringLiteral("37"));
        QCOMPARE(labelText(w, "FAC"), QStringLiteral("0"));
        QCOMPARE(labelText(w, "Total"), QStringLiteral("77"));
    }
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestCustomWindow)
#include "tst_custom_window.moc"
