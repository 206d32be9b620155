#include "sheet/sheetfill.h"

#include "armylist/datetext.h"

namespace sheet {

std::vector<Caption> sheetCaptions(const armylist::Document &document, const QString &totalCaption,
                                   const QString &webAddress, const QLocale &locale)
{
    std::vector<Caption> captions;
    captions.reserve(5 + kSheetRows * kSheetColumns);
    captions.push_back({QStringLiteral("RAuthor"), document.author});
    captions.push_back({QStringLiteral("RArmyname"), document.name});
    captions.push_back({QStringLiteral("RDate"), armylist::dateText(document.date, locale)});
    captions.push_back({QStringLiteral("RTotal"), totalCaption});
    for (int r = 1; r <= kSheetRows; ++r)
        for (int c = 1; c <= kSheetColumns; ++c)
            captions.push_back({cellLabelName(c, r), armylist::cell(document.rows, c, r)});
    captions.push_back({QStringLiteral("QRLabel18"), footerText(webAddress)});
    return captions;
}

void fillSheet(Report &report, const armylist::Document &document, const QString &totalCaption,
               const QString &webAddress, const QLocale &locale)
{
    for (const Caption &caption : sheetCaptions(document, totalCaption, webAddress, locale))
        if (Label *label = report.label(caption.label))
            label->caption = caption.text;
}

} // namespace sheet
