// The list's files: New, Open, Save, Save As, and the question before a
// changed list is closed. Reading and writing are the list service's
// (files/listservice.h); the dialogs are app/filedialogs.h's.
#include "app/mainwindow.h"

#include "app/aboutbox.h"
#include "app/appinfo.h"
#include "app/armystatus.h"
#include "app/filedialogs.h"
#include "app/messagebox.h"
#include "app/recentlists.h"
#include "app/recoverycontroller.h"
#include "armylist/armylistmodel.h"
#include "armylist/listcommands.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QMessageBox>

using Mark = armylist::ReplaceListCommand::Mark;
using Kind = armylist::ReplaceListCommand::Kind;

bool TOrks::save(const QString &path)
{
    const QString target = path.isEmpty() ? fileDialogs_->run(app::FileDialogs::Kind::Save) : path;
    if (target.isEmpty())
        return false;
    const files::Outcome saved = files::saveList(target, list_->document());
    if (!saved.ok) {
        app::showMessage(this, saved.message);
        return false;
    }
    list_->setFilePath(target);
    list_->markSaved();
    recent_->remember(target);
    return true;
}

void TOrks::saveList()
{
    save(list_->filePath());
}

void TOrks::saveListAs()
{
    save(QString());
}

void TOrks::newList()
{
    // Undoable, so it asks nothing; a list with unsaved changes stays marked
    // as changed, so that closing still asks about it.
    armylist::Document fresh = armylist::freshDocument();
    fresh.pointsLimit = armyStatus_->limitForNewList();
    change(new armylist::ReplaceListCommand(list_, Kind::New, std::move(fresh),
                                            listChanged() ? Mark::Changed : Mark::Saved));
}

void TOrks::openList()
{
    const QString path = fileDialogs_->run(app::FileDialogs::Kind::Open);
    if (!path.isEmpty())
        openFile(path);
    else
        // A cancelled dialog still ends as every opening does: with a word
        // should a cost of the list not be a number.
        warnWhenACostCannotBeSummed();
}

// One way through: the bytes of the file, the list merged from them, that list
// made the window's (an undoable change), the message, the word about a cost.
void TOrks::openFile(const QString &path)
{
    files::ReadContext context;
    context.earliest = Date->minimumDate();
    context.latest = Date->maximumDate();
    const files::OpenOutcome opened = files::openList(path, list_->document(), context);
    if (!opened.error.isEmpty()) {
        app::showMessage(this, opened.error);
    } else {
        const files::ReadResult &read = opened.read;
        if (!read.refused) {
            const Mark mark = read.dateUnread ? Mark::Changed : read.cutShort ? Mark::AsBefore : Mark::Saved;
            // The file's own message comes first; the cost, as after every opening, last.
            change(new armylist::ReplaceListCommand(list_, Kind::Open, read.document, mark, path), CostCheck::None);
            recent_->remember(path);
        }
        if (!read.message.isEmpty())
            app::showMessage(this, read.message);
    }
    warnWhenACostCannotBeSummed();
}

bool TOrks::maybeSave()
{
    if (!listChanged())
        return true;
    QMessageBox question(QMessageBox::Question, app::kAppTitle,
                         tr("Save changes to the army list before closing?"),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("CloseQuestion"));
    question.setTextFormat(Qt::PlainText);
    question.setDefaultButton(QMessageBox::Save);
    switch (question.exec()) {
    case QMessageBox::Save:
        return save(list_->filePath());
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void TOrks::quit()
{
    close();
}

void TOrks::closeEvent(QCloseEvent *event)
{
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    recovery_->finish();
    // The about box goes too.
    if (about_)
        about_->hide();
    event->accept();
}
