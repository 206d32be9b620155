// Editing the list as a user does: the standard keys, undo and redo of every
// kind of change, and the question before a changed list is closed.
#include "app/mainwindow.h"
#include "armylist/editing.h"
#include "files/armylistfile.h"
#include "widgets/armygrid.h"

#include <QAction>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "gridtesting.h"
#include "testsupport.h"

using gridtesting::makeRow;

namespace {

// Everything undo must put back: the document, the current row, the totals.
struct Seen {
    // Compared row by row in the undo tests, because describe() shows only one column of each row
    // and would miss a change in a cost or a code.
    armylist::Document document;
    // Counted from 1, as the grid's army rows are; model rows and the document's rows count from
    // 0.
    int currentRow = 0;
    QStringList totals;
    // Folds the whole state into one string, so that a failed QCOMPARE prints both states and
    // shows which part differs.
    QString describe() const
    {
        // Empty rows add an empty name, so a name's place in the joined list gives its row, and
        // two swapped rows give a different string.
        QStringList names;
        for (const armylist::Row &row : document.rows)
            names << armylist::cell(row, 1);
        return QStringLiteral("%1/%2/%3 row %4 names [%5] totals [%6]")
            .arg(document.name, document.author, document.date.toString(Qt::ISODate))
            .arg(currentRow)
            .arg(names.join(u','), totals.join(u','));
    }
};

// Takes its own copy of the document, so a snapshot made before a change still holds the old state
// once the window has moved on.
Seen seen(const TOrks &w)
{
    return {w.document(), w.grid()->currentArmyRow(), testsupport::totalsOf(w)};
}

// A window with three rows pasted and row 2 current.
void fillList(TOrks &w)
{
    // Each paste fills the current row and moves on to the next, so the three land on rows 1, 2
    // and 3. They also leave three steps on the undo stack.
    w.pasteRow(makeRow(QStringLiteral("Warboss"), QStringLiteral("60"), QStringLiteral("HQ")));
    w.pasteRow(makeRow(QStringLiteral("- Nob"), QStringLiteral("20"), QStringLiteral("hq")));
    w.pasteRow(makeRow(QStringLiteral("16 Sluggaboyz"), QStringLiteral("144"), QStringLiteral("T")));
    // The middle row, with a filled row on either side. The costs add up to 60 + 20 + 144 = 224.
    w.grid()->setCurrentArmyRow(2);
}

// Moves a row by its handle in the vertical header with mouse events, as a user does. `from` and
// `to` count from 1, hence the `- 1` for the header's sections. The handle must be in view, since
// the positions are taken in the viewport.
void dragRow(widgets::ArmyGrid *grid, int from, int to)
{
    QHeaderView *handles = grid->verticalHeader();
    QWidget *viewport = handles->viewport();
    // A few pixels below the section's upper edge, so that the press falls on the row's own handle
    // and not on the border between two rows.
    const QPoint start(handles->width() / 2, handles->sectionViewportPosition(from - 1) + 7);
    const QPoint end(handles->width() / 2, handles->sectionViewportPosition(to - 1) + 10);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    // Goes one pixel at a time, up or down, so the header sees a continuous drag and not a jump.
    // The loop stops short of the end point, which the release below supplies.
    for (int y = start.y(); y != end.y(); y += (end.y() > start.y() ? 1 : -1)) {
        // A move event names no button of its own (NoButton) but lists the left one as held down.
        // Without the held button the header would take it for hovering and not for a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(start.x(), y), viewport->mapToGlobal(QPointF(start.x(), y)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
}

// Found by its object name anywhere below the window; null if there is no such menu.
QMenu *popupMenu(TOrks &w)
{
    return w.findChild<QMenu *>(QStringLiteral("PopupMenu1"));
}

} // namespace

// Every test builds a TOrks of its own, so no list or undo stack carries over from one to the
// next; only the temporary folder is shared. Where a dialog is expected, its answer is set up
// before the key or action that opens it, since a modal dialog can hold up the test until it is
// closed.
class TestEditing : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and each of its data rows, and a failure here
    // keeps that one from running.
    void init()
    {
        QVERIFY(dir_.isValid());
    }

    // Ctrl+S and Ctrl+Shift+S are both expected to ask for a file name, so they share one dialog.
    void menuKeysRunTheirHandlers_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("shown");  // objectName or class of the dialog that opens
        QTest::newRow("Ctrl+O opens") << QKeySequence(Qt::CTRL | Qt::Key_O) << "OpenDialog";
        QTest::newRow("Ctrl+S saves as") << QKeySequence(Qt::CTRL | Qt::Key_S) << "SaveDialog";
        QTest::newRow("Ctrl+Shift+S saves as") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << "SaveDialog";
        QTest::newRow("Ctrl+P prints") << QKeySequence(Qt::CTRL | Qt::Key_P) << "QPrintPreviewDialog";
    }

    // Sends the shortcut to a fresh window, notes which dialog comes up, dismisses it and compares
    // the note with the expected name.
    void menuKeysRunTheirHandlers()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, shown);
        TOrks w;
        QVERIFY(testsupport::showActive(w));
        // Stays empty until a dialog opens, so a key that does nothing fails the comparison with
        // an empty name.
        QString opened;
        // The handler writes to `opened` by reference, and is in place before the key is sent.
        testsupport::answerNextDialog([&opened](QWidget *modal) {
            opened = modal->objectName().isEmpty() ? QLatin1String(modal->metaObject()->className())
                                                   : modal->objectName();
            // Matched by type, so the preview gets the same name whether it has an object name or
            // is a subclass.
            if (qobject_cast<QPrintPreviewDialog *>(modal))
                opened = QStringLiteral("QPrintPreviewDialog");
            // An unexpected message box is noted by its text, which then shows in the failed
            // comparison and tells what went wrong.
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                opened = box->text();
            // Rejecting leaves the dialog without a choice, so nothing is opened, saved or
            // printed.
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        });
        QTest::keySequence(&w, keys);
        QTRY_COMPARE(opened, shown);
        // The captions stay as they were.
        QCOMPARE(w.findChild<QAction *>(QStringLiteral("Load1"))->text(), QStringLiteral("&Open..."));
        QCOMPARE(w.findChild<QAction *>(QStringLiteral("Save1"))->text(), QStringLiteral("Save &As..."));
    }

    // No dialog handler is set up, because a list without changes must close with no question.
    void ctrlQQuitsAnUnchangedList()
    {
        TOrks w;
        QVERIFY(testsupport::showActive(w));
        QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_Q));
        QTRY_VERIFY(!w.isVisible());
    }

    // Keys go to the widget that has the focus, so the window has to be active and the grid
    // focused before any is sent.
    void gridKeys()
    {
        TOrks w;
        QVERIFY(testsupport::showActive(w));
        fillList(w);
        widgets::ArmyGrid *grid = w.grid();
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());

        // Delete clears the current row, as "Clear selected" does.
        QTest::keyClick(grid, Qt::Key_Delete);
        // cellText() takes the column first and the row second: this is the name in row 2.
        QCOMPARE(grid->cellText(1, 2), QString());
        // Column 13 holds the row's code, which clearing leaves in place; only the other cells are
        // emptied.
        QCOMPARE(grid->cellText(13, 2), QStringLiteral("hq"));
        // 224 less the 20 of the cleared row: 60 + 144 = 204.
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("Total"))->text(), QStringLiteral("204"));
        QCOMPARE(grid->currentArmyRow(), 2);

        // The Menu key and Shift+F10 open the popup menu at the current row.
        const QRect current = grid->visualRect(grid->model()->index(1, 0));
        // Both keys must behave alike, so the same checks run for each.
        for (const auto &[key, modifiers] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers{}},
                                             std::pair{Qt::Key_F10, Qt::KeyboardModifiers{Qt::ShiftModifier}}}) {
            QMenu *menu = popupMenu(w);
            // Starts hidden, so that seeing it afterwards can only be the work of the key just
            // sent.
            menu->hide();
            QTest::keyClick(grid, key, modifiers);
            QTRY_VERIFY(menu->isVisible());
            // The menu's upper left corner sits at the lower left of the current row's first cell.
            // Model row 1 is army row 2.
            QCOMPARE(menu->pos(), grid->viewport()->mapToGlobal(current.bottomLeft()));
            QCOMPARE(grid->currentArmyRow(), 2);
            // An open popup takes the keyboard, so it has to go before the next key is sent.
            menu->hide();
        }
    }

    // The popup menu: editing the row's unit, the two clears, then after a separator Undo and Redo
    // naming the change they would take back or do again, then the row
    // operations and copying, as in the Edit menu.
    void popupMenuHoldsUndoAndRedo()
    {
        TOrks w;
        QMenu *menu = popupMenu(w);
        QStringList items;
        // Object name and caption are joined, so the one comparison below fixes the order, the
        // separators, the actions and their texts, mnemonics included.
        for (QAction *action : menu->actions())
            items << (action->isSeparator() ? QStringLiteral("-") : action->objectName() + u':' + action->text());
        QCOMPARE(items, (QStringList{"EditUnit1:&Edit Unit", "-", "Delete1:C&lear selected", "-", "Clearall1:Clear &all", "-", "Undo1:&Undo",
                                     "Redo1:&Redo", "-", "InsertRow1:&Insert Row", "DuplicateRow1:Duplica&te Row",
                                     "DeleteRow1:&Delete Row", "MoveUp1:Move U&p", "MoveDown1:Move Dow&n", "-",
                                     "CopyRows1:&Copy Rows"}));
        auto *undo = w.findChild<QAction *>(QStringLiteral("Undo1"));
        auto *redo = w.findChild<QAction *>(QStringLiteral("Redo1"));
        // A new window has nothing to take back or do again.
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());
        w.pasteRow(makeRow(QStringLiteral("Warboss"), QStringLiteral("60"), QStringLiteral("HQ")));
        QCOMPARE(undo->text(), QStringLiteral("&Undo Paste"));
        QVERIFY(undo->isEnabled());
        testsupport::trigger(w, "Clearall1");
        QCOMPARE(undo->text(), QStringLiteral("&Undo Clear all"));
        // With the clear undone, it becomes the step to redo and the paste before it the next to
        // undo, so both captions change at once.
        undo->trigger();
        QCOMPARE(redo->text(), QStringLiteral("&Redo Clear all"));
        QCOMPARE(undo->text(), QStringLiteral("&Undo Paste"));
    }

    // Menu items and undo texts read in one casing, as "Delete Row" does:
    // every word capitalised but the short linking ones; the captions the
    // window has always had stay as they are.
    void menuItemsAndUndoTextsUseOneCasing()
    {
        // Written without their mnemonics, since the check strips every & before it looks here:
        // "C&lear selected" is found as "Clear selected".
        const QSet<QString> kept{"Open...", "Save As...", "Export to HTM-file...", "Export to SKV-file...", "Exit",
                                 "Print Army...", "Content", "About", "Clear selected", "Clear all"};
        const QSet<QString> linking{"a", "an", "as", "at", "by", "for", "in", "of", "on", "or", "the", "to"};
        // Passes "Edit Unit" but fails "Move up", because "up" is no linking word. An empty text
        // passes.
        auto check = [&](const QString &text) {
            QString plain = text;
            plain.remove(u'&');
            if (plain.isEmpty() || kept.contains(plain))
                return true;
            const QStringList words = plain.split(u' ', Qt::SkipEmptyParts);
            for (qsizetype i = 0; i < words.size(); ++i) {
                const QString &word = words[i];
                // A linking word is let off only after the first place: "the Row" fails and "Clear
                // the Row" passes.
                if (i > 0 && linking.contains(word))
                    continue;
                // Empty parts were skipped in the split, so each word has a first character. One
                // that starts with a digit counts as not capitalised.
                if (!word.front().isUpper())
                    return false;
            }
            return true;
        };

        TOrks w;
        // The search goes through all levels below the window, so submenus and the popup menu are
        // checked as well.
        QList<QMenu *> menus = w.findChildren<QMenu *>();
        for (QMenu *menu : menus)
            for (QAction *action : menu->actions())
                if (!action->isSeparator() && !action->objectName().isEmpty())  // not a recent list's file name
                    QVERIFY2(check(action->text()), qPrintable(menu->objectName() + u':' + action->text()));

        // Every kind of change the window makes, named on the undo stack.
        w.pasteRow(makeRow(QStringLiteral("A"), QStringLiteral("10"), QStringLiteral("cu")));
        w.pasteRow(makeRow(QStringLiteral("B"), QStringLiteral("10"), QStringLiteral("cu")));
        // The second of two filled rows, so that Move Up has a row above it to change places with.
        w.grid()->setCurrentArmyRow(2);
        for (const char *action : {"MoveUp1", "MoveDown1", "InsertRow1", "DuplicateRow1", "DeleteRow1", "Delete1",
                                   "Clearall1"})
            testsupport::trigger(w, action);
        // setText() and setDate() report a change as typing does, so the three header fields add
        // their steps too.
        w.findChild<QLineEdit *>(QStringLiteral("ArmyName"))->setText(QStringLiteral("Da Boyz"));
        w.findChild<QLineEdit *>(QStringLiteral("Author"))->setText(QStringLiteral("Snikrot"));
        w.findChild<QDateEdit *>(QStringLiteral("Date"))->setDate(QDate(2026, 1, 2));
        QUndoStack *stack = w.undoStack();
        // Two pastes, seven actions and three header fields could give 12 steps. The bound is one
        // lower, and guards against the loop below passing on a stack that is nearly empty.
        QVERIFY(stack->count() >= 11);
        for (int i = 0; i < stack->count(); ++i)
            QVERIFY2(check(stack->text(i)), qPrintable(stack->text(i)));
        // Steps 0 and 1 are the two pastes, which are not merged, so step 2 is the Move Up.
        QCOMPARE(stack->text(2), QStringLiteral("Move Row"));
    }

    // Each kind of change, made as a user makes it, then undone and redone
    // with the keys: the grid, the current row, the totals and the header
    // fields come back exactly.
    void undoAndRedoRestoreEverything_data()
    {
        // The text is both the name of the data row and the key that the test's chain of
        // comparisons looks for; a new change needs an entry in both places.
        QTest::addColumn<QString>("change");
        for (const char *change : {"paste", "paste on row 40", "clear selected", "clear all", "drag down",
                                   "drag up", "open", "open merging a version 40 file", "open a bad cost"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }

    // Snapshots the window before and after the change, then goes undo, redo, undo, redo and
    // expects the matching snapshot at each stop.
    void undoAndRedoRestoreEverything()
    {
        QFETCH(QString, change);
        TOrks w;
        QVERIFY(testsupport::showActive(w));
        fillList(w);
        // Gives the header a value that opening a file replaces, so undoing the open has to bring
        // back more than the grid.
        w.findChild<QLineEdit *>(QStringLiteral("ArmyName"))->setText(QStringLiteral("Waaagh"));
        widgets::ArmyGrid *grid = w.grid();

        // Writes a list to the temporary folder and opens it through Ctrl+O. `bytes`, when not
        // empty, is written in place of the document, for files that writeArmyList() would not
        // produce.
        auto openDocument = [&](const armylist::Document &document, const QByteArray &bytes = {}) {
            const QString path = dir_.filePath(QStringLiteral("list.gvr"));
            QSaveFile file(path);
            // QSaveFile puts the file under its real name only on commit(), so the commit has to
            // come before the open.
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes.isEmpty() ? files::writeArmyList(document) : bytes);
            QVERIFY(file.commit());
            {
                // The extra braces end the dialog answers as soon as the file is open, before the
                // window is made active again.
                testsupport::DialogAnswers answers(path);
                QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_O));
            }
            // The window is active again once the dialog is gone, as with a window manager.
            QVERIFY(testsupport::showActive(w));
        };

        // Where a drag starts, the press on the handle has made that row current.
        if (change == QLatin1String("paste on row 40"))
            grid->setCurrentArmyRow(40);
        else if (change == QLatin1String("drag down"))
            grid->setCurrentArmyRow(1);
        else if (change == QLatin1String("drag up"))
            grid->setCurrentArmyRow(3);

        // Taken after the current row was set above, so undo must return to that row and not to
        // the row 2 of fillList().
        const Seen before = seen(w);
        if (change == QLatin1String("paste")) {
            w.pasteRow(makeRow(QStringLiteral("Weirdboy"), QStringLiteral("40"), QStringLiteral("cu")));
        } else if (change == QLatin1String("paste on row 40")) {
            w.pasteRow(makeRow(QStringLiteral("Weirdboy"), QStringLiteral("40"), QStringLiteral("cu")));
        } else if (change == QLatin1String("clear selected")) {
            // Delete is a key of the grid, so it would not reach it while the focus is elsewhere.
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Delete);
        } else if (change == QLatin1String("clear all")) {
            w.findChild<QAction *>(QStringLiteral("Clearall1"))->trigger();
        } else if (change == QLatin1String("drag down")) {
            dragRow(grid, 1, 3);
        } else if (change == QLatin1String("drag up")) {
            dragRow(grid, 3, 1);
        } else if (change == QLatin1String("open")) {
            armylist::Document other;
            other.name = QStringLiteral("Other");
            other.author = QStringLiteral("Someone");
            other.date = QDate(2020, 5, 6);
            // Only the fifth row is filled, so opening this list must also empty the three rows
            // that were pasted.
            other.rows[4] = makeRow(QStringLiteral("Big Mek"), QStringLiteral("35"), QStringLiteral("HQ"));
            openDocument(other);
        } else if (change == QLatin1String("open merging a version 40 file")) {
            armylist::Document other;
            other.name = QStringLiteral("Other");
            other.author = QStringLiteral("Someone");
            other.date = QDate(2020, 5, 6);
            other.rows[0] = makeRow(QStringLiteral("Big Mek"), QStringLiteral("35"), QString());
            QByteArray bytes = files::writeArmyList(other);
            // Version 40 has no code column: the codes already in the grid stay.
            QList<QByteArray> lines = bytes.split('\n');
            // The third line of the file holds the version. Splitting at \n leaves the \r on each
            // line, so a replaced line has to bring its own.
            lines[2] = "40\r";
            // The six lines of the header come before the first row.
            QList<QByteArray> kept = lines.mid(0, 6);
            for (int r = 0; r < armylist::kRows; ++r)
                kept << lines.mid(6 + 13 * r, 12);
            // The empty last element makes join() end the file with a line break after END.
            kept << "END\r" << "";
            openDocument(other, kept.join('\n'));
        } else if (change == QLatin1String("open a bad cost")) {
            armylist::Document other;
            other.name = QStringLiteral("Other");
            other.author = QString();
            other.date = QDate(2021, 1, 2);
            // A cost that is not a number, so the totals have to come back right after a list they
            // could not simply add up.
            other.rows[0] = makeRow(QStringLiteral("Big Mek"), QStringLiteral("lots"), QStringLiteral("HQ"));
            openDocument(other);
        }
        const Seen after = seen(w);
        // Makes sure that the change did something. Otherwise the undo below would take back an
        // earlier step and the failure would point at the wrong place.
        QVERIFY2(after.describe() != before.describe(), qPrintable(after.describe()));

        QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(seen(w).describe(), before.describe());
        // Compares every column of every row, where describe() has only the names. It comes second
        // because the string gives the more readable failure.
        QCOMPARE(seen(w).document.rows, before.document.rows);
        QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QCOMPARE(seen(w).describe(), after.describe());
        QCOMPARE(seen(w).document.rows, after.document.rows);
        QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(seen(w).describe(), before.describe());
        // The second redo goes through Ctrl+Y, the first through Ctrl+Shift+Z, so both shortcuts
        // are covered. The undo between them gives it something to redo.
        QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(seen(w).describe(), after.describe());
    }

    // A change that changes nothing is not recorded, and undo in a text field
    // is the field's own.
    void undoKeepsToTheList()
    {
        // Two rules: a command without effect leaves the stack as it was, and Ctrl+Z goes to a
        // text field while that has the focus.
        TOrks w;
        QVERIFY(testsupport::showActive(w));
        testsupport::trigger(w, "Delete1");  // an empty row cleared again
        QCOMPARE(w.undoStack()->count(), 0);

        fillList(w);
        auto *name = w.findChild<QLineEdit *>(QStringLiteral("ArmyName"));
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        QTest::keyClicks(name, QStringLiteral("Ork"));
        // Sent to the field and not to the window, as when the user is still typing there.
        QTest::keySequence(name, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(name->text(), QString());
        // Row 3 was the last one pasted, so it would be the first to vanish if the undo had
        // reached the grid.
        QCOMPARE(w.grid()->cellText(1, 3), QStringLiteral("16 Sluggaboyz"));
    }

    // A header edit is a change like any other: one step for a run of typing
    // in one field, undone and redone on its own, and never touched by the
    // undo of a grid change.
    void headerEditsAreStepsOfTheirOwn()
    {
        // The stack grows to four steps: the first row, the name, the author, the second row. They
        // are then taken back one by one, with a look at both the grid and the header.
        TOrks w;
        QVERIFY(testsupport::showActive(w));
        auto *name = w.findChild<QLineEdit *>(QStringLiteral("ArmyName"));
        auto *author = w.findChild<QLineEdit *>(QStringLiteral("Author"));
        w.pasteRow(makeRow(QStringLiteral("Warboss"), QStringLiteral("60"), QStringLiteral("HQ")));
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        QTest::keyClicks(name, QStringLiteral("Goffs"));
        QCOMPARE(w.undoStack()->count(), 2);  // the paste, and the typing as one step
        // The focus leaves the name field, so that the next Ctrl+Z is the list's undo and not the
        // field's own.
        w.grid()->setFocus();
        QTRY_VERIFY(w.grid()->hasFocus());

        QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(name->text(), QString());
        // The paste lies below the typing on the stack, so a single undo must not touch it.
        QCOMPARE(w.grid()->cellText(1, 1), QStringLiteral("Warboss"));
        QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QCOMPARE(name->text(), QStringLiteral("Goffs"));
        // The document has to follow the field, as it is what gets saved.
        QCOMPARE(w.document().name, QStringLiteral("Goffs"));

        // A grid change after a header edit: its undo leaves the header alone.
        author->setText(QStringLiteral("Snikrot"));
        w.pasteRow(makeRow(QStringLiteral("- Nob"), QStringLiteral("20"), QStringLiteral("hq")));
        w.undoStack()->undo();
        QCOMPARE(w.grid()->cellText(1, 2), QString());
        QCOMPARE(author->text(), QStringLiteral("Snikrot"));
        QCOMPARE(name->text(), QStringLiteral("Goffs"));
        // Takes back the author alone. The name was set just before it, but edits in different
        // fields do not merge into one step.
        w.undoStack()->undo();
        QCOMPARE(author->text(), QString());
        QCOMPARE(name->text(), QStringLiteral("Goffs"));
        w.undoStack()->undo();
        w.undoStack()->undo();
        QCOMPARE(name->text(), QString());
        QCOMPARE(w.grid()->cellText(1, 1), QString());
        // With all four steps undone the list is again as the window started, and so counts as
        // unchanged.
        QVERIFY(!w.isWindowModified());
        // Replays the four steps from the very start, which must lead to the same list as the
        // first time.
        while (w.undoStack()->canRedo())
            w.undoStack()->redo();
        QCOMPARE(name->text(), QStringLiteral("Goffs"));
        QCOMPARE(author->text(), QStringLiteral("Snikrot"));
        QCOMPARE(w.grid()->cellText(1, 1), QStringLiteral("Warboss"));
        QCOMPARE(w.grid()->cellText(1, 2), QStringLiteral("- Nob"));
    }

    // The title shows the modified mark exactly while the list differs from
    // what was last saved or opened.
    void modifiedMarkFollowsTheList()
    {
        TOrks w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Gorvane: Orks"));
        QVERIFY(!w.isWindowModified());
        w.pasteRow(makeRow(QStringLiteral("Warboss"), QStringLiteral("60"), QStringLiteral("HQ")));
        QVERIFY(w.isWindowModified());
        // windowTitle() returns the raw text, in which [*] is the place where Qt draws the
        // modified mark. The window adds it only while there is a change.
        QCOMPARE(w.windowTitle(), QStringLiteral("Gorvane: Orks[*]"));
        w.undoStack()->undo();
        QVERIFY(!w.isWindowModified());
        QCOMPARE(w.windowTitle(), QStringLiteral("Gorvane: Orks"));

        w.findChild<QLineEdit *>(QStringLiteral("Author"))->setText(QStringLiteral("Me"));
        QVERIFY(w.isWindowModified());
        // Emptying the field by hand, without undo, must also remove the mark, since the list is
        // then as it was.
        w.findChild<QLineEdit *>(QStringLiteral("Author"))->clear();
        QVERIFY(!w.isWindowModified());
        auto *date = w.findChild<QDateEdit *>(QStringLiteral("Date"));
        // Counted from the date shown, so the change is real on whatever day the test runs.
        date->setDate(date->date().addDays(1));
        QVERIFY(w.isWindowModified());

        const QString path = dir_.filePath(QStringLiteral("saved.gvr"));
        {
            testsupport::DialogAnswers answers(path);
            testsupport::trigger(w, "Save1");
        }
        // The save makes the present state the new point of comparison, the changed date included.
        // From here on "unchanged" means equal to this file.
        QVERIFY(!w.isWindowModified());
        testsupport::trigger(w, "Clearall1");  // nothing to clear: still as saved
        QVERIFY(!w.isWindowModified());
        w.pasteRow(makeRow(QStringLiteral("Warboss"), QStringLiteral("60"), QStringLiteral("HQ")));
        QVERIFY(w.isWindowModified());
        {
            testsupport::DialogAnswers answers(path);
            testsupport::trigger(w, "Load1");
        }
        QVERIFY(!w.isWindowModified());  // what was opened
        // The file was saved before this last paste, while the grid was empty, so opening it
        // removes the row.
        QCOMPARE(w.grid()->cellText(1, 1), QString());
    }

    // Each row gives the answer to the question, the file for the save dialog that may follow, and
    // whether the window should be gone in the end.
    void closeAsksOnlyWhenTheListChanged_data()
    {
        QTest::addColumn<bool>("change");
        // Held as a plain int, and cast back to the button where it is clicked.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveTo");  // "" cancels the save dialog
        QTest::addColumn<bool>("closed");
        const int none = QMessageBox::NoButton;
        QTest::newRow("unchanged: no question") << false << none << "" << true;
        QTest::newRow("changed, Discard") << true << int(QMessageBox::Discard) << "" << true;
        QTest::newRow("changed, Cancel") << true << int(QMessageBox::Cancel) << "" << false;
        QTest::newRow("changed, Save cancelled") << true << int(QMessageBox::Save) << "" << false;
        // The folder does not exist, so writing fails; the window must then stay open with the
        // list still in it.
        QTest::newRow("changed, Save fails") << true << int(QMessageBox::Save) << "no-such-folder/list.gvr" << false;
        QTest::newRow("changed, Save") << true << int(QMessageBox::Save) << "list.gvr" << true;
    }

    // Runs every case through both ways of closing, with a new window each time, and records each
    // question and message on the way.
    void closeAsksOnlyWhenTheListChanged()
    {
        QFETCH(bool, change);
        QFETCH(int, answer);
        QFETCH(QString, saveTo);
        QFETCH(bool, closed);
        for (int way = 0; way < 2; ++way) {  // "Exit", then the window's close button
            TOrks w;
            QVERIFY(testsupport::showActive(w));
            if (change)
                fillList(w);
            // A copy made before closing, to compare with the list afterwards.
            const armylist::Document shown = w.document();
            const QString path = saveTo.isEmpty() ? QString() : dir_.filePath(saveTo);
            // The folder is shared by both rounds and with other tests, so an older list.gvr could
            // make the check for the saved file pass without any save.
            QFile::remove(dir_.filePath(QStringLiteral("list.gvr")));

            QStringList questions;
            QStringList messages;
            // Stays in place for the whole close, as one attempt can bring up several dialogs in
            // turn: the question, the file dialog and a message about a failed save.
            testsupport::ModalWatcher watcher([&](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                // The question is told from other message boxes by its object name, so an error
                // message is never answered as if it were the question.
                if (box && box->objectName() == QLatin1String("CloseQuestion")) {
                    // Text and title are kept together, so the one comparison below covers both.
                    questions << box->text() + u'|' + box->windowTitle();
                    box->button(QMessageBox::StandardButton(answer))->click();
                } else if (box) {
                    messages << box->text();
                    box->accept();
                } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                    if (path.isEmpty())
                        dialog->reject();
                    else
                        testsupport::chooseFile(dialog, path);
                }
            });
            if (way == 0)
                w.findChild<QAction *>(QStringLiteral("Exit1"))->trigger();
            else
                w.close();
            QTRY_COMPARE(!w.isVisible(), closed);
            // The whole list is compared, so a question asked twice fails just as a missing one
            // does.
            QCOMPARE(questions, change ? QStringList{QStringLiteral("Save changes to the army list before closing?|Gorvane: Orks")}
                                       : QStringList());
            QVERIFY(watcher.leftOpen.isEmpty());
            if (saveTo == QLatin1String("list.gvr"))
                QCOMPARE(QFile(path).exists(), true);
            // A failed save must be reported, and only once.
            if (saveTo.startsWith(QLatin1String("no-such")))
                QCOMPARE(messages.size(), 1);
            QVERIFY(w.document().rows == shown.rows);  // nothing lost either way
        }
    }

private:
    // Serves all tests, so files stay from one to the next. Qt removes the folder when the test
    // object is destroyed.
    QTemporaryDir dir_;
};

// Supplies main(), which creates the application object that widgets need and runs the slots
// above.
QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
