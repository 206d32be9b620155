// The "Edit" menu's row operations and copying the list to the clipboard.
#include "app/mainwindow.h"

#include "app/messagebox.h"
#include "armylist/armylistmodel.h"
#include "armylist/datetext.h"
#include "armylist/listcommands.h"
#include "files/listtext.h"
#include "widgets/armygrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>

bool TOrks::refuseWhenFull()
{
    if (armylist::canInsertRow(*list_))
        return false;
    app::showMessage(this, tr("Row 40 holds a unit, and a new row would push it off the list. "
                         "Clear or delete a row first."));
    return true;
}

void TOrks::InsertRow1Click()
{
    if (refuseWhenFull())
        return;
    change(new armylist::InsertRowCommand(list_, list_->currentRow()));
    CalcClick();
}

void TOrks::DuplicateRow1Click()
{
    if (refuseWhenFull())
        return;
    change(new armylist::DuplicateRowCommand(list_, list_->currentRow()));
    CalcClick();
}

void TOrks::DeleteRow1Click()
{
    change(new armylist::DeleteRowCommand(list_, list_->currentRow()));
    CalcClick();
}

void TOrks::MoveUp1Click()
{
    const int row = list_->currentRow();
    if (row > 1)
        change(new armylist::MoveRowCommand(list_, row, row - 1));
    CalcClick();
}

void TOrks::MoveDown1Click()
{
    const int row = list_->currentRow();
    if (row < armylist::kRows)
        change(new armylist::MoveRowCommand(list_, row, row + 1));
    CalcClick();
}

void TOrks::CopyRows1Click()
{
    QList<int> rows;
    for (const QModelIndex &index : ArmyGrid_->selectionModel()->selectedRows())
        rows << index.row() + 1;
    if (rows.isEmpty())
        rows << list_->currentRow();
    std::sort(rows.begin(), rows.end());
    auto *data = new QMimeData;
    data->setText(files::rowsAsTabSeparated(list_->rows(), rows));
    data->setHtml(files::rowsAsHtmlTable(list_->rows(), rows));
    QGuiApplication::clipboard()->setMimeData(data);
}

void TOrks::CopyText1Click()
{
    QGuiApplication::clipboard()->setText(
        files::listAsForumText(list_->document(), armylist::dateText(list_->date()), list_->totalsResult()));
}
