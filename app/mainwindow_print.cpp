// The print handler of the main window: fills the army sheet and previews it.
#include "app/mainwindow.h"

#include "app/messagebox.h"
#include "print/reportform.h"
#include "sheet/sheetfill.h"

void TOrks::Index1Click()
{
    TReportForm *form = reportForm();
    // The same fill as the command line's PDF: the header fields, the total as
    // the label shows it now, and every cell of rows 1 to 40.
    for (const sheet::Caption &caption : sheet::sheetCaptions(document(), totalCaption(), app::kWebAddress))
        form->label(caption.label)->caption = caption.text;

    form->preview(this);
}
