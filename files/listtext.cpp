#include "files/listtext.h"

#include "files/exporttable.h"
#include "files/htmlexport.h"

#include <QCoreApplication>

namespace files {

namespace {

QString oneLine(QString text)
{
    for (QChar &c : text) {
        if (c == u'\t' || c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return text;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("listtext", text);
}

QString slotsText(int slots)
{
    return slots == 1 ? tr("1 slot") : tr("%1 slots").arg(slots);
}

} // namespace

QString rowsAsTabSeparated(const armylist::Rows &rows, const QList<int> &rowNumbers)
{
    if (rowNumbers.isEmpty())
        return {};
    QString text = armylist::columnTitles().mid(0, kExportColumns).join(u'\t') + u'\n';
    for (int r : rowNumbers) {
        QStringList cells;
        for (int c = 1; c <= kExportColumns; ++c)
            cells << oneLine(armylist::cell(rows, c, r));
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

QString rowsAsHtmlTable(const armylist::Rows &rows, const QList<int> &rowNumbers)
{
    if (rowNumbers.isEmpty())
        return {};
    QString html = QStringLiteral("<table>\n<tr>");
    for (const QString &title : armylist::columnTitles().mid(0, kExportColumns))
        html += QStringLiteral("<th>") + QString::fromUtf8(htmlText(title)) + QStringLiteral("</th>");
    html += QStringLiteral("</tr>\n");
    for (int r : rowNumbers) {
        html += QStringLiteral("<tr>");
        for (int c = 1; c <= kExportColumns; ++c)
            html += QStringLiteral("<td>") + QString::fromUtf8(htmlText(armylist::cell(rows, c, r))) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString listAsForumText(const armylist::Document &document, const QString &dateText, const armylist::TotalsResult &totals)
{
    QString text;
    const QString name = oneLine(document.name).trimmed();
    const QString author = oneLine(document.author).trimmed();
    text += (name.isEmpty() ? tr("Ork army") : name) + u'\n';
    text += (author.isEmpty() ? dateText : tr("by %1, %2").arg(author, dateText)) + u'\n';
    text += u'\n';

    for (const armylist::Row &row : document.rows) {
        if (!isExportedRow(row))
            continue;
        const QString unit = oneLine(armylist::cell(row, armylist::kNameColumn));
        const QString cost = oneLine(armylist::cell(row, armylist::kCostColumn));
        const QString gear = oneLine(armylist::cell(row, armylist::kEquipmentColumn));
        QString line = cost.isEmpty() ? unit : tr("%1 (%2 pts)").arg(unit, cost);
        if (!gear.isEmpty())
            line += QStringLiteral(": ") + gear;
        text += line + u'\n';
    }
    text += u'\n';

    static const char *const names[] = {QT_TRANSLATE_NOOP("listtext", "HQ"), QT_TRANSLATE_NOOP("listtext", "Elites"),
                                        QT_TRANSLATE_NOOP("listtext", "Troops"),
                                        QT_TRANSLATE_NOOP("listtext", "Fast Attack"),
                                        QT_TRANSLATE_NOOP("listtext", "Heavy Support")};
    if (!totals.totals) {
        text += tr("Total: ? (the cost '%1' is not a number)").arg(armylist::quotedExcerpt(totals.badCost)) + u'\n';
        return text;
    }
    const armylist::Totals &t = *totals.totals;
    for (int c = 0; c < armylist::CategoryCount; ++c) {
        if (t.slots[c] == 0 && t.points[c] == 0)
            continue;
        text += tr("%1: %2 pts, %3").arg(tr(names[c])).arg(t.points[c]).arg(slotsText(t.slots[c])) + u'\n';
    }
    if (t.other != 0)
        text += tr("Other: %1 pts").arg(t.other) + u'\n';
    text += tr("Total: %1 pts, %2").arg(t.totalPoints()).arg(slotsText(t.totalSlots())) + u'\n';
    return text;
}

} // namespace files
