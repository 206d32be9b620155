#pragma once
// The main window: the catalogue, the army grid, the header fields, the totals,
// the menus, the command buttons and the file dialogs. It owns the widgets and
// routes every event to its handler; the rules live in armylist/, catalogue/,
// files/ and sheet/.
//
// The legend of the program's own names, kept here and nowhere else:
//   TOrks       this window (object name "Orks"); TForm3 the about box
//               (app/aboutbox.h); TReportForm the printable sheet
//               (print/reportform.h); ArmyGrid the army list's view
//   CalcClick   shows the totals and says when a cost cannot be summed
// The form's names are the ones its handlers have always had:
//   Load1  "File" > "Open..."           Save1   "File" > "Save As..." (and "Save")
//   Index1 "Tools" > "Print Army..."    Index2  "Help" > "Content"
//   Help1  the "Tools" menu             Help2   the "Help" menu
//   Delete1 / Clearall1  the grid's popup menu: "Clear selected" / "Clear all"
//   BitBtn1 "Save", BitBtn2 "HTM", BitBtn3 "Print", BitBtn4 "SKV"
// The list itself is the army-list model: the grid, the header fields, the
// totals and the title show it and follow its signals. Every change to it
// (paste, clear, a dragged row, opening a file, a header edit) is an undo
// command on the window's undo stack.

#include "armylist/armylist.h"
#include "files/listservice.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

class QDateEdit;
class QFileDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QUndoStack;
class TForm3;
class TReportForm;
class QUndoCommand;
class QTimer;
class QSettings;

namespace files {
class RecoveryStore;
}

namespace widgets {
class ArmyGrid;
class Catalogue;
}

namespace armylist {
class ArmyListModel;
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

    // The list.
    const armylist::Document &document() const;
    // Opens an army-list file as "Open..." does once its dialog gave the path:
    // the same merge, the same messages, and the totals recomputed.
    void openFile(const QString &path);
    // The grand total as the list gives it: the points, or "?" while a cost
    // cannot be summed.
    QString totalCaption() const;

    // Writes an entry's row into the current row, moves on to the next row
    // unless this is the last, and recomputes the totals.
    void pasteRow(const armylist::Row &row);

    // True while the list (grid, name, author or date) differs from what was
    // last saved or opened.
    bool listChanged() const;
    QUndoStack *undoStack() const { return undoStack_; }

    // Handlers, named after their controls.
    void FormCreate();
    void CalcClick();
    void Delete1Click();
    void Clearall1Click();
    void Exit1Click();
    void Index2Click();
    void About2Click();
    void Save1Click();
    void Load1Click();
    void SaveAsHTMfile1Click();
    void SaveAsSKVfile1Click();
    void Index1Click();
    // "File" > "New", "Save" (the list's own file, or "Save As..." without one).
    void New1Click();
    void SaveCurrent1Click();
    // The "Edit" menu's row operations, on the current row.
    void InsertRow1Click();
    void DuplicateRow1Click();
    void DeleteRow1Click();
    void MoveUp1Click();
    void MoveDown1Click();
    // The selected rows for a spreadsheet; the whole list for a forum post.
    void CopyRows1Click();
    void CopyText1Click();

    // The window's size and maximised state, and the recent lists, are kept
    // between runs in the user's settings; start-up restores the window.
    void restoreWindowState();
    void saveWindowState() const;
    // From now on a copy of the list is kept aside after every change (at most
    // once a second), so that a crash or a kill loses nothing; the program's
    // start turns it on, after offering back what a program that died left.
    void enableRecovery();
    // Asks whether to restore the list a program that died left, if any;
    // true when one was restored.
    bool offerRecovery();

    // The lists last opened or saved, newest first, at most kRecentCount.
    static constexpr int kRecentCount = 8;
    // Kept in the settings a moment after they change, and when the window closes.
    static constexpr int kRecentWriteDelayMs = 1000;
    QStringList recentFiles() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Makes a change of the list, recorded for undo.
    void change(QUndoCommand *command);
    // The header fields and the list follow each other; an edit is a change.
    void bindHeader();
    void showTotals();
    void updateModifiedMark();
    // Writes the list to `path`: true when it was written.
    bool saveTo(const QString &path);
    // Asks, before a changed list is closed, whether to save it: true when
    // closing may go on.
    bool maybeSave();
    void showOutcome(const files::Outcome &outcome);
    // The specified layout is the window's smallest size; what it grows by goes
    // to the grid (its Equipment column takes the width), and the strip below
    // the grid moves down with it.
    void placeForSize(QSize clientSize);
    void openMenuBar();
    void nameForScreenReaders();
    bool altAlone_ = false;
    void rememberRecent(const QString &path);
    void setRecentFiles(const QStringList &recent);
    void writeRecentFiles();
    QSettings &settings() const;
    void fillRecentMenu();
    void openRecent(const QString &path);
    // True, after saying so, when row 40 holds a unit that a new row would push off.
    bool refuseWhenFull();
    void buildLayout(QWidget *client);
    void buildMenus();
    void buildTotals(QWidget *client);
    void buildButtons(QWidget *client);
    enum class FileDialog { Open, Save, Html, Skv };
    // Runs one of the four file dialogs, made on first use and kept; the chosen
    // path, or empty when it was cancelled.
    QString runFileDialog(FileDialog which);
    void exportList(files::ExportKind kind);

    widgets::ArmyGrid *ArmyGrid_ = nullptr;
    QLineEdit *ArmyName = nullptr;
    QLineEdit *Author = nullptr;
    QDateEdit *Date = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QMenu *recentMenu_ = nullptr;
    QList<QAction *> gridActions_;
    // Widgets below the grid, with their places in the specified layout.
    QList<std::pair<QWidget *, QRect>> bottomStrip_;
    QList<std::pair<QWidget *, QRect>> widening_;
    QWidget *client_ = nullptr;
    std::unique_ptr<files::RecoveryStore> recovery_;
    QTimer *recoveryTimer_ = nullptr;
    void writeRecovery();
    QPushButton *Calc = nullptr;

    // OpenDialog, SaveDialog, HTMSaveDialog, SKVSaveDialog, in FileDialog order.
    std::array<QFileDialog *, 4> fileDialogs_{};

    // Points labels HQ, E, T, FA, HS and slot labels HQC, EC, TC, FAC, HSC.
    std::array<QLabel *, armylist::CategoryCount> pointsLabels{};
    std::array<QLabel *, armylist::CategoryCount> slotLabels{};
    QLabel *Total = nullptr;
    QLabel *TotalC = nullptr;

    widgets::Catalogue *catalogue_ = nullptr;
    armylist::ArmyListModel *list_ = nullptr;
    QUndoStack *undoStack_ = nullptr;
    TReportForm *report_ = nullptr;
    TForm3 *about_ = nullptr;
    bool placed_ = false;
    mutable std::unique_ptr<QSettings> settings_;  // made on first use
    std::optional<QStringList> recentToWrite_;     // the recent lists not written yet
    QTimer *recentTimer_ = nullptr;
};
