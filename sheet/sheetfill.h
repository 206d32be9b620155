#pragma once
// What a print request writes into the army sheet: the four header values, the
// footer and all 480 cells, from a document and the total caption as shown.
// The window's "Print Army..." and the command line's PDF both go through here,
// so the two sheets cannot drift apart.

#include "armylist/armylist.h"
#include "sheet/reportlayout.h"

#include <QLocale>
#include <QString>


namespace sheet {

// Writes the header values, the total, all 480 cells and the footer into the
// report's labels. The total is taken as given, never recomputed; the date is
// written as the army's date text in `locale`.
void fillSheet(Report &report, const armylist::Document &document, const QString &totalCaption,
               const QString &version, const QLocale &locale = QLocale());

} // namespace sheet
