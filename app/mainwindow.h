#pragma once
// The main window: the specified layout (catalogue, army grid, header fields,
// totals, command buttons), its menus and keys, and the routing of each
// command to its handler. What is not layout lives in small controllers it
// hosts: app/recentlists.h, app/recoverycontroller.h, app/filedialogs.h,
// app/windowstate.h and app/armystatus.h (the status bar); the rules live in armylist/, catalogue/, files/ and sheet/.
//
// Object names that cannot be guessed from what they stand for (tests and
// tools find the widgets by them):
//   Orks   this window          Load1   "File" > "Open..."
//   Save1  "File" > "Save As..." (SaveCurrent1 is "Save")
//   Index1 "Tools" > "Print Army..."   Index2 "Help" > "Content"
//   Help1  the "Tools" menu            Help2  the "Help" menu
//   Delete1 "Clear selected" (the grid's popup menu, PopupMenu1)
//   BitBtn1..4  the buttons "Save", "HTM", "Print", "SKV"
//   Calc   a hidden button that says whether a cost cannot be summed
//
// The list itself is the army-list model: the grid, the header fields, the
// totals and the title show it and follow its signals. Every change to it is
// one undo command applied through change().

#include "armylist/armylist.h"
#include "files/listservice.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QUndoCommand;
class QUndoStack;
class TForm3;
class TReportForm;

namespace widgets {
class ArmyGrid;
class Catalogue;
}

namespace armylist {
class ArmyListModel;
}

namespace app {
class ArmyStatus;
class EditUnitController;
class FileDialogs;
class FindController;
class RecentLists;
class RecoveryController;
class WindowState;
}

class TOrks : public QMainWindow
{
    Q_OBJECT
public:
    explicit TOrks(QWidget *parent = nullptr);
    ~TOrks() override;

    // The other two forms are created after the main window, as at start-up;
    // a window made without them creates its own on first use.
    void attachForms(TReportForm *report, TForm3 *about);
    TReportForm *reportForm();
    TForm3 *aboutForm();

    widgets::ArmyGrid *grid() const { return ArmyGrid_; }
    armylist::ArmyListModel *listModel() const { return list_; }
    QUndoStack *undoStack() const { return undoStack_; }
    app::WindowState *windowState() const { return windowState_.get(); }
    app::RecentLists *recentLists() const { return recent_.get(); }
    app::RecoveryController *recovery() const { return recovery_; }
    app::FileDialogs *fileDialogs() const { return fileDialogs_; }
    app::ArmyStatus *armyStatus() const { return armyStatus_; }
    app::FindController *finder() const { return find_; }
    app::EditUnitController *editUnitController() const { return editUnit_; }

    const armylist::Document &document() const;
    // The grand total as the list gives it: the points, or "?" while a cost
    // cannot be summed.
    QString totalCaption() const;
    // True while the list (grid, name, author or date) differs from what was
    // last saved or opened.
    bool listChanged() const;

    // Whether a change ends with a word when a cost of the list cannot be
    // summed. A command of the menus, the popup, a paste or an opening does,
    // as the totals were always recomputed after them; typing in a header
    // field or dragging a row changes no cost and stays silent.
    enum class CostCheck { After, None };
    // The one way to change the list: the command goes on the undo stack, and
    // the grid, the totals, the header fields, the title and the recovery copy
    // follow the model's signals.
    void change(QUndoCommand *command, CostCheck check = CostCheck::After);

    // Writes an entry's row into the current row and moves on to the next row
    // unless this is the last.
    void pasteRow(const armylist::Row &row);
    // Opens an army-list file as "Open..." does once its dialog gave the path:
    // the same merge, the same messages, an undoable change.
    void openFile(const QString &path);
    // Writes the list to `path`, or, when that is empty, to a file the user
    // names in the save dialog: true when it was written. "Save" passes the
    // list's own file, "Save As..." none; the close question ends here too.
    bool save(const QString &path);

    // The handlers of the menus, the popup and the buttons.
    void newList();
    void openList();
    void saveList();
    void saveListAs();
    void exportHtml();
    void exportSkv();
    void printSheet();
    void showHelp();
    void showAbout();
    void quit();
    void clearCurrentRow();
    void clearAll();
    void insertRow();
    void duplicateRow();
    void deleteRow();
    void moveRowUp();
    void moveRowDown();
    // The selected rows for a spreadsheet; the whole list for a forum post.
    void copyRows();
    void copyListAsText();
    // "Edit Unit" on the current row, and Paste of the entry on show.
    void editUnit();
    void pasteShownEntry();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout(QWidget *client);
    void buildActions();
    void buildTotals(QWidget *client);
    void buildButtons(QWidget *client);
    void nameForScreenReaders();
    // The header fields and the list follow each other; an edit is a change.
    void bindHeader();
    void showTotals();
    void showTitle();
    void warnWhenACostCannotBeSummed();
    // Asks, before a changed list is closed, whether to save it: true when
    // closing may go on.
    bool maybeSave();
    void exportList(files::ExportKind kind);
    // True, after saying so, when row 40 holds a unit that a new row would push off.
    bool refuseWhenFull();
    // The specified layout is the window's smallest size; what it grows by goes
    // to the grid (its Equipment column takes the width), and the strip below
    // the grid moves down with it.
    void placeForSize(QSize clientSize);
    void openMenuBar();

    widgets::ArmyGrid *ArmyGrid_ = nullptr;
    QLineEdit *ArmyName = nullptr;
    QLineEdit *Author = nullptr;
    QDateEdit *Date = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QMenu *recentMenu_ = nullptr;
    // The row operations: shortcuts of the grid, not of the window.
    QList<QAction *> gridActions_;
    // Points labels HQ, E, T, FA, HS and slot labels HQC, EC, TC, FAC, HSC.
    std::array<QLabel *, armylist::CategoryCount> pointsLabels{};
    std::array<QLabel *, armylist::CategoryCount> slotLabels{};
    QLabel *Total = nullptr;
    QLabel *TotalC = nullptr;
    // Widgets below the grid, with their places in the specified layout.
    QList<std::pair<QWidget *, QRect>> bottomStrip_;
    QList<std::pair<QWidget *, QRect>> widening_;
    QWidget *client_ = nullptr;
    bool altAlone_ = false;

    widgets::Catalogue *catalogue_ = nullptr;
    armylist::ArmyListModel *list_ = nullptr;
    QUndoStack *undoStack_ = nullptr;
    TReportForm *report_ = nullptr;
    TForm3 *about_ = nullptr;

    // The settings outlive the recent lists, which write to them as they go.
    std::unique_ptr<app::WindowState> windowState_;
    std::unique_ptr<app::RecentLists> recent_;
    app::RecoveryController *recovery_ = nullptr;
    app::FileDialogs *fileDialogs_ = nullptr;
    app::ArmyStatus *armyStatus_ = nullptr;
    app::FindController *find_ = nullptr;
    app::EditUnitController *editUnit_ = nullptr;
};
