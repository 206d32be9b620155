// The export handlers of the main window: the HTML page and the semicolon file.
#include "app/Unit1.h"

#include "app/messagebox.h"
#include "widgets/armygrid.h"
#include "files/htmlexport.h"
#include "files/savefile.h"
#include "files/skvexport.h"

namespace {

// Writes a finished export. The bytes go through a temporary file, so a write
// that fails half-way (a full disk) leaves an earlier file of that name as it was.
void writeExport(QWidget *parent, const QString &path, const QByteArray &bytes)
{
    const files::WriteResult result = files::writeWholeFile(path, bytes);
    if (result.ok())
        return;
    if (result.status == files::WriteResult::OpenFailed)
        showMessage(parent, QStringLiteral("File access error! File could be in use or something..."));
    else
        showMessage(parent, files::writeFailureMessage(path, result));
}

} // namespace

void TOrks::SaveAsHTMfile1Click()
{
    const QString path = runFileDialog(FileDialog::Html);
    if (path.isEmpty())
        return;
    writeExport(this, path, files::htmlExport(grid()->rows(), totalCaption()));
}

void TOrks::SaveAsSKVfile1Click()
{
    const QString path = runFileDialog(FileDialog::Skv);
    if (path.isEmpty())
        return;
    writeExport(this, path, files::skvExport(grid()->rows(), totalCaption()));
}
