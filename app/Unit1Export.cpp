// The export handlers of the main window: the HTML page and the semicolon file.
#include "app/Unit1.h"

#include "app/messagebox.h"
#include "widgets/armygrid.h"
#include "files/htmlexport.h"
#include "files/samefile.h"
#include "files/savefile.h"
#include "files/skvexport.h"

// Writes a finished export. The bytes go through a temporary file, so a write
// that fails half-way (a full disk) leaves an earlier file of that name as it
// was; and an export never takes the place of the list it was made from.
void TOrks::writeExport(const QString &path, const QByteArray &bytes)
{
    if (files::isSameFile(path, listPath_)) {
        showMessage(this, files::sameFileMessage(path, listPath_));
        return;
    }
    const files::WriteResult result = files::writeWholeFile(path, bytes);
    if (result.ok())
        return;
    if (result.status == files::WriteResult::OpenFailed)
        showMessage(this, QStringLiteral("File access error! File could be in use or something..."));
    else
        showMessage(this, files::writeFailureMessage(path, result));
}

void TOrks::SaveAsHTMfile1Click()
{
    const QString path = runFileDialog(FileDialog::Html);
    if (path.isEmpty())
        return;
    writeExport(path, files::htmlExport(grid()->rows(), totalCaption()));
}

void TOrks::SaveAsSKVfile1Click()
{
    const QString path = runFileDialog(FileDialog::Skv);
    if (path.isEmpty())
        return;
    writeExport(path, files::skvExport(grid()->rows(), totalCaption()));
}
