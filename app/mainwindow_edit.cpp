// The row operations of the "Edit" menu and the grid's popup, on the current
// row, and copying the list to the clipboard.
#include "app/mainwindow.h"

#include "app/editunitcontroller.h"
#include "app/messagebox.h"
#include "armylist/armylistmodel.h"
#include "armylist/datetext.h"
#include "armylist/listcommands.h"
#include "files/listtext.h"
#include "widgets/armygrid.h"
#include "widgets/catalogueview.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>

// Callers go on only when this returns false; true means the user has already been told and the
// list must stay as it is.
bool TOrks::refuseWhenFull()
{
    if (armylist::canInsertRow(*list_))
        return false;
    app::showMessage(this, tr("Row 40 holds a unit, and a new row would push it off the list. "
                         "Clear or delete a row first."));
    return true;
}

void TOrks::clearCurrentRow()
{
    // The undo stack takes ownership of the command, so nothing here deletes it.
    change(new armylist::ClearRowCommand(list_, list_->currentRow()));
}

void TOrks::clearAll()
{
    change(new armylist::ClearAllCommand(list_));
}

void TOrks::insertRow()
{
    if (!refuseWhenFull())
        change(new armylist::InsertRowCommand(list_, list_->currentRow()));
}

void TOrks::duplicateRow()
{
    if (!refuseWhenFull())
        change(new armylist::DuplicateRowCommand(list_, list_->currentRow()));
}

void TOrks::deleteRow()
{
    // Needs no check for a full list, since removing a row pushes nothing off the end.
    change(new armylist::DeleteRowCommand(list_, list_->currentRow()));
}

// At the first or the last row the move changes nothing, and the undo stack
// drops it.
void TOrks::moveRowUp()
{
    // No range check here: from row 1 the target is 0, and the command has to cope with that.
    change(new armylist::MoveRowCommand(list_, list_->currentRow(), list_->currentRow() - 1));
}

void TOrks::moveRowDown()
{
    change(new armylist::MoveRowCommand(list_, list_->currentRow(), list_->currentRow() + 1));
}

void TOrks::copyRows()
{
    QList<int> rows;
    // Model rows count from 0 and list rows from 1, so index 0 becomes row 1.
    for (const QModelIndex &index : ArmyGrid_->selectionModel()->selectedRows())
        rows << index.row() + 1;
    // With no whole row selected, the current row is copied instead.
    if (rows.isEmpty())
        rows << list_->currentRow();
    // The selection model promises no order, so sorting puts the rows in list order.
    std::sort(rows.begin(), rows.end());
    auto *data = new QMimeData;
    // Both forms go into one clipboard entry, and the program pasted into picks the one it
    // supports. The clipboard then owns the data.
    data->setText(files::rowsAsTabSeparated(list_->rows(), rows));
    data->setHtml(files::rowsAsHtmlTable(list_->rows(), rows));
    QGuiApplication::clipboard()->setMimeData(data);
}

void TOrks::copyListAsText()
{
    // Ignores the selection and replaces whatever the clipboard held.
    QGuiApplication::clipboard()->setText(
        files::listAsForumText(list_->document(), armylist::dateText(list_->date()), list_->totalsResult()));
}

void TOrks::editUnit()
{
    // The controller pointer starts out null; until it is set, the command does nothing.
    if (editUnit_)
        editUnit_->editCurrentRow();
}

void TOrks::pasteShownEntry()
{
    catalogue_->pasteShownEntry();
}
