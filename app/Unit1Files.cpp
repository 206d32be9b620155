// The army-list file handlers of the main window: "Save As..." and "Open...".
// Reading and writing are in files/armylistfile; here are only the dialogs,
// the message boxes and putting what was read into the window.
#include "app/Unit1.h"

#include "app/messagebox.h"
#include "widgets/armygrid.h"
#include "files/armylistfile.h"
#include "files/savefile.h"

#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

void TOrks::Save1Click()
{
    const QString path = runFileDialog(FileDialog::Save);
    if (path.isEmpty())
        return;
    const files::WriteResult written =
        files::writeWholeFile(path, files::writeArmyList(document()));
    if (!written.ok()) {
        showMessage(this, written.status == files::WriteResult::OpenFailed
                              ? files::cannotCreateMessage(path, written.error)
                              : files::cannotWriteMessage(path, written.error));
    }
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

void TOrks::openFile(const QString &path)
{
    const QFileInfo info(path);
    // A typed name of a file that does not exist opens nothing and says nothing.
    if (!path.isEmpty() && info.exists() && !info.isDir()) {
        QFile file(path);
        QByteArray bytes;
        QString failure;
        if (!file.open(QIODevice::ReadOnly)) {
            failure = files::cannotOpenMessage(path, file.errorString());
        } else {
            bytes = file.readAll();
            if (file.error() != QFileDevice::NoError)
                failure = files::cannotReadMessage(path, file.errorString());
            file.close();
        }

        if (!failure.isEmpty()) {
            showMessage(this, failure);
        } else {
            files::ReadContext context;
            context.path = path;
            context.earliest = Date->minimumDate();
            context.latest = Date->maximumDate();
            const files::ReadResult result = files::readArmyList(bytes, document(), context);

            if (result.nameRead)
                ArmyName->setText(result.document.name);
            if (result.authorRead)
                Author->setText(result.document.author);
            if (result.dateRead)
                Date->setDate(result.document.date);
            for (int r = 1; r <= army::kRows; ++r)
                for (int c = 1; c <= army::kColumns; ++c)
                    if (result.cellRead(c, r))
                        ArmyGrid_->setCellText(c, r, army::cell(result.document.rows, c, r));

            if (!result.message.isEmpty())
                showMessage(this, result.message);
        }
    }
    CalcClick();
}
