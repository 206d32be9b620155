// The army-list file handlers of the main window: "Save As...", "Open...",
// and the question before a changed list is closed. Getting the bytes,
// reading and writing are in files/; here are only the dialogs, the message
// boxes and showing what was read.
#include "app/Unit1.h"

#include "app/Unit3.h"
#include "app/messagebox.h"
#include "files/armylistfile.h"
#include "files/readfile.h"
#include "files/savefile.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QMessageBox>

void TOrks::Save1Click()
{
    const QString path = runFileDialog(FileDialog::Save);
    if (path.isEmpty())
        return;
    const files::WriteResult written =
        files::writeWholeFile(path, files::writeArmyList(document()));
    if (!written.ok()) {
        showMessage(this, files::writeFailureMessage(path, written));
        return;
    }
    listPath_ = path;
    markSaved();
}

void TOrks::Load1Click()
{
    const QString path = runFileDialog(FileDialog::Open);
    if (path.isEmpty()) {
        CalcClick();
        return;
    }
    openFile(path);
}

// One way through: the bytes of the file, the document merged from them, that
// document shown whole, the message, the totals. Opening can be undone like
// any other change to the list; a list read whole is the list as saved.
void TOrks::openFile(const QString &path)
{
    bool readWhole = false;
    recordChange(QStringLiteral("Open"), [&] {
        const files::FileBytes file = files::readListFile(path);
        if (!file.error.isEmpty()) {
            showMessage(this, file.error);
        } else {
            listPath_ = path;
            files::ReadContext context;
            context.path = path;
            context.earliest = Date->minimumDate();
            context.latest = Date->maximumDate();
            const files::ReadResult result = files::readArmyList(file.bytes, document(), context);
            showDocument(result.document);
            if (!result.message.isEmpty())
                showMessage(this, result.message);
            readWhole = result.message.isEmpty();
        }
        CalcClick();
    });
    if (readWhole)
        markSaved();
}

void TOrks::closeEvent(QCloseEvent *event)
{
    if (listChanged()) {
        QMessageBox question(QMessageBox::Question, kAppTitle,
                             QStringLiteral("Save changes to the army list before closing?"),
                             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
        question.setObjectName(QStringLiteral("CloseQuestion"));
        question.setTextFormat(Qt::PlainText);
        question.setDefaultButton(QMessageBox::Save);
        switch (question.exec()) {
        case QMessageBox::Save:
            Save1Click();
            if (listChanged()) {  // cancelled or failed: the list is still unsaved
                event->ignore();
                return;
            }
            break;
        case QMessageBox::Discard:
            break;
        default:
            event->ignore();
            return;
        }
    }
    // The about box goes too.
    if (about_)
        about_->hide();
    event->accept();
}
