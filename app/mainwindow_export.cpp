// What leaves the window as another file: the HTML page, the semicolon file
// and the printed army sheet.
#include "app/mainwindow.h"

#include "app/appinfo.h"
#include "app/filedialogs.h"
#include "app/messagebox.h"
#include "armylist/armylistmodel.h"
#include "print/reportform.h"

void TOrks::exportList(files::ExportKind kind)
{
    const QString path = fileDialogs_->run(kind == files::ExportKind::Html ? app::FileDialogs::Kind::Html
                                                                         : app::FileDialogs::Kind::Skv);
    if (path.isEmpty())
        return;
    // The total as the labels show it: an export copies the caption.
    const files::Outcome written =
        files::writeExport(path, files::exportBytes(kind, list_->rows(), totalCaption()), list_->filePath());
    if (!written.ok)
        app::showMessage(this, written.message);
}

void TOrks::exportHtml()
{
    exportList(files::ExportKind::Html);
}

void TOrks::exportSkv()
{
    exportList(files::ExportKind::Skv);
}

void TOrks::printSheet()
{
    TReportForm *form = reportForm();
    // The same fill as the command line's PDF: the header fields, the total as
    // the label shows it now, and every cell of rows 1 to 40.
    form->fill(document(), totalCaption(), app::kVersion);
    form->preview(this);
}
