// The army-list file handlers of the main window: "Save As...", "Open...",
// and the question before a changed list is closed. Reading and writing are
// the list service's (files/listservice.h); here are only the dialogs, the
// message boxes and the changes of the list.
#include "app/Unit1.h"

#include "app/Unit3.h"
#include "app/messagebox.h"
#include "armylist/armylistmodel.h"
#include "armylist/listcommands.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QMessageBox>

void TOrks::showOutcome(const files::Outcome &outcome)
{
    if (!outcome.ok)
        showMessage(this, outcome.message);
}

bool TOrks::saveTo(const QString &path)
{
    const files::Outcome saved = files::saveList(path, list_->document());
    showOutcome(saved);
    if (!saved.ok)
        return false;
    list_->setFilePath(path);
    list_->markSaved();
    return true;
}

void TOrks::Save1Click()
{
    const QString path = runFileDialog(FileDialog::Save);
    if (!path.isEmpty())
        saveTo(path);
}

void TOrks::Load1Click()
{
    const QString path = runFileDialog(FileDialog::Open);
    // A cancelled dialog still ends as every opening does: with the totals
    // and their message, should a cost of the list not be a number.
    if (path.isEmpty()) {
        CalcClick();
        return;
    }
    openFile(path);
}

// One way through: the bytes of the file, the list merged from them, that list
// made the window's (an undoable change), the message, the totals.
void TOrks::openFile(const QString &path)
{
    files::ReadContext context;
    context.earliest = Date->minimumDate();
    context.latest = Date->maximumDate();
    const files::OpenOutcome opened = files::openList(path, list_->document(), context);
    if (!opened.error.isEmpty()) {
        showMessage(this, opened.error);
    } else {
        const files::ReadResult &read = opened.read;
        if (!read.refused) {
            change(new army::ReplaceListCommand(list_, army::ReplaceListCommand::Kind::Open, read.document, path,
                                                !read.cutShort, read.dateUnread));
        }
        if (!read.message.isEmpty())
            showMessage(this, read.message);
    }
    CalcClick();
}

bool TOrks::maybeSave()
{
    if (!listChanged())
        return true;
    QMessageBox question(QMessageBox::Question, kAppTitle,
                         tr("Save changes to the army list before closing?"),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("CloseQuestion"));
    question.setTextFormat(Qt::PlainText);
    question.setDefaultButton(QMessageBox::Save);
    switch (question.exec()) {
    case QMessageBox::Save: {
        const QString path = runFileDialog(FileDialog::Save);
        return !path.isEmpty() && saveTo(path);
    }
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void TOrks::closeEvent(QCloseEvent *event)
{
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    // The about box goes too.
    if (about_)
        about_->hide();
    event->accept();
}
