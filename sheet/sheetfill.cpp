/*
 * Fills an already laid-out report by finding each label by name and replacing only its caption,
 * so position and font stay as the layout set them.
 */
#include "sheet/sheetfill.h"

#include "armylist/datetext.h"

namespace sheet {

void fillSheet(Report &report, const armylist::Document &document, const QString &totalCaption,
               const QString &version, const QLocale &locale)
{
    // Every value label is written, empty cells included, so nothing of an
    // earlier sheet survives.
    auto write = [&report](const QString &name, const QString &text) {
        // A name without a label in the report is skipped silently, so a misspelt or renamed label
        // shows up only as missing text.
        if (Label *label = report.label(name))
            label->caption = text;
    };
    write(QStringLiteral("RAuthor"), document.author);
    write(QStringLiteral("RArmyname"), document.name);
    write(QStringLiteral("RDate"), armylist::dateText(document.date, locale));
    write(QStringLiteral("RTotal"), totalCaption);
    // Both counters are one-based: c = 12, r = 40 writes the last cell, RL40.
    for (int r = 1; r <= kSheetRows; ++r)
        for (int c = 1; c <= kSheetColumns; ++c)
            write(cellLabelName(c, r), armylist::cell(document.rows, c, r));
    write(QStringLiteral("QRLabel18"), footerText(version));
}

} // namespace sheet
