// The Fast Attack pages in the window: the Warbuggy/Wartrak's entry choice and
// the bike squadron's count limits.
#include "app/mainwindow.h"
#include "catalogue/entries.h"
#include "widgets/armygrid.h"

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

namespace {

// Works the main window with clicks and key presses, then reads the outcome from its fields, grid
// and labels. The lookup here finds a radio button by its group box's object name and its exact
// caption, and gives null when either is missing. Each test builds its own window and shows the
// entry's page before it looks up the controls.
QRadioButton *radio(const TOrks &w, const char *group, const char *text)
{
    auto *box = w.findChild<QGroupBox *>(QLatin1String(group));
    if (!box)
        return nullptr;
    for (QRadioButton *button : box->findChildren<QRadioButton *>())
        if (button->text() == QLatin1String(text))
            return button;
    return nullptr;
}

} // namespace

class TestFastAttackWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The entry choice changes what the paste writes, never the points.
    void warbuggyEntryChoiceInTheWindow()
    {
        TOrks w;
        widgets::ArmyGrid *grid = w.grid();
        QVERIFY(showEntry(&w, "FAWT"));
        auto *points = w.findChild<QLineEdit *>(QStringLiteral("FAWTPoints"));
        auto *paste = w.findChild<QPushButton *>(QStringLiteral("FAWTPaste"));
        QVERIFY(points && paste);
        QRadioButton *secondary = radio(w, "FAWTEntry", "Secondary");
        QRadioButton *blasta = radio(w, "FAWTWeapon", "Mega blasta");
        QVERIFY(secondary && blasta);
        QVERIFY(radio(w, "FAWTEntry", "Primary")->isChecked());

        blasta->click();
        QCOMPARE(points->text(), QStringLiteral("50"));
        // The first paste must come before the switch to Secondary, so that the grid holds one row
        // of each kind to compare.
        paste->click();
        secondary->click();
        QCOMPARE(points->text(), QStringLiteral("50"));
        paste->click();

        const QStringList profile{"-", "2", "-", "-", "-", "-", "-", "-", "-"};
        QCOMPARE(gridRow(grid, 1), (QStringList{"Warbuggy/Wartrak"} + profile +
                                  QStringList{"(F:10 S:10 R:10), Mega blasta", "50", "FA"}));
        QCOMPARE(gridRow(grid, 2), (QStringList{"- Warbuggy/Wartrak"} + profile +
                                  QStringList{"(F:10 S:10 R:10), Mega blasta", "50", "fa"}));
        // Of the two rows only one is counted, while the points of both are added: 50 + 50 = 100.
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("FAC"))->text(), QStringLiteral("1"));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("FA"))->text(), QStringLiteral("100"));
    }

    void bikeSquadronCountStopsAtItsLimits()
    {
        TOrks w;
        QVERIFY(showEntry(&w, "FAWS"));
        auto *count = w.findChild<QSpinBox *>(QStringLiteral("FAWSCount"));
        auto *points = w.findChild<QLineEdit *>(QStringLiteral("FAWSPoints"));
        QVERIFY(count && points);
        // Five steps down from the starting 5 would reach 0, so the box must stop at 2 by itself.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(count, Qt::Key_Down);
        QCOMPARE(count->value(), 2);
        QCOMPARE(points->text(), QStringLiteral("60"));
        // The new bike reprices the squadron at once, with the count kept: 2 x 20 instead of 2 x
        // 30.
        radio(w, "FAWSBike", "Assault bikes")->click();
        QCOMPARE(points->text(), QStringLiteral("40"));
        // Ten steps up from 2 would reach 12, two past the upper limit.
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(count, Qt::Key_Up);
        QCOMPARE(count->value(), 10);
        QCOMPARE(points->text(), QStringLiteral("200"));
    }
};

QTEST_MAIN(TestFastAttackWindow)
#include "tst_fastattack_window.moc"
