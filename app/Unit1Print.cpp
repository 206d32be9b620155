// The print handler of the main window: fills the army sheet and previews it.
#include "app/Unit1.h"

#include "app/messagebox.h"
#include "widgets/armygrid.h"
#include "armylist/datetext.h"
#include "print/Unit2.h"

#include <QDateEdit>
#include <QLineEdit>

void TOrks::Index1Click()
{
    TReportForm *form = reportForm();
    form->setWebAddress(kWebAddress);

    // Every value label is written, empty cells included, so nothing of an
    // earlier sheet survives. The total is the caption shown now, not recomputed.
    form->label(QStringLiteral("RAuthor"))->caption = Author->text();
    form->label(QStringLiteral("RArmyname"))->caption = ArmyName->text();
    form->label(QStringLiteral("RDate"))->caption = army::dateText(Date->date());
    form->label(QStringLiteral("RTotal"))->caption = totalCaption();
    for (int r = 1; r <= report::kSheetRows; ++r)
        for (int c = 1; c <= report::kSheetColumns; ++c)
            form->label(report::cellLabelName(c, r))->caption = grid()->cellText(c, r);

    form->preview(this);
}
