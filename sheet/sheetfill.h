#pragma once
// What a print request writes into the army sheet: the four header values, the
// footer and all 480 cells, from a document and the total caption as shown.
// The window's "Print Army..." and the command line's PDF both go through here,
// so the two sheets cannot drift apart.

#include "armylist/armylist.h"
#include "sheet/reportlayout.h"

#include <QLocale>
#include <QString>

#include <vector>

namespace sheet {

struct Caption {
    QString label;  // the element's name, such as "RAuthor" or "RA01"
    QString text;
};

// Every value label is listed, empty cells included, so nothing of an earlier
// sheet survives. The total is taken as given, never recomputed; the date is
// written as the army's date text in `locale`.
std::vector<Caption> sheetCaptions(const armylist::Document &document, const QString &totalCaption,
                                   const QString &webAddress, const QLocale &locale = QLocale());

// Puts the captions into the report's labels.
void fillSheet(Report &report, const armylist::Document &document, const QString &totalCaption,
               const QString &webAddress, const QLocale &locale = QLocale());

} // namespace sheet
