// The main window as a user meets it: start-up state, menus, dialogs, the
// totals after grid changes, the two clears, dragging a row, help and about.
#include "gridtesting.h"
#include "app/mainwindow.h"
#include "app/aboutbox.h"
#include "widgets/armygrid.h"
#include "armylist/datetext.h"
#include "testsupport.h"

#include <QUndoStack>

#include <QAction>
#include <QDateEdit>
#include <QFileDialog>
#include <QPointer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QFontMetrics>
#include <QContextMenuEvent>
#include <QStyle>
#include <QScrollBar>

#include "armylisttesting.h"

using namespace armylisttesting;

namespace {


// Exercises a TOrks window through its actions, mouse, keys and dialogs, then reads the result
// back from named child widgets, the grid, the document and the undo stack. The helpers fill a row
// cell by cell, open the popup on a row and click one of its items. Army rows and columns count
// from 1, while Qt's model indexes count from 0, so both kinds appear side by side. Modal dialogs
// have to be given their answer before the command that opens them runs, since that command
// returns only after the dialog closes.
void putRow(widgets::ArmyGrid *grid, int row, const QString &name, const QString &cost, const QString &code)
{
    gridtesting::setCellText(grid, 1, row, name);
    gridtesting::setCellText(grid, 11, row, name + QStringLiteral(" gear"));
    gridtesting::setCellText(grid, 12, row, cost);
    gridtesting::setCellText(grid, 13, row, code);
}

// Right-clicks row `row` of the grid as a user does (press, context menu
// event, release) and returns the popup menu if it opened.
QMenu *rightClickRow(TOrks &w, int row)
{
    widgets::ArmyGrid *grid = w.grid();
    QWidget *viewport = grid->viewport();
    // Army row 5 is model row 4, hence the - 1. The point lies in the row's first column, in
    // viewport coordinates, as the events below need it.
    const QPoint at = grid->visualRect(grid->model()->index(row - 1, 0)).center();
    QTest::mousePress(viewport, Qt::RightButton, {}, at);
    // The context menu event is sent by hand between press and release. It carries the global
    // position too, since a popup is placed on the screen and not in the viewport.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &menuEvent);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
    auto *menu = w.findChild<QMenu *>(QStringLiteral("PopupMenu1"));
    // Finding the menu object does not prove that it opened, so a hidden one gives null as well
    // and the caller's QVERIFY fails.
    return menu && menu->isVisible() ? menu : nullptr;
}

// Clicks a menu's item as a user does.
void clickMenuItem(QMenu *menu, const QString &name)
{
    // The action may be a child of the menu or of the menu's parent widget, because a QMenu can
    // list actions it does not own. Both places are searched.
    QAction *action = menu->findChild<QAction *>(name);
    if (!action)
        action = menu->parentWidget()->findChild<QAction *>(name);
    // This proves that the menu really lists the action found. A failure returns from this helper
    // alone; the calling test goes on with its next line.
    QVERIFY2(action && menu->actions().contains(action), qPrintable(name));
    // An action is not a widget and cannot be clicked itself, so the click goes to the menu at the
    // middle of the action's area.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

} // namespace

// Each test slot builds its own TOrks, so no grid content or undo step passes from one to the
// next. A slot ending in _data fills the table for the slot of the same name, which then runs once
// for each row.
class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startUpState()
    {
        TOrks w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Gorvane: Orks"));
        // Sizes are read after the window is exposed, because a layout is not sure to have placed
        // its children before the first show.
        QCOMPARE(w.centralWidget()->size(), QSize(594, 425));
        // It starts at the size of its layout, which is also its smallest.
        QCOMPARE(w.size(), w.minimumSize());

        auto *pages = w.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        QVERIFY(pages);
        QStringList captions;
        for (int i = 0; i < pages->count(); ++i)
            captions << pages->tabText(i);
        QCOMPARE(captions, (QStringList{"HQ", "Elite", "Troops", "Fast Attack", "Heavy Support",
                                        "Special Characters", "Custom"}));
        QCOMPARE(pages->currentIndex(), 0);

        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("ArmyName"))->text(), QString());
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("Author"))->text(), QString());
        QCOMPARE(w.findChild<QDateEdit *>(QStringLiteral("Date"))->date(), QDate::currentDate());

        auto *grid = w.findChild<widgets::ArmyGrid *>(QStringLiteral("ArmyGrid"));
        QVERIFY(grid);
        QCOMPARE(grid->model()->rowCount(), 40);
        QCOMPARE(grid->model()->columnCount(), 13);
        QStringList titles;
        // The model has 13 columns, but the titles are compared for model columns 0 to 11. Column
        // 12, the code column, is left out.
        for (int c = 0; c < 12; ++c)
            titles << grid->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{"Unit/Character", "WS", "BS", "S", "T", "W", "I", "A", "Ld",
                                      "Sv", "Equipment", "Cost"}));
        // Entry 0 is the handle at the left of the rows and entry c is army column c. So 258
        // belongs to column 11, the equipment, and 24 to column 12, the cost.
        const int widths[] = {8, 92, 18, 18, 18, 18, 18, 18, 18, 18, 18, 258, 24, 18};
        for (int c = 0; c <= 13; ++c)
            QCOMPARE(gridtesting::columnWidthOf(grid, c), widths[c]);
        QCOMPARE(grid->rowHeight(0), 14);
        QCOMPARE(grid->currentArmyRow(), 1);
        // Cells are not edited in place: without edit triggers neither a double click nor a key
        // opens an editor in the grid.
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        for (int r = 1; r <= 40; ++r)
            for (int c = 1; c <= 13; ++c)
                QVERIFY(grid->cellText(c, r).isEmpty());

        // The twelve figures are five section costs and their grand total, then five section
        // counts and the total count.
        QCOMPARE(testsupport::totalsOf(w), QStringList(12, QStringLiteral("0")));

        auto *calc = w.findChild<QPushButton *>(QStringLiteral("Calc"));
        // The button has to exist but stay out of the user's reach. The null check comes first, so
        // that a missing button fails the test instead of crashing it.
        QVERIFY(calc && !calc->isVisible() && !calc->isEnabled());
    }

    void menusAndButtons()
    {
        TOrks w;
        // Actions are found by object name, which need not match the caption: Index1 is the print
        // command and the menu Help1 reads "Tools". Renaming an object therefore breaks the tests
        // that look it up, while a new caption breaks just the comparison here.
        const QList<std::pair<QString, QString>> items{
            {"Load1", "&Open..."},         {"Save1", "Save &As..."},
            {"SaveAsHTMfile1", "Export to &HTM-file..."},
            {"SaveAsSKVfile1", "Export to S&KV-file..."},
            {"Exit1", "E&xit"},            {"Index1", "&Print Army..."},
            {"Index2", "&Content"},        {"About2", "&About"},
            {"Delete1", "C&lear selected"}, {"Clearall1", "Clear &all"}};
        for (const auto &[name, caption] : items) {
            auto *action = w.findChild<QAction *>(name);
            QVERIFY2(action, qPrintable(name));
            QCOMPARE(action->text(), caption);
        }
        for (const char *separator : {"N1", "N2", "N3", "N4"})
            QVERIFY(w.findChild<QAction *>(QLatin1String(separator))->isSeparator());
        QCOMPARE(w.findChild<QMenu *>(QStringLiteral("Files1"))->title(), QStringLiteral("&File"));
        QCOMPARE(w.findChild<QMenu *>(QStringLiteral("Help1"))->title(), QStringLiteral("&Tools"));
        QCOMPARE(w.findChild<QMenu *>(QStringLiteral("Help2"))->title(), QStringLiteral("&Help"));
        QVERIFY(w.findChild<QMenuBar *>(QStringLiteral("MainMenu1")));

        const QList<std::pair<QString, QString>> buttons{
            {"BitBtn1", "Save"}, {"BitBtn2", "HTM"}, {"BitBtn3", "Print"}, {"BitBtn4", "SKV"}};
        for (const auto &[name, caption] : buttons) {
            auto *button = w.findChild<QPushButton *>(name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->text(), caption);
            // A button with a null icon would still work and show its text, so a picture that
            // failed to load has to be looked for.
            QVERIFY(!button->icon().isNull());
        }
        // The logos fill their places; a picture missing from the resources would be empty.
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("Image6"))->pixmap().size(), QSize(87, 43));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().size(), QSize(87, 22));
    }

    void fileDialogs_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("save");
        // The last column selects the accept mode. It is false for the open dialog alone and also
        // feeds the check on overwriting.
        QTest::newRow("open") << "Load1" << "OpenDialog" << "Open GVR armylist" << "GVR armylist (*.gvr)" << "gvr" << false;
        QTest::newRow("save") << "Save1" << "SaveDialog" << "Save GVR armylist" << "GVR armylist (*.gvr)" << "gvr" << true;
        QTest::newRow("html") << "SaveAsHTMfile1" << "HTMSaveDialog" << "Export to HTM-file" << "HTM file (*.htm)" << "htm" << true;
        QTest::newRow("skv") << "SaveAsSKVfile1" << "SKVSaveDialog" << "Export to SKV-file" << "; formatted file (*.skv)" << "skv" << true;
    }

    // Each dialog is made when its command first runs; it is read while it is open.
    void fileDialogs()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QFETCH(bool, save);
        TOrks w;
        QPointer<QFileDialog> seen;
        // The command runs twice: the first pass sees the dialog being made, the second that the
        // same object comes back.
        for (int time = 0; time < 2; ++time) {
            QPointer<QFileDialog> shown;
            // The handler is set up before the trigger, because the trigger does not return while
            // the modal dialog is open. It notes the dialog and closes it.
            testsupport::answerNextDialog([&shown](QWidget *modal) {
                shown = qobject_cast<QFileDialog *>(modal);
                // Whatever dialog appears is rejected, even one of another type. Otherwise the
                // command would wait for ever; this way shown stays null and the check below
                // fails.
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
            });
            w.findChild<QAction *>(menuItem)->trigger();
            // A QPointer becomes null when its object is deleted, so this also proves that the
            // dialog outlives its closing and can still be read.
            QVERIFY(shown);
            QCOMPARE(shown->objectName(), name);
            QCOMPARE(shown->parent(), &w);
            QCOMPARE(shown->windowTitle(), title);
            QCOMPARE(shown->nameFilters(), QStringList{filter});
            QCOMPARE(shown->defaultSuffix(), suffix);
            QCOMPARE(shown->acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            // Only the list's own save asks before it replaces a file.
            QCOMPARE(shown->testOption(QFileDialog::DontConfirmOverwrite), save && name != QLatin1String("SaveDialog"));
            // The first pass has nothing to compare with, as seen is still null.
            if (seen)
                QCOMPARE(shown, seen);  // made once and kept
            seen = shown;
        }
    }

    void totalsFollowTheGrid()
    {
        TOrks w;
        widgets::ArmyGrid *grid = w.grid();
        putRow(grid, 1, "Warboss", "115", "HQ");
        putRow(grid, 2, "- Nob", "45", "hq");
        putRow(grid, 3, "16 Sluggaboyz", "144", "T");
        putRow(grid, 5, "Custom", "12", "cu");
        // HQ is 115 + 45 = 160, yet its count is 1: the lower-case "hq" adds cost without counting
        // as a choice. The "cu" row belongs to none of the five sections, so its 12 shows up just
        // in the grand total, 160 + 144 + 12 = 316. The empty row 4 does not end the sum.
        QCOMPARE(testsupport::totalsOf(w), (QStringList{"160", "0", "144", "0", "0", "316",
                                           "1", "0", "1", "0", "0", "2"}));
    }

    // A cost that cannot be summed leaves no figure standing that belongs to
    // another list: every total reads "?", in the window and in what is
    // made from it, until the cost is gone.
    void badCostShowsQuestionMarks()
    {
        TOrks w;
        widgets::ArmyGrid *grid = w.grid();
        // A good row goes in first, so that the totals noted next hold real figures and their
        // return at the end means something.
        w.pasteRow(gridtesting::makeRow(QStringLiteral("Warboss"), QStringLiteral("60"), QStringLiteral("HQ")));
        const QStringList before = testsupport::totalsOf(w);
        {
            // As the Cyborks' points field, the one a user can type into, gives it.
            testsupport::DialogAnswers answers;
            // The paste raises a message, so the object that answers it has to exist beforehand.
            // The block ends its life before the exports need answers of their own.
            w.pasteRow(gridtesting::makeRow(QStringLiteral("Cyborks"), QStringLiteral("lots"), QStringLiteral("hq")));
            QCOMPARE(answers.messages, QStringList{QStringLiteral("'lots' is not a valid integer value")});
            QCOMPARE(answers.messageTitles, QStringList{QStringLiteral("Gorvane: Orks")});
        }
        // One bad cost in a single section turns the counts and the other sections into "?" too,
        // not just the HQ cost and the grand total.
        QCOMPARE(testsupport::totalsOf(w), QStringList(12, QStringLiteral("?")));

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString html = dir.filePath(QStringLiteral("a.htm"));
        const QString skv = dir.filePath(QStringLiteral("a.skv"));
        {
            // The path given here is the answer to the file dialog. The block ends before the next
            // export, which needs another path.
            testsupport::DialogAnswers answers(html);
            testsupport::trigger(w, "SaveAsHTMfile1");
        }
        {
            testsupport::DialogAnswers answers(skv);
            testsupport::trigger(w, "SaveAsSKVfile1");
        }
        // The word Total spans eleven columns, so the question mark stands in the twelfth, the
        // cost column.
        QVERIFY(testsupport::contentsOf(html).contains("<TD COLSPAN=\"11\" ALIGN=\"right\">Total</TD><TD ALIGN=\"center\">?</TD>"));
        QVERIFY(testsupport::contentsOf(skv).endsWith(";;;;;;;;;;;?\r\n"));

        testsupport::DialogAnswers quiet;
        // The bad cost was pasted second and sits in row 2. Clearing that row has to pass without
        // a message and bring back exactly the totals noted before it came.
        grid->setCurrentArmyRow(2);
        testsupport::trigger(w, "Delete1");
        QCOMPARE(quiet.messages, QStringList());
        QCOMPARE(testsupport::totalsOf(w), before);
    }

    // While a cost cannot be summed, every command on the list ends by saying
    // so again, a cancelled "Open..." and a move that cannot move included;
    // typing in a header field, dragging a row and undo stay silent.
    void badCostIsToldAfterEveryCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("row");  // the current row: 1 holds the bad cost, 2 a good one
        QTest::addColumn<int>("told");
        // This paste adds a second bad cost beside the one in row 1, and still a single message is
        // expected: it is told once for a command, not once for each bad row.
        QTest::newRow("paste") << "paste" << 3 << 1;
        QTest::newRow("clear selected") << "Delete1" << 2 << 1;
        // Row 1 holds the bad cost itself. Once it is cleared the sum works again, so nothing is
        // left to tell.
        QTest::newRow("clear selected, the bad cost") << "Delete1" << 1 << 0;
        QTest::newRow("clear all") << "Clearall1" << 2 << 0;
        QTest::newRow("insert row") << "InsertRow1" << 2 << 1;
        QTest::newRow("duplicate row") << "DuplicateRow1" << 2 << 1;
        QTest::newRow("delete row") << "DeleteRow1" << 2 << 1;
        // The first row has nowhere to go, so the list does not change, but the command still ends
        // with the message.
        QTest::newRow("move up, first row") << "MoveUp1" << 1 << 1;
        QTest::newRow("move down") << "MoveDown1" << 2 << 1;
        QTest::newRow("open, cancelled") << "Load1" << 2 << 1;
        QTest::newRow("new") << "New1" << 2 << 0;
        QTest::newRow("army name typed") << "name" << 2 << 0;
        QTest::newRow("row dragged") << "drag" << 2 << 0;
        // Undo takes back the last paste, the Warboss. The bad cost stays in the list, so the
        // silence comes from undo itself and not from a sum that works again.
        QTest::newRow("undo") << "undo" << 2 << 0;
    }
    void badCostIsToldAfterEveryCommand()
    {
        QFETCH(QString, command);
        QFETCH(int, row);
        QFETCH(int, told);
        TOrks w;
        {
            testsupport::DialogAnswers answers;
            w.pasteRow(gridtesting::makeRow(QStringLiteral("Cyborks"), QStringLiteral("lots"), QStringLiteral("hq")));
            w.pasteRow(gridtesting::makeRow(QStringLiteral("Warboss"), QStringLiteral("60"), QStringLiteral("HQ")));
            // Both pastes tell of the bad cost, the second although its own cost of 60 is good.
            // These messages are collected apart, so they do not mix with those of the command
            // under test.
            QCOMPARE(answers.messages.size(), 2);
        }
        w.grid()->setCurrentArmyRow(row);
        testsupport::DialogAnswers answers;
        // Four of the table's commands are plain words handled here: paste, name, drag and undo.
        // Any other string is taken as the object name of an action and triggered, so a new menu
        // command needs a table row and no new branch.
        if (command == QLatin1String("paste"))
            w.pasteRow(gridtesting::makeRow(QStringLiteral("Cyborks"), QStringLiteral("lots"), QStringLiteral("hq")));
        else if (command == QLatin1String("name"))
            w.findChild<QLineEdit *>(QStringLiteral("ArmyName"))->setText(QStringLiteral("Waaagh"));
        else if (command == QLatin1String("drag"))
            Q_EMIT w.grid()->rowMoveRequested(2, 3);
        else if (command == QLatin1String("undo"))
            w.undoStack()->undo();
        else
            testsupport::trigger(w, qPrintable(command));
        // A list of told copies is compared, so 0 means an empty list. The check covers the number
        // of messages and their wording at once.
        QCOMPARE(answers.messages, QStringList(told, QStringLiteral("'lots' is not a valid integer value")));
    }

    void clearSelectedAndClearAll()
    {
        TOrks w;
        widgets::ArmyGrid *grid = w.grid();
        w.findChild<QLineEdit *>(QStringLiteral("ArmyName"))->setText(QStringLiteral("Waaagh"));
        putRow(grid, 1, "Warboss", "60", "HQ");
        putRow(grid, 2, "16 Sluggaboyz", "144", "T");
        putRow(grid, 3, "- Nob", "20", "t");

        grid->setCurrentArmyRow(2);
        testsupport::trigger(w, "Delete1");
        for (int c = 1; c <= 12; ++c)
            QCOMPARE(grid->cellText(c, 2), QString());
        // The clear empties columns 1 to 12 and leaves the code behind, so a cleared row still
        // carries its "T".
        QCOMPARE(grid->cellText(13, 2), QStringLiteral("T"));
        QCOMPARE(grid->currentArmyRow(), 2);
        // The "T" left in row 2 no longer counts, since the Troops count is 0. The 20 comes from
        // row 3, whose lower-case "t" adds cost alone, and 60 + 20 = 80.
        QCOMPARE(testsupport::totalsOf(w), (QStringList{"60", "0", "20", "0", "0", "80",
                                           "1", "0", "0", "0", "0", "1"}));

        // Clearing everything works like the single clear on each of the 40 rows: the codes stay.
        // The current row and the army name are not touched either.
        testsupport::trigger(w, "Clearall1");
        for (int r = 1; r <= 40; ++r)
            for (int c = 1; c <= 12; ++c)
                QCOMPARE(grid->cellText(c, r), QString());
        QCOMPARE(grid->cellText(13, 1), QStringLiteral("HQ"));
        QCOMPARE(grid->cellText(13, 3), QStringLiteral("t"));
        QCOMPARE(grid->currentArmyRow(), 2);
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("ArmyName"))->text(), QStringLiteral("Waaagh"));
        QCOMPARE(testsupport::totalsOf(w), QStringList(12, QStringLiteral("0")));
    }

    void contextMenuRunsTheClears()
    {
        TOrks w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The rows go in after the window is exposed, because the right clicks below need real
        // positions on the screen.
        putRow(w.grid(), 1, "Warboss", "60", "HQ");
        putRow(w.grid(), 2, "- Nob", "20", "hq");
        w.grid()->setCurrentArmyRow(2);

        QMenu *menu = rightClickRow(w, 2);
        QVERIFY(menu);
        clickMenuItem(menu, QStringLiteral("Delete1"));
        // The popup's item does the same as the menu command: the text goes, the code stays and
        // the total falls from 80 to 60.
        QCOMPARE(w.grid()->cellText(1, 2), QString());
        QCOMPARE(w.grid()->cellText(13, 2), QStringLiteral("hq"));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("Total"))->text(), QStringLiteral("60"));

        // The popup closed when its item was clicked, so it has to be opened again. This time the
        // row clicked does not matter, as the item clears the whole list.
        menu = rightClickRow(w, 1);
        QVERIFY(menu);
        clickMenuItem(menu, QStringLiteral("Clearall1"));
        QCOMPARE(w.grid()->cellText(1, 1), QString());
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("Total"))->text(), QStringLiteral("0"));
    }

    // The handle and columns 1 to 12 at their widths fill the visible width,
    // so nothing of the code column shows while the grid is at its left edge.
    void codeColumnLiesBeyondTheRightEdge()
    {
        TOrks w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        widgets::ArmyGrid *grid = w.grid();
        QCOMPARE(grid->horizontalScrollBar()->value(), 0);
        const int visible = grid->viewport()->width();
        // Model column 11 is army column 12, the cost. Its right edge has to meet the edge of the
        // viewport exactly, with neither a gap nor a cut-off figure.
        QCOMPARE(grid->columnViewportPosition(11) + grid->columnWidth(11), visible);
        QVERIFY(grid->columnViewportPosition(12) >= visible);
        // Handle, viewport, scroll bar and both frame edges add up to the grid's full width. A
        // change to one of them or to a column width has to be balanced elsewhere.
        QCOMPARE(grid->verticalHeader()->width() + visible + grid->verticalScrollBar()->width() +
                     2 * grid->frameWidth(),
                 grid->width());
    }

    void columnTitlesUseTheGridFontAndStandApart()
    {
        TOrks w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        widgets::ArmyGrid *grid = w.grid();
        QHeaderView *titles = grid->horizontalHeader();
        QCOMPARE(titles->font(), grid->font());
        const QFontMetrics metrics(titles->font());
        // The margin is asked of the header's own style, since it differs between styles and a
        // fixed number would fit just one of them.
        const int margin = titles->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titles);
        for (int c = 0; c < 12; ++c) {
            const QString title = grid->model()->headerData(c, Qt::Horizontal).toString();
            // The text, its margins and the grid line at the right all fit the column.
            QVERIFY2(metrics.horizontalAdvance(title) + 2 * margin + 1 <= titles->sectionSize(c),
                     qPrintable(title));
        }
    }

    // A right click on a row makes it the current row before the popup opens,
    // so every item of the popup acts on the row clicked; below the last row
    // the current row stays.
    void rightClickMakesTheRowClickedCurrent()
    {
        TOrks w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        widgets::ArmyGrid *grid = w.grid();
        const QStringList names{"Warboss", "- Nob", "16 Sluggaboyz", "8 Stormboyz", "Weirdboy"};
        for (int r = 1; r <= 5; ++r)
            putRow(grid, r, names[r - 1], QString::number(10 * r), "cu");
        const QPoint row1 = grid->visualRect(grid->model()->index(0, 1)).center();
        // A left click makes row 1 current first, so that the change to row 5 below can come only
        // from the right click.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row1);
        QCOMPARE(grid->currentArmyRow(), 1);

        QMenu *menu = rightClickRow(w, 5);
        QVERIFY(menu);
        QCOMPARE(grid->currentArmyRow(), 5);
        QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
        // The selection counts from 0, so 4 is army row 5. One selected row also shows that row 1
        // did not stay selected beside it.
        QCOMPARE(grid->selectionModel()->selectedRows().value(0).row(), 4);
        clickMenuItem(menu, QStringLiteral("DeleteRow1"));
        // If the popup had acted on the old current row, the Warboss would be gone. Instead rows 1
        // and 4 are unchanged and row 5 is empty, with nothing below it to move up.
        QCOMPARE(grid->cellText(1, 1), QStringLiteral("Warboss"));
        QCOMPARE(grid->cellText(1, 4), QStringLiteral("8 Stormboyz"));
        QCOMPARE(grid->cellText(1, 5), QString());

        // With every row in view and room below the last (the window itself
        // grows the grid only to its 40 rows), a click below them keeps the
        // current row.
        grid->resize(grid->width(), grid->height() + 40 * 14 + 60);
        // The 40 rows of 14 pixels take 560, and the viewport has to be higher than 580. A point 5
        // pixels above its lower edge then lies clear of the last row.
        QTRY_VERIFY(grid->viewport()->height() > 40 * 14 + 20);
        grid->setCurrentArmyRow(3);
        QWidget *viewport = grid->viewport();
        const QPoint below(row1.x(), viewport->height() - 5);
        // Checks the premise of this part: if the point still hit a row, the steps below would
        // prove nothing.
        QVERIFY(!grid->indexAt(below).isValid());
        // The events are sent out in full here, since rightClickRow takes its point from a row and
        // there is none at this place.
        QTest::mousePress(viewport, Qt::RightButton, {}, below);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, below, viewport->mapToGlobal(below));
        QApplication::sendEvent(viewport, &menuEvent);
        QTest::mouseRelease(viewport, Qt::RightButton, {}, below);
        // The popup still opens over the empty area; it is the same menu object as before.
        QVERIFY(menu->isVisible());
        QCOMPARE(grid->currentArmyRow(), 3);
        menu->hide();
    }

    void typedLettersDoNotMoveTheCurrentRow()
    {
        TOrks w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        widgets::ArmyGrid *grid = w.grid();
        putRow(grid, 2, "Warboss", "60", "HQ");
        putRow(grid, 4, "Weirdboy", "40", "cu");
        grid->setFocus();
        // Row 1 is empty and the two filled rows both begin with W, so a search by typed letters,
        // which Qt's item views do by default, would leave row 1 at once.
        grid->setCurrentArmyRow(1);
        QTest::keyClicks(grid, QStringLiteral("wWeirdboy"));
        QCOMPARE(grid->currentArmyRow(), 1);
        // The arrow key still moves the row, which shows that the grid had the focus and that the
        // letters reached it without effect.
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(grid->currentArmyRow(), 2);
    }

    void noticeFitsItsLinesInTheWindowFont()
    {
        TOrks w;
        QStringList lines;
        for (int i = 1; i <= 3; ++i) {
            auto *line = w.findChild<QLabel *>(QStringLiteral("Notice%1").arg(i));
            QVERIFY(line);
            QCOMPARE(line->font(), w.font());
            QCOMPARE(line->size(), QSize(129, 13));
            // The width of the drawn text is measured in the label's own font, as a line too long
            // for its 129 pixels would be cut off without an error.
            QVERIFY2(QFontMetrics(line->font()).boundingRect(line->text()).width() <= line->width(),
                     qPrintable(line->text()));
            lines << line->text();
        }
        // The lines are joined with spaces, so a phrase is found even where it breaks from one
        // label to the next.
        const QString notice = lines.join(u' ');
        QVERIFY(notice.contains(QStringLiteral("Warhammer 40,000")));
        QVERIFY(notice.contains(QStringLiteral("Games Workshop Ltd")));
    }

    void draggingARowMovesItsData()
    {
        TOrks w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        widgets::ArmyGrid *grid = w.grid();
        putRow(grid, 1, "Warboss", "60", "HQ");
        putRow(grid, 2, "- Nob", "20", "hq");
        putRow(grid, 3, "16 Sluggaboyz", "144", "T");
        putRow(grid, 4, "8 Stormboyz", "120", "E");

        // Drag row 1 by its handle down onto row 3, as a user does with the mouse.
        QHeaderView *handles = grid->verticalHeader();
        // The header is a scroll area, so its mouse events go to its viewport and not to the
        // header itself.
        QWidget *viewport = handles->viewport();
        // 7 pixels down is the middle of a row 14 pixels high.
        const QPoint start(handles->width() / 2, handles->sectionViewportPosition(0) + 7);
        // The target is 10 pixels into the third row, past its middle, so the drop lands on that
        // row and not before it.
        const QPoint end(handles->width() / 2, handles->sectionViewportPosition(2) + 10);
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        // The mouse travels in steps of 3 pixels, from 7 up to 37 for an end at 38. A single jump
        // would be less like a user's drag, which the header follows from move to move.
        for (int y = start.y(); y <= end.y(); y += 3) {
            // The event names no button as its cause but the left one as held down, which is how a
            // real move during a drag looks and what the header needs to go on dragging.
            QMouseEvent move(QEvent::MouseMove, QPointF(start.x(), y), viewport->mapToGlobal(QPointF(start.x(), y)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);

        // The data itself moved: the view shows the rows in table order again.
        QCOMPARE(handles->logicalIndex(0), 0);
        QCOMPARE(grid->cellText(1, 1), QStringLiteral("- Nob"));
        QCOMPARE(grid->cellText(1, 2), QStringLiteral("16 Sluggaboyz"));
        QCOMPARE(grid->cellText(1, 3), QStringLiteral("Warboss"));
        QCOMPARE(grid->cellText(11, 3), QStringLiteral("Warboss gear"));
        QCOMPARE(grid->cellText(13, 3), QStringLiteral("HQ"));
        QCOMPARE(grid->cellText(1, 4), QStringLiteral("8 Stormboyz"));
        // The current row goes along with the row dragged, from 1 to 3.
        QCOMPARE(grid->currentArmyRow(), 3);
        // The document has to agree with the grid, or a saved list would have another order than
        // the one on the screen.
        QCOMPARE(armylist::cell(w.document().rows, 1, 3), QStringLiteral("Warboss"));
    }

    // "Move Up" and "Move Down" take the current row with them, and stop at
    // either end of the list without a step to undo.
    void moveRowUpAndDown()
    {
        TOrks w;
        widgets::ArmyGrid *grid = w.grid();
        // Each row is named by its first place, so the joined names below show the whole order at
        // a glance.
        for (int r = 1; r <= 5; ++r)
            gridtesting::setCellText(grid, 1, r, QString::number(r));
        auto order = [grid] {
            QStringList names;
            for (int r = 1; r <= 5; ++r)
                names << grid->cellText(1, r);
            return names.join(u',');
        };
        grid->setCurrentArmyRow(5);
        for (int i = 0; i < 3; ++i)
            testsupport::trigger(w, "MoveUp1");
        // Three steps take row 5 to row 2, and the rows it passes move down by one each. This
        // works only because the current row follows after every step.
        QCOMPARE(order(), QStringLiteral("1,5,2,3,4"));
        QCOMPARE(grid->currentArmyRow(), 2);
        QCOMPARE(grid->currentIndex().row(), 1);  // the grid shows the moved row as current
        testsupport::trigger(w, "MoveUp1");
        // The row is first by now. The undo steps are counted here, so that the next move, which
        // has nowhere to go, can be seen to add none.
        const int steps = w.undoStack()->count();
        testsupport::trigger(w, "MoveUp1");
        QCOMPARE(order(), QStringLiteral("5,1,2,3,4"));
        QCOMPARE(grid->currentArmyRow(), 1);
        QCOMPARE(w.undoStack()->count(), steps);

        testsupport::trigger(w, "MoveDown1");
        QCOMPARE(order(), QStringLiteral("1,5,2,3,4"));
        grid->setCurrentArmyRow(40);
        gridtesting::setCellText(grid, 1, 40, QStringLiteral("40"));
        // The count is taken after the cell is filled, so a step made by the filling cannot be
        // mistaken for one made by the move.
        const int before = w.undoStack()->count();
        testsupport::trigger(w, "MoveDown1");
        QCOMPARE(grid->cellText(1, 40), QStringLiteral("40"));
        QCOMPARE(grid->currentArmyRow(), 40);
        QCOMPARE(w.undoStack()->count(), before);
        testsupport::trigger(w, "MoveUp1");
        QCOMPARE(grid->cellText(1, 39), QStringLiteral("40"));
        QCOMPARE(grid->currentArmyRow(), 39);
        // A single undo brings the row back from 39 to 40, so a move is one step although it
        // changes two rows.
        w.undoStack()->undo();
        QCOMPARE(grid->cellText(1, 40), QStringLiteral("40"));
    }

    // F1 opens the manual from the program's resources in a window of its own,
    // in the desktop's colours; Escape closes it, and F1 brings back the one window.
    void helpWindow()
    {
        TOrks w;
        // The window has to be the active one, because a key shortcut is not delivered to a window
        // in the background.
        QVERIFY(testsupport::showActive(w));
        QTest::keyClick(&w, Qt::Key_F1);
        auto *help = w.findChild<QWidget *>(QStringLiteral("HelpWindow1"));
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        QVERIFY(help->isWindow());
        auto *text = help->findChild<QTextBrowser *>(QStringLiteral("HelpText1"));
        QVERIFY(text);
        const QString manual = text->toPlainText();
        // One phrase for each subject the manual has to cover, and some keys, options and file
        // names. Rewording a heading in the manual means changing it here too.
        for (const char *part : {"Building a list", "Keys", "Files", "What is kept between runs", "The command line",
                                 "Alt+Up", "--print-pdf", "gorvane.ini", "--check", "Ctrl+F"})
            QVERIFY2(manual.contains(QLatin1String(part)), part);
        QVERIFY(!manual.contains(QLatin1String("example.org")));
        QVERIFY(!manual.contains(QLatin1String("Not help is available")));
        QCOMPARE(text->palette().color(QPalette::Base), help->palette().color(QPalette::Base));
        QCOMPARE(text->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
        // Escape is meant for the help window, so that window has to become the active one first.
        QVERIFY(testsupport::showActive(*help));
        QTest::keyClick(help, Qt::Key_Escape);
        QTRY_VERIFY(!help->isVisible());

        // The menu command opens the same window as F1. Exactly one text browser of this name
        // afterwards shows that the hidden window was used again and no second one made.
        testsupport::trigger(w, "Index2");
        QTRY_VERIFY(help->isVisible());
        QCOMPARE(w.findChildren<QTextBrowser *>(QStringLiteral("HelpText1")).size(), 1);
        help->close();
    }

    void aboutBox()
    {
        TOrks w;
        TForm3 about;
        // The test makes the box itself and hands over its address, so it can ask this very object
        // whether the command showed it.
        w.attachForms(nullptr, &about);
        w.show();
        // The command runs twice on purpose: the second run has to find the box already open and
        // add no other, which the count below confirms.
        testsupport::trigger(w, "About2");
        testsupport::trigger(w, "About2");
        QVERIFY(about.isVisible());
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().size(), QSize(256, 128));
        QCOMPARE(about.size(), QSize(258, 281));
        QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
        int shown = 0;
        // Adds 1 for a top-level window that is a TForm3 and visible. Hidden ones and windows of
        // other types add 0.
        for (QWidget *top : QApplication::topLevelWidgets())
            shown += qobject_cast<TForm3 *>(top) && top->isVisible();
        QCOMPARE(shown, 1);
        QVERIFY(w.isVisible());  // not modal: the main window stays usable
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Gorvane 1.0 by the Gorvane developers"));
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("Credits"));
        for (int i = 3; i <= 8; ++i)
            QVERIFY(!about.findChild<QLabel *>(QStringLiteral("Label%1").arg(i))->text().isEmpty());

        // A click on the picture closes the box, and further down one on a label does too. Both
        // are child widgets, so the click has to have its effect wherever it lands.
        QTest::mouseClick(about.findChild<QLabel *>(QStringLiteral("Image1")), Qt::LeftButton);
        QVERIFY(!about.isVisible());
        testsupport::trigger(w, "About2");
        QVERIFY(about.isVisible());
        QTest::mouseClick(about.findChild<QLabel *>(QStringLiteral("Label5")), Qt::LeftButton);
        QVERIFY(!about.isVisible());

        // Escape and Enter close it, as they close a dialog.
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            // Each key closes the box, so it is opened again at the start of every round.
            testsupport::trigger(w, "About2");
            QVERIFY(about.isVisible());
            QTest::keyClick(&about, key);
            QVERIFY2(!about.isVisible(), qPrintable(QKeySequence(key).toString()));
        }
    }

    void exitClosesAnUnchangedListWithoutAsking()
    {
        TOrks w;
        w.show();
        // No answer to a dialog is prepared here. The list is unchanged, so the window has to
        // close directly, and a question about saving would hold up the test at this line.
        w.findChild<QAction *>(QStringLiteral("Exit1"))->trigger();
        QVERIFY(!w.isVisible());
    }
};

// The tests need widgets, so this macro makes a QApplication before it runs them.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
