// The Battlewagon and the Killer Kan in the window.
#include "app/mainwindow.h"
#include "catalogue/entries.h"
#include "widgets/armygrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "entrywindowtesting.h"

using namespace catalogue;
using namespace entrytesting;

class TestHeavySupportWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The Battlewagon's weapon lists start on their first item without a
    // recompute, and a user's choice recomputes; a secondary Killer Kan takes
    // no slot.
    void inTheWindow()
    {
        // Both entries go through this one window on purpose, since the totals at the end add up
        // what was pasted from each.
        TOrks w;
        widgets::ArmyGrid *grid = w.grid();
        QVERIFY(showEntry(&w, "HSBW"));
        auto *points = w.findChild<QLineEdit *>(QStringLiteral("HSBWPoints"));
        QCOMPARE(points->text(), QStringLiteral("120"));
        for (const char *name : {"HSBWWpn1", "HSBWWpn2", "HSBWWpn3"})
            QCOMPARE(w.findChild<QComboBox *>(QLatin1String(name))->currentText(),
                     QStringLiteral("Twin big shoota"));
        // The first list offers six weapons and the third just three, so they cannot share one set
        // of items.
        QCOMPARE(w.findChild<QComboBox *>(QStringLiteral("HSBWWpn1"))->count(), 6);
        QCOMPARE(w.findChild<QComboBox *>(QStringLiteral("HSBWWpn3"))->count(), 3);

        auto *first = w.findChild<QComboBox *>(QStringLiteral("HSBWWpn1"));
        // Setting the index from code still emits currentIndexChanged, which stands in for the
        // user's choice. The kannon adds 15 to the starting 120.
        first->setCurrentIndex(first->findText(QStringLiteral("Kannon")));
        QCOMPARE(points->text(), QStringLiteral("135"));
        w.findChild<QSpinBox *>(QStringLiteral("HSBWBolton"))->stepUp();
        QCOMPARE(points->text(), QStringLiteral("145"));
        w.findChild<QPushButton *>(QStringLiteral("HSBWPaste"))->click();
        // Grid rows count from 1: the name is in row 1, the nine profile texts in 2 to 10, then
        // equipment, cost and code in 11 to 13.
        QCOMPARE(grid->cellText(11, 1),
                 QStringLiteral("(F:13 S:12 R:10), Kannon, 2 Twin big shootas, Bolt-on big shoota"));
        QCOMPARE(grid->cellText(12, 1), QStringLiteral("145"));

        QVERIFY(showEntry(&w, "HSKK"));
        auto *entry = w.findChild<QGroupBox *>(QStringLiteral("HSKKEntry"));
        // The second radio button is the secondary choice, picked by its position among the
        // group's children.
        entry->findChildren<QRadioButton *>()[1]->click();
        w.findChild<QPushButton *>(QStringLiteral("HSKKPaste"))->click();
        QCOMPARE(grid->cellText(1, 2), QStringLiteral("- Killer kan"));
        QCOMPARE(grid->cellText(13, 2), QStringLiteral("hs"));
        // The points of both columns are summed, 145 + 45 = 190, while the count below stays at 1.
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("HS"))->text(), QStringLiteral("190"));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("HSC"))->text(), QStringLiteral("1"));
    }
};

// Real widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestHeavySupportWindow)
#include "tst_heavysupport_window.moc"
