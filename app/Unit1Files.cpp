// The army-list file handlers of the main window: "Save As..." and "Open...".
// Getting the bytes, reading and writing are in files/; here are only the
// dialogs, the message boxes and showing what was read.
#include "app/Unit1.h"

#include "app/messagebox.h"
#include "files/armylistfile.h"
#include "files/readfile.h"
#include "files/savefile.h"

#include <QDateEdit>

void TOrks::Save1Click()
{
    const QString path = runFileDialog(FileDialog::Save);
    if (path.isEmpty())
        return;
    const files::WriteResult written =
        files::writeWholeFile(path, files::writeArmyList(document()));
    if (!written.ok())
        showMessage(this, files::writeFailureMessage(path, written));
    else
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
