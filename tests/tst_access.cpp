// The window reached without a mouse and read by a screen reader: mnemonics
// on every menu, F10 and a lone Alt reaching the menu bar, and a name on every
// control of the window itself.
#include "app/aboutbox.h"
#include "app/mainwindow.h"
#include "widgets/armygrid.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "gridtesting.h"
#include "testsupport.h"

using testsupport::accessibleNameOf;

namespace {

// Takes the character after the first '&' and lower-cases it, so "&File" and "&fold" both give 'f'
// and count as a clash. A text with no '&', or with '&' as its last character, gives a null QChar,
// which the test treats as a missing mnemonic.
QChar mnemonicOf(const QString &text)
{
    const qsizetype at = text.indexOf(u'&');
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

} // namespace

// Each test body builds its own TOrks on the stack, so no army, focus or ticked box carries over
// to the next. The two keyboard tests first show and activate the window, because key events and
// focus depend on that; the others find child objects by name and ask for their accessible name,
// state or headers without showing the window.
class TestAccess : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every menu and every item has a mnemonic, unique within its menu.
    void everyMenuItemHasItsOwnMnemonic()
    {
        TOrks w;
        // The walk over the menu bar collects only the bar's own menus, so this popup is fetched
        // by object name and put into the same list to be checked by the same loop.
        QList<QMenu *> menus{w.findChild<QMenu *>(QStringLiteral("PopupMenu1"))};
        QSet<QChar> barKeys;
        for (QAction *top : w.menuBar()->actions()) {
            const QChar key = mnemonicOf(top->text());
            QVERIFY2(!key.isNull(), qPrintable(top->text()));
            QVERIFY2(!barKeys.contains(key), qPrintable(top->text()));
            barKeys.insert(key);
            menus << top->menu();
        }
        // Pins the number of top menus; with an empty menu bar the loop above would pass without
        // having checked a thing.
        QCOMPARE(w.menuBar()->actions().size(), 4);
        for (QMenu *menu : menus) {
            // A fresh set per menu: the same letter may serve in two menus, but not twice in one.
            // Only a menu's direct items are visited.
            QSet<QChar> keys;
            for (QAction *item : menu->actions()) {
                // Separators carry no text, so they would fail the null check below.
                if (item->isSeparator())
                    continue;
                const QChar key = mnemonicOf(item->text());
                QVERIFY2(!key.isNull(), qPrintable(item->text()));
                QVERIFY2(!keys.contains(key), qPrintable(menu->title() + u':' + item->text()));
                keys.insert(key);
            }
        }
    }

    void f10AndAltReachTheMenuBar_data()
    {
        QTest::addColumn<bool>("alt");
        QTest::newRow("F10") << false;
        QTest::newRow("Alt") << true;
    }
    void f10AndAltReachTheMenuBar()
    {
        QFETCH(bool, alt);
        TOrks w;
        QVERIFY(testsupport::showActive(w));
        // The grid gets the focus so that the keys start from a control that handles keys itself,
        // not from the menu bar.
        w.grid()->setFocus();
        QTRY_VERIFY(w.grid()->hasFocus());

        // Baseline: were an entry already active here, the check after the key would pass without
        // the key having done its work.
        QVERIFY(!w.menuBar()->activeAction());
        if (alt) {
            // Press and release go out as two events with nothing in between, which is what makes
            // this a lone Alt.
            QTest::keyPress(w.grid(), Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(w.grid(), Qt::Key_Alt);
        } else {
            QTest::keyClick(w.grid(), Qt::Key_F10);
        }
        QTRY_VERIFY(w.menuBar()->activeAction());
        // Both keys must land on the same menu. It is identified by object name, so a change of
        // its title or mnemonic does not matter here.
        QCOMPARE(w.menuBar()->activeAction()->menu()->objectName(), QStringLiteral("Files1"));
        // An open popup grabs keyboard and mouse, so it is closed before the window goes away and
        // the next row runs.
        w.menuBar()->activeAction()->menu()->close();
    }

    // A key pressed while Alt is held, a shortcut's key included, cancels the
    // lone-Alt opening of the menu bar: Alt+Up moves the row and nothing else.
    void altWithAnotherKeyOpensNoMenu()
    {
        TOrks w;
        QVERIFY(testsupport::showActive(w));
        for (int r = 1; r <= 3; ++r)
            gridtesting::setCellText(w.grid(), 1, r, QString::number(r));
        // Row 2 of the three filled rows can move both up and down, and its text "2" shows where
        // it went.
        w.grid()->setCurrentArmyRow(2);
        w.grid()->setFocus();
        QTRY_VERIFY(w.grid()->hasFocus());

        QTest::keyClick(w.grid(), Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(w.grid()->cellText(1, 1), QStringLiteral("2"));
        QCOMPARE(w.grid()->currentArmyRow(), 1);
        // Waiting for something not to happen needs a fixed pause: a QTRY check would pass at
        // once, before a delayed opening of the menu had its chance.
        QTest::qWait(50);
        QVERIFY(!w.menuBar()->activeAction());

        // Takes the "2" from row 1 back to row 2; the Alt+X after it tries a key other than the
        // two that move rows.
        QTest::keyClick(w.grid(), Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(w.grid()->cellText(1, 2), QStringLiteral("2"));
        QTest::keyClick(w.grid(), Qt::Key_X, Qt::AltModifier);
        QTest::qWait(50);
        QVERIFY(!w.menuBar()->activeAction());

        // Alt alone still reaches the menu bar afterwards.
        QTest::keyPress(w.grid(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(w.grid(), Qt::Key_Alt);
        QTRY_VERIFY(w.menuBar()->activeAction());
        w.menuBar()->activeAction()->menu()->close();
    }

    void windowControlsHaveNames_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        QTest::newRow("ArmyName") << "ArmyName" << "Army name";
        QTest::newRow("Author") << "Author" << "Author";
        QTest::newRow("Date") << "Date" << "Date";
        QTest::newRow("ArmyGrid") << "ArmyGrid" << "Army list";
        // The two arrays run in parallel, so their order must match. The code with a C appended
        // names the slot label, the bare code the points label: c = 3 gives "FAC" reading "Fast
        // Attack slots, 0" and "FA" reading "Fast Attack points, 0".
        const char *const codes[] = {"HQ", "E", "T", "FA", "HS"};
        const char *const names[] = {"HQ", "Elites", "Troops", "Fast Attack", "Heavy Support"};
        for (int c = 0; c < 5; ++c) {
            QTest::addRow("%sC", codes[c]) << QStringLiteral("%1C").arg(QLatin1String(codes[c]))
                                           << QStringLiteral("%1 slots, 0").arg(QLatin1String(names[c]));
            QTest::addRow("%s", codes[c]) << QString::fromLatin1(codes[c])
                                          << QStringLiteral("%1 points, 0").arg(QLatin1String(names[c]));
        }
        QTest::newRow("TotalC") << "TotalC" << "Total slots, 0";
        QTest::newRow("Total") << "Total" << "Total points, 0";
    }
    void windowControlsHaveNames()
    {
        QFETCH(QString, object);
        QFETCH(QString, name);
        TOrks w;
        // Searches only the direct children of the central widget, so a widget of the same name
        // deeper down cannot stand in for the window's own.
        QWidget *widget = w.centralWidget()->findChild<QWidget *>(object, Qt::FindDirectChildrenOnly);
        QVERIFY2(widget, qPrintable(object));
        QCOMPARE(accessibleNameOf(widget), name);
    }

    // What a screen reader is told, read through QAccessible as the bridge
    // to the desktop's accessibility bus reads it.
    void totalsSayTheirValues()
    {
        TOrks w;
        w.pasteRow(gridtesting::makeRow(QStringLiteral("Warboss"), QStringLiteral("60"), QStringLiteral("HQ")));
        // Lower-case "hq" counts towards the same category, making 60 + 25 = 85 points, while the
        // "- Nob" row takes no slot of its own: the slot count stays 1.
        w.pasteRow(gridtesting::makeRow(QStringLiteral("- Nob"), QStringLiteral("25"), QStringLiteral("hq")));
        const std::pair<const char *, const char *> said[] = {
            {"HQ", "HQ points, 85"}, {"HQC", "HQ slots, 1"}, {"T", "Troops points, 0"},
            {"Total", "Total points, 85"}, {"TotalC", "Total slots, 1"}};
        for (const auto &[object, text] : said) {
            QAccessibleInterface *label = QAccessible::queryAccessibleInterface(w.findChild<QLabel *>(object));
            QVERIFY2(label, object);
            QCOMPARE(label->text(QAccessible::Name), QLatin1String(text));
        }
    }

    void checkListItemsAreCheckableAndToggle()
    {
        TOrks w;
        auto *list = w.findChild<QListWidget *>(QStringLiteral("HQWBList"));
        auto *points = w.findChild<QLineEdit *>(QStringLiteral("HQWBPoints"));
        QVERIFY(list && points);
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(list);
        QVERIFY(box);
        // Equal counts let child i be compared with list item i in the loop below.
        QCOMPARE(box->childCount(), list->count());
        int claw = -1;
        for (int i = 0; i < box->childCount(); ++i) {
            QAccessibleInterface *item = box->child(i);
            QVERIFY(item && item->isValid());
            QCOMPARE(item->text(QAccessible::Name), list->item(i)->text());
            QCOMPARE(item->role(), QAccessible::CheckBox);
            QVERIFY2(item->state().checkable, qPrintable(list->item(i)->text()));
            // Nothing is ticked at the start, so the first toggle further down must turn a box on.
            QVERIFY(!item->state().checked);
            QCOMPARE(box->indexOfChild(item), i);
            if (list->item(i)->text() == QLatin1String("Power claw"))
                claw = i;
        }
        QVERIFY(claw >= 0);

        QAccessibleInterface *item = box->child(claw);
        QAccessibleActionInterface *actions = item->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        // Kept as text so that the last check can demand exactly the same field content again.
        // Ticking the power claw adds 25 to it.
        const QString before = points->text();
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(list->item(claw)->checkState(), Qt::Checked);
        // The same interface object is asked again after the toggle, so it has to report the
        // item's present state, not the one it was fetched with.
        QVERIFY(item->state().checkable);
        QVERIFY(item->state().checked);
        QCOMPARE(points->text(), QString::number(before.toInt() + 25));
        w.findChild<QPushButton *>(QStringLiteral("HQWBPaste"))->click();
        QVERIFY(w.grid()->cellText(11, 1).contains(QStringLiteral("Power claw")));
        // Ends unticked only if the box was still ticked after the paste, so this also shows that
        // pasting keeps the entry's choices.
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(list->item(claw)->checkState(), Qt::Unchecked);
        QCOMPARE(points->text(), before);
    }

    // Column 13 shows no title but is named; the handles show nothing but
    // are the row numbers.
    void gridHeadersAreNamed()
    {
        TOrks w;
        QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(w.grid());
        QVERIFY(grid);
        QAccessibleTableInterface *table = grid->tableInterface();
        QVERIFY(table);
        // Goes from a cell to its header. A missing cell, a cell without the table-cell interface
        // and an empty header list all give "(none)", so a failure prints as a readable mismatch
        // instead of a crash. Indices count from 0: column 12 here is the grid's column 13.
        auto columnHeader = [table](int row, int column) {
            QAccessibleInterface *cell = table->cellAt(row, column);
            const QList<QAccessibleInterface *> headers =
                cell && cell->tableCellInterface() ? cell->tableCellInterface()->columnHeaderCells()
                                                   : QList<QAccessibleInterface *>();
            return headers.isEmpty() ? QStringLiteral("(none)") : headers.first()->text(QAccessible::Name);
        };
        auto rowHeader = [table](int row) {
            QAccessibleInterface *cell = table->cellAt(row, 0);
            const QList<QAccessibleInterface *> headers =
                cell && cell->tableCellInterface() ? cell->tableCellInterface()->rowHeaderCells()
                                                   : QList<QAccessibleInterface *>();
            return headers.isEmpty() ? QStringLiteral("(none)") : headers.first()->text(QAccessible::Name);
        };
        QCOMPARE(columnHeader(0, 0), QStringLiteral("Unit/Character"));
        QCOMPARE(columnHeader(0, 11), QStringLiteral("Cost"));
        QCOMPARE(columnHeader(3, 12), QStringLiteral("Category"));
        QCOMPARE(rowHeader(0), QStringLiteral("1"));
        // Index 39 is the last of the 40 rows.
        QCOMPARE(rowHeader(39), QStringLiteral("40"));
        // What the grid shows stays as it was: no title over column 13, nothing on the handles.
        QCOMPARE(w.grid()->model()->headerData(12, Qt::Horizontal).toString(), QString());
        QCOMPARE(w.grid()->model()->headerData(0, Qt::Vertical).toString(), QString());
    }

    void picturesAreDescribed()
    {
        TOrks w;
        for (const char *image : {"Image6", "Image1"}) {
            auto *label = w.centralWidget()->findChild<QLabel *>(QLatin1String(image), Qt::FindDirectChildrenOnly);
            QVERIFY(label);
            QVERIFY2(!accessibleNameOf(label).isEmpty(), image);
            QVERIFY2(!label->accessibleDescription().isEmpty(), image);
        }
        // The about box has an "Image1" of its own, so this lookup starts from the box and not
        // from the main window.
        TForm3 about;
        auto *picture = about.findChild<QLabel *>(QStringLiteral("Image1"));
        QVERIFY(picture);
        QVERIFY(!accessibleNameOf(picture).isEmpty());
        QVERIFY(!picture->accessibleDescription().isEmpty());
    }
};

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
