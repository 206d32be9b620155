/*
 * Reopens a unit already in the list on its catalogue page and lets the next paste write it back
 * over its own row. Starting an edit records the row number and the catalogue entry found from the
 * row's recipe; pasting compares the incoming recipe's entry with that record to choose between a
 * replace and an ordinary paste command. A row number above zero marks an edit as under way, so
 * number and entry are set and cleared together. The list's change signal ends the edit, because
 * the stored number does not follow a row that moves.
 */
#include "app/editunitcontroller.h"

#include "armylist/armylistmodel.h"
#include "armylist/editing.h"
#include "armylist/listcommands.h"
#include "catalogue/recipe.h"
#include "widgets/catalogueview.h"

#include <QAction>
#include <QMainWindow>
#include <QStatusBar>

namespace app {

EditUnitController::EditUnitController(armylist::ArmyListModel *list, widgets::Catalogue *catalogue,
                                       QMainWindow *window, std::function<void(QUndoCommand *)> change)
    : QObject(window), list_(list), catalogue_(catalogue), window_(window), change_(std::move(change))
{
    // Escape ends editing from anywhere in the window, and is left to the
    // window's other uses while nothing is edited.
    cancelAction_ = new QAction(tr("Cancel editing the unit"), window);
    cancelAction_->setObjectName(QStringLiteral("CancelEditUnit"));
    cancelAction_->setShortcut(QKeySequence(Qt::Key_Escape));
    cancelAction_->setEnabled(false);
    window->addAction(cancelAction_);
    connect(cancelAction_, &QAction::triggered, this, &EditUnitController::cancel);

    connect(list_, &armylist::ArmyListModel::listChanged, this, [this] {
        // Whatever changed the list, the row being edited may no longer be
        // the unit shown, or in its place.
        cancel();
        updateAction();
    });
    connect(list_, &armylist::ArmyListModel::currentRowChanged, this, &EditUnitController::updateAction);
}

void EditUnitController::setAction(QAction *action)
{
    action_ = action;
    updateAction();
}

void EditUnitController::updateAction()
{
    // Null until setAction is called and again once the action is destroyed, while the list's
    // signals can arrive at either time.
    if (!action_)
        return;
    const int row = list_->currentRow();
    const bool remembers = !list_->recipe(row).isEmpty();
    action_->setEnabled(remembers);
    if (remembers)
        action_->setToolTip(tr("Show row %1's unit in the catalogue as it was pasted; Paste writes it back").arg(row));
    else if (!armylist::hasEntry(list_->row(row)))
        action_->setToolTip(tr("Row %1 is empty: there is no unit to edit").arg(row));
    else
        action_->setToolTip(tr("Row %1 does not remember how it was built in the catalogue (it comes from a file "
                               "that does not say, or was changed since): paste the unit again to edit it later")
                                .arg(row));
}

void EditUnitController::editCurrentRow()
{
    const int row = list_->currentRow();
    const QString &recipe = list_->recipe(row);
    const catalogue::EntryDecl *entry = catalogue::entryOfRecipe(recipe);
    // The page is asked for last, and the edit is recorded only if it was shown; a refusal leaves
    // the previous state as it was.
    if (recipe.isEmpty() || !entry || !catalogue_->showRecipe(recipe))
        return;
    row_ = row;
    entry_ = entry;
    cancelAction_->setEnabled(true);
    const QString name = catalogue::translated(entry->frame ? entry->frame->name : entry->page.last());
    statusBar()->showMessage(
        tr("Editing row %1 (%2): Paste replaces it \u00b7 Esc cancels").arg(row).arg(name));
}

void EditUnitController::paste(const armylist::Row &row, const QString &recipe)
{
    // Both values are taken before cancel(), which resets row_ to 0 and entry_ to null. The test
    // for a row above 0 also keeps a recipe without an entry from matching the null entry_ when
    // nothing is edited.
    const int edited = row_;
    const bool sameEntry = edited > 0 && catalogue::entryOfRecipe(recipe) == entry_;
    cancel();
    if (sameEntry)
        change_(new armylist::ReplaceRowCommand(list_, edited, row, recipe));
    else
        change_(new armylist::PasteCommand(list_, row, recipe));
}

void EditUnitController::cancel()
{
    // Without this, a list change outside an edit would wipe whatever other message the status bar
    // is showing.
    if (!isEditing())
        return;
    row_ = 0;
    entry_ = nullptr;
    cancelAction_->setEnabled(false);
    statusBar()->clearMessage();
}

QStatusBar *EditUnitController::statusBar()
{
    // The window's own status bar, made with the window (the army status
    // stands in it), so the editing message never changes the layout.
    return window_->statusBar();
}

} // namespace app
