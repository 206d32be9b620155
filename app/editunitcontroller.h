#pragma once
// Editing a unit after it was pasted. A row pasted from the catalogue keeps
// its recipe (catalogue/recipe.h); "Edit Unit" shows that entry's page with
// its controls as they were at Paste, and the next Paste of the same entry
// writes over that row instead of the current one, as one undo step. Editing
// ends there, on Escape, on a Paste of another entry (which pastes as usual)
// and on any other change of the list. The status bar says what is going on.

#include "armylist/armylist.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMainWindow;
class QStatusBar;
class QUndoCommand;

namespace armylist {
class ArmyListModel;
}

namespace catalogue {
struct EntryDecl;
}

namespace widgets {
class Catalogue;
}

namespace app {

class EditUnitController : public QObject
{
    Q_OBJECT
public:
    // `change` applies a command to the list, as the window's one change() does.
    EditUnitController(armylist::ArmyListModel *list, widgets::Catalogue *catalogue, QMainWindow *window,
                       std::function<void(QUndoCommand *)> change);

    // The "Edit Unit" action, enabled on a row that remembers how it was
    // built; on any other row its tool tip says why it is not.
    void setAction(QAction *action);

    // Starts editing the current row; nothing happens on a row that
    // remembers nothing.
    void editCurrentRow();
    // A row pasted from the catalogue, with its recipe.
    void paste(const armylist::Row &row, const QString &recipe);
    // Ends editing, leaving the list as it is.
    void cancel();

    bool isEditing() const { return row_ > 0; }
    // The row being edited; 0 while none is.
    int editedRow() const { return row_; }

private:
    void updateAction();
    // The window's status bar, made on first use.
    QStatusBar *statusBar();

    armylist::ArmyListModel *list_;
    widgets::Catalogue *catalogue_;
    QMainWindow *window_;
    std::function<void(QUndoCommand *)> change_;
    QPointer<QAction> action_;
    QAction *cancelAction_;
    int row_ = 0;
    const catalogue::EntryDecl *entry_ = nullptr;
};

} // namespace app
