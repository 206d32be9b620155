// The Lootas' page in the window, whose looted-weapon page shown and sniper bar
// take part in the recompute.
#include "app/mainwindow.h"
#include "catalogue/entries.h"
#include "widgets/armygrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "entrywindowtesting.h"

using namespace catalogue;
using namespace entrytesting;

namespace {

// Drives the real window by clicks, keys and page changes, and reads the results back from the
// points field, the army grid and the totals. Radio buttons are found through their group box and
// exact caption, so the group has to exist, and a caption that matches nothing gives a null
// pointer. The test checks the starting state first, then changes pages and bars, and pastes a row
// at several stages. Later checks rely on the rows and settings left by earlier ones.
QRadioButton *radio(const TOrks &w, const char *group, const QString &text)
{
    for (QRadioButton *button : w.findChild<QGroupBox *>(QLatin1String(group))->findChildren<QRadioButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

// A single slot carries the whole run, because the steps share one window: pasted rows pile up in
// the grid and the pages keep their settings. Moving or removing a step shifts the row numbers and
// totals that follow.
class TestLootasWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The sniper bar's range follows the model count, and the looted-weapon
    // page shown decides the price and the row; other pages keep their settings.
    void lootasInTheWindow()
    {
        TOrks w;
        w.show();
        // The keys and focus used further down need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(showEntry(&w, "HSL"));
        auto *type = w.findChild<QTabWidget *>(QStringLiteral("HSLType"));
        auto *count = w.findChild<QSpinBox *>(QStringLiteral("HSLCount"));
        auto *snipers = w.findChild<QSlider *>(QStringLiteral("HSLTypeSMSSnipers"));
        auto *points = w.findChild<QLineEdit *>(QStringLiteral("HSLPoints"));
        auto *paste = w.findChild<QPushButton *>(QStringLiteral("HSLPaste"));
        // A failed QVERIFY leaves the slot, so the pointers can be used freely from here on.
        QVERIFY(type && count && snipers && points && paste);
        widgets::ArmyGrid *grid = w.grid();

        QStringList captions;
        for (int i = 0; i < type->count(); ++i)
            captions << type->tabText(i);
        // The extra parentheses keep the macro from taking the commas inside the braces as
        // separators between its arguments.
        QCOMPARE(captions, (QStringList{"SM Tactical", "SM Devastator", "SM Scout", "IG Infantry",
                                        "IG Fire support", "IG Anti-tank"}));
        const QStringList pageNames{"HSLTypeSMT", "HSLTypeSMD", "HSLTypeSMS", "HSLTypeIGI", "HSLTypeIGF", "HSLTypeIGA"};
        // Fixes which index belongs to which page; the steps below change pages by number, with 0
        // for SM Tactical, 2 for SM Scout and 5 for IG Anti-tank.
        for (int i = 0; i < type->count(); ++i)
            QCOMPARE(type->widget(i)->objectName(), pageNames[i]);
        QCOMPARE(type->currentIndex(), 0);
        for (const char *name : {"HSLTypeSMTGrenades", "HSLTypeSMSGrenades"}) {
            auto *combo = w.findChild<QComboBox *>(QLatin1String(name));
            QStringList labels;
            // A label belongs to the box it has as its buddy. Comparing the whole list demands
            // exactly one such label, so a missing or doubled one fails.
            for (const QLabel *label : combo->parentWidget()->findChildren<QLabel *>())
                if (label->buddy() == combo)
                    labels << label->text();
            QCOMPARE(labels, QStringList{"Grenades"});
        }
        QCOMPARE(count->minimum(), 4);
        QCOMPARE(count->maximum(), 10);
        QCOMPARE(count->value(), 5);
        QCOMPARE(snipers->minimum(), 0);
        // The bar's upper end equals the starting count of five, not the ten that the count may
        // reach.
        QCOMPARE(snipers->maximum(), 5);
        for (const char *name : {"HSLTypeSMTGrenades", "HSLTypeSMDHeavy4", "HSLTypeIGAHeavy3"})
            QCOMPARE(w.findChild<QComboBox *>(QLatin1String(name))->currentText(), QStringLiteral("None"));

        // A choice on the page shown counts; showing another page leaves it aside.
        radio(w, "HSLTypeSMTHeavy", QStringLiteral("Lascannon"))->click();
        QCOMPARE(points->text(), QStringLiteral("65"));
        type->setCurrentIndex(5);
        // The lascannon on the first page no longer counts, so the price falls from 65 to the bare
        // 50.
        QCOMPARE(points->text(), QStringLiteral("50"));
        // Index 2 is Lascannon in this box, as the pasted row confirms.
        w.findChild<QComboBox *>(QStringLiteral("HSLTypeIGAHeavy2"))->setCurrentIndex(2);
        QCOMPARE(points->text(), QStringLiteral("80"));
        paste->click();
        QCOMPARE(gridRow(grid, 1), lootasRow(5, "(IG Anti-tank) Shootas, Lascannon", 80));
        type->setCurrentIndex(0);
        // 65 again without a new click shows that the first page kept its lascannon while it was
        // hidden.
        QCOMPARE(points->text(), QStringLiteral("65"));

        // The bar, the count, and the count pulling the bar down with it.
        type->setCurrentIndex(2);
        QCOMPARE(points->text(), QStringLiteral("50"));
        snipers->setFocus();
        // Two presses more than the bar has steps: it has to stop at 5, for 50 + 5 * 5 = 75.
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(snipers, Qt::Key_Down);  // down the bar, towards the rifles
        QCOMPARE(snipers->value(), 5);
        QCOMPARE(points->text(), QStringLiteral("75"));
        QTest::keyClick(count, Qt::Key_Down);
        QCOMPARE(count->value(), 4);
        // The bar stood at 5, so the lower maximum pulls its value to 4 and the price has to
        // follow both changes: 40 + 4 * 5 = 60.
        QCOMPARE(snipers->value(), 4);
        QCOMPARE(snipers->maximum(), 4);
        QCOMPARE(points->text(), QStringLiteral("60"));
        paste->click();
        QCOMPARE(gridRow(grid, 2), lootasRow(4, "(SM Scout) Sniper rifles", 60));
        QTest::keyClick(count, Qt::Key_Up);
        QTest::keyClick(count, Qt::Key_Up);
        // Two steps up from four models make six, and the range widens with them. With the bar
        // still at 4 the price is 60 + 20 = 80.
        QCOMPARE(snipers->maximum(), 6);
        QCOMPARE(snipers->value(), 4);  // raising the count does not bring the old position back
        QCOMPARE(points->text(), QStringLiteral("80"));
        // Up takes a rifle away, the reverse of Down above: three are left, for 60 + 15 = 75.
        QTest::keyClick(snipers, Qt::Key_Up);
        QCOMPARE(points->text(), QStringLiteral("75"));
        paste->click();
        QCOMPARE(gridRow(grid, 3), lootasRow(6, "(SM Scout) 3 Shootas, 3 Sniper rifles", 75));

        // The Nob's row counts under Heavy Support without taking a slot.
        QVERIFY(showEntry(&w, "HSLN"));
        w.findChild<QPushButton *>(QStringLiteral("HSLNPaste"))->click();
        // cellText takes the column first: the code is the thirteenth text, and the Nob is the
        // fourth row pasted.
        QCOMPARE(grid->cellText(13, 4), QStringLiteral("hs"));
        // The sum of the four pasted rows: 80 + 60 + 75 + 21. The count beside it stays at 3,
        // since the lower-case hs adds points but no slot.
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("HS"))->text(), QStringLiteral("236"));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("HSC"))->text(), QStringLiteral("3"));
    }
};

// Widgets need a full application object, so this main differs from the one used by tests without
// a window.
QTEST_MAIN(TestLootasWindow)
#include "tst_lootas_window.moc"
