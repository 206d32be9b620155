// The Elites pages in the window: counts that show two digits, a mob priced by
// hand, and a mob with its Nob pasted.
#include "app/mainwindow.h"
#include "catalogue/entries.h"
#include "widgets/armygrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "entrywindowtesting.h"

using namespace catalogue;
using namespace entrytesting;

// Each test builds its own TOrks window, so no choice carries over to the next. Widgets are looked
// up by object name, and these strings must match the names the window sets.
class TestElitesWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void twoDigitCountsShowBothDigits()
    {
        // Laid out as a user sees it: the Flash Gitz page shown.
        TOrks w;
        // The Elite pages are nested tabs, so the outer tab is chosen before the inner one. Both
        // are set before show(), and the wait lets the layout settle before widths are measured.
        w.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        w.findChild<QTabWidget *>(QStringLiteral("Pages:Elite"))->setCurrentIndex(4);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const char *name : {"EFGJobS", "EFGJobB", "EFGJobM", "EFGCount"}) {
            auto *count = w.findChild<QSpinBox *>(QLatin1String(name));
            count->setValue(20);
            // A spin box draws its number in an inner line edit, which is narrower than the box
            // because of the arrows.
            const QLineEdit *edit = count->findChild<QLineEdit *>();
            // A line edit keeps a margin of 2 pixels at either side of its text.
            const int room = edit->contentsRect().width() - 4;
            const int needed = edit->fontMetrics().horizontalAdvance(edit->text());
            QVERIFY2(room >= needed, qPrintable(QStringLiteral("%1: %2 pixels for \"%3\", which needs %4")
                                                    .arg(name).arg(room).arg(edit->text()).arg(needed)));
        }
    }

    void kommandosByHand()
    {
        TOrks w;
        QVERIFY(showEntry(&w, "EKM"));
        auto *points = w.findChild<QLineEdit *>(QStringLiteral("EKMPoints"));
        auto *count = w.findChild<QSpinBox *>(QStringLiteral("EKMCount"));
        auto *weapon = w.findChild<QGroupBox *>(QStringLiteral("EKMWeapon"));
        // Five key presses are enough to run into the upper limit, so the count must stop at 10
        // and not wrap or go past it.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(count, Qt::Key_Up);
        QCOMPARE(count->value(), 10);  // no further than its maximum
        QCOMPARE(points->text(), QStringLiteral("100"));
        clickTick(w.findChild<QCheckBox *>(QStringLiteral("EKMKrak")));
        clickTick(w.findChild<QCheckBox *>(QStringLiteral("EKMTankbusta")));
        // The two ticks together add 50 to the 100 for ten models.
        QCOMPARE(points->text(), QStringLiteral("150"));
        // Buttons are picked by their order in the group box. A choice replaces the one before:
        // 150 + 6 = 156, then 150 + 8 = 158, and the first button brings back 150.
        weapon->findChildren<QRadioButton *>()[3]->click();
        QCOMPARE(points->text(), QStringLiteral("156"));
        weapon->findChildren<QRadioButton *>()[1]->click();
        QCOMPARE(points->text(), QStringLiteral("158"));
        weapon->findChildren<QRadioButton *>()[0]->click();
        QCOMPARE(points->text(), QStringLiteral("150"));
    }

    void mobThenNobShareOneSlot()
    {
        TOrks w;
        widgets::ArmyGrid *grid = w.grid();
        QVERIFY(showEntry(&w, "ESK"));
        w.findChild<QSpinBox *>(QStringLiteral("ESKWpnRL"))->stepUp();
        w.findChild<QPushButton *>(QStringLiteral("ESKPaste"))->click();
        QVERIFY(showEntry(&w, "ESKN"));
        w.findChild<QSpinBox *>(QStringLiteral("ESKNAmmoRunt"))->stepUp();
        w.findChild<QPushButton *>(QStringLiteral("ESKNPaste"))->click();

        // cellText takes the column first, then the row. The mob lands in row 1 and the Nob in row
        // 2, with the code in lower case.
        QCOMPARE(grid->cellText(1, 1), QStringLiteral("8 Skarboyz"));
        QCOMPARE(grid->cellText(11, 1), QStringLiteral("Shoota or Choppa & Slugga, Rokkit launcha"));
        QCOMPARE(grid->cellText(12, 1), QStringLiteral("93"));
        QCOMPARE(grid->cellText(13, 1), QStringLiteral("E"));
        QCOMPARE(grid->cellText(1, 2), QStringLiteral("- Nob"));
        QCOMPARE(grid->cellText(12, 2), QStringLiteral("24"));
        QCOMPARE(grid->cellText(13, 2), QStringLiteral("e"));
        QCOMPARE(grid->currentArmyRow(), 3);
        // Two rows count as one Elites choice, while both prices are summed: 93 + 24 = 117.
        QCOMPARE(labelText(w, "EC"), QStringLiteral("1"));
        QCOMPARE(labelText(w, "E"), QStringLiteral("117"));
        QCOMPARE(labelText(w, "Total"), QStringLiteral("117"));
    }
};

QTEST_MAIN(TestElitesWindow)
#include "tst_elites_window.moc"
