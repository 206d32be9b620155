// The looted vehicles' pages in the window: the notes above the boxes, a check
// box and a secondary entry.
#include "app/mainwindow.h"
#include "catalogue/entries.h"
#include "widgets/armygrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "entrywindowtesting.h"

using namespace catalogue;
using namespace entrytesting;

// Drives a real TOrks window through the entries whose prefix starts with HSLV. The first pass
// opens each such page and compares its note labels with the declaration: the text, the room for
// it and no overlap with a box. The second part clicks options on two pages, pastes both and reads
// the grid and the section totals back. Both pastes go into one window, so the order counts: the
// Rhino is expected in row 2, under the first paste.
class TestLootedVehiclesWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The notes of the fixed armament stand above every box of their page; a
    // check box and a secondary entry behave as the rules say in the window.
    void inTheWindow()
    {
        TOrks w;
        for (const EntryDecl &decl : allEntries()) {
            if (!decl.prefix.startsWith(QLatin1String("HSLV")))
                continue;
            QVERIFY(showEntry(&w, decl.prefix));
            // Labels are numbered from 1 and decl.notes from 0, hence the i - 1 below. An entry
            // without notes skips the loop.
            for (int i = 1; i <= decl.notes.size(); ++i) {
                auto *note = w.findChild<QLabel *>(decl.prefix + QStringLiteral("Note%1").arg(i));
                QVERIFY2(note, qPrintable(decl.prefix));
                QCOMPARE(note->text(), decl.notes[i - 1]);
                // A QLabel cuts off text that is too wide without any error, so the width is
                // measured here.
                QVERIFY2(note->fontMetrics().horizontalAdvance(note->text()) <= note->width(),
                         qPrintable(note->text()));
                // geometry() is relative to the parent widget, so just the boxes that share the
                // note's parent can be compared with it.
                for (const QGroupBox *box : note->parentWidget()->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly))
                    QVERIFY2(!box->geometry().intersects(note->geometry()),
                             qPrintable(box->objectName() + u' ' + note->text()));
            }
        }

        widgets::ArmyGrid *grid = w.grid();
        QVERIFY(showEntry(&w, "HSLVBas"));
        auto *indirect = w.findChild<QCheckBox *>(QStringLiteral("HSLVBasIndirect"));
        QCOMPARE(indirect->text(), QStringLiteral("Indirect fire modification"));
        indirect->click();
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("HSLVBasPoints"))->text(), QStringLiteral("125"));
        w.findChild<QPushButton *>(QStringLiteral("HSLVBasPaste"))->click();
        QCOMPARE(grid->cellText(11, 1), QStringLiteral("(F:12 S:10 R:10), Indirect Earthshaker , Heavy bolter"));

        QVERIFY(showEntry(&w, "HSLVRhino"));
        w.findChild<QGroupBox *>(QStringLiteral("HSLVRhinoEntry"))->findChildren<QRadioButton *>()[1]->click();
        w.findChild<QPushButton *>(QStringLiteral("HSLVRhinoPaste"))->click();
        QCOMPARE(grid->cellText(1, 2), QStringLiteral("- Rhino"));
        QCOMPARE(grid->cellText(13, 2), QStringLiteral("hs"));
        // 125 from the first paste plus 50 for the Rhino. The count stays 1 because the Rhino's
        // lower-case "hs" adds cost but no further choice.
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("HS"))->text(), QStringLiteral("175"));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("HSC"))->text(), QStringLiteral("1"));
    }
};

// Widgets need a QApplication, which this macro creates before it runs the slots.
QTEST_MAIN(TestLootedVehiclesWindow)
#include "tst_lootedvehicles_window.moc"
