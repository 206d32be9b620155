// The export handlers of the main window: the HTML page and the semicolon file.
#include "app/mainwindow.h"

#include "app/messagebox.h"
#include "armylist/armylistmodel.h"

void TOrks::exportList(files::ExportKind kind)
{
    const QString path = runFileDialog(kind == files::ExportKind::Html ? FileDialog::Html : FileDialog::Skv);
    if (path.isEmpty())
        return;
    // The total as the labels show it: an export copies the caption.
    showOutcome(files::writeExport(path, files::exportBytes(kind, list_->rows(), totalCaption()), list_->filePath()));
}

void TOrks::SaveAsHTMfile1Click()
{
    exportList(files::ExportKind::Html);
}

void TOrks::SaveAsSKVfile1Click()
{
    exportList(files::ExportKind::Skv);
}
