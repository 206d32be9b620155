/*
 * Builds three clipboard texts from the grid. The two row functions copy the cells of the rows
 * asked for, named or not, while listAsForumText goes through the whole document: it sorts the
 * named rows into groups, writes the groups that hold something and then adds the figures from the
 * totals it was given. It computes no sums from the rows itself, so document and totals must
 * belong to the same state of the list.
 */
#include "files/listtext.h"

#include "files/exporttable.h"
#include "files/htmlexport.h"

#include "armylist/armystatus.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace files {

namespace {

// Works on its own copy and swaps character for character, so a CR LF pair becomes two blanks.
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
    // Taking the first kExportColumns titles keeps the heading as wide as the rows below it; the
    // category column is dropped from both.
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
        // No oneLine is needed here, because htmlText turns a line break into a character
        // reference and the row stays on one line.
        for (int c = 1; c <= kExportColumns; ++c)
            html += QStringLiteral("<td>") + QString::fromUtf8(htmlText(armylist::cell(rows, c, r))) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString listAsForumText(const armylist::Document &document, const QString &dateText,
                        const armylist::TotalsResult &totals, const QLocale &locale)
{
    QString text;
    // Trimming comes after oneLine, so a name made up of line breaks alone also counts as empty
    // and gets the default heading.
    const QString name = oneLine(document.name).trimmed();
    const QString author = oneLine(document.author).trimmed();
    text += (name.isEmpty() ? tr("Ork army") : name) + u'\n';
    // Both values go into one arg call, which fills the places in a single pass; with two chained
    // calls, a "%2" typed in the author's name would be replaced by the date.
    text += (author.isEmpty() ? dateText : tr("by %1, %2").arg(author, dateText)) + u'\n';
    text += u'\n';

    // The rows under their category's heading, in grid order; a leader stays
    // under the row above it (its unit), indented. "Other" is the last group.
    constexpr int kOther = armylist::CategoryCount;
    std::array<QStringList, armylist::CategoryCount + 1> groups;
    // -1 means that no row has been placed yet; every later value is an index into groups.
    int previousGroup = -1;
    for (const armylist::Row &row : document.rows) {
        if (!isExportedRow(row))
            continue;
        const QString unit = oneLine(armylist::cell(row, armylist::kNameColumn));
        const QString cost = oneLine(armylist::cell(row, armylist::kCostColumn));
        const QString gear = oneLine(armylist::cell(row, armylist::kEquipmentColumn));
        QString line = cost.isEmpty() ? unit : tr("%1 (%2 pts)").arg(unit, cost);
        if (!gear.isEmpty())
            line += QStringLiteral(": ") + gear;
        const armylist::CodeMeaning meaning = armylist::meaningOfCode(armylist::cell(row, armylist::kCodeColumn));
        // A code that names a category but takes no slot marks a leader.
        const bool leader = meaning.category && !meaning.slot;
        int group = meaning.category ? int(*meaning.category) : kOther;
        // A leader with an HQ code below a Troops row goes under Troops, and a second leader after
        // it stays there too, as previousGroup is still Troops. A leader with no named row before
        // it has no unit to join and goes under its own category, not indented. Rows without a
        // name were skipped above and do not break the link.
        if (leader && previousGroup >= 0) {
            group = previousGroup;
            line.prepend(QStringLiteral("  "));
        }
        groups[group] << line;
        previousGroup = group;
    }
    for (int g = 0; g <= kOther; ++g) {
        if (groups[g].isEmpty())
            continue;
        // kOther lies one past the last category, so it must be sorted out before g is cast to
        // Category.
        text += (g == kOther ? tr("Other") : armylist::categoryName(armylist::Category(g))) + u'\n';
        text += groups[g].join(u'\n') + u'\n';
        text += u'\n';
    }
    if (std::all_of(groups.cbegin(), groups.cend(), [](const QStringList &g) { return g.isEmpty(); }))
        text += u'\n';

    const QString limit = document.pointsLimit > 0 ? locale.toString(document.pointsLimit) : QString();
    // One unreadable cost leaves no totals at all, so the text ends here with a "?" and the
    // offending cost, without category figures or breaches.
    if (!totals.totals) {
        const QString bad = armylist::quotedExcerpt(totals.badCost);
        text += (limit.isEmpty() ? tr("Total: ? (the cost '%1' is not a number)").arg(bad)
                                 : tr("Total: ? of %1 pts (the cost '%2' is not a number)").arg(limit, bad)) +
                u'\n';
        return text;
    }
    const armylist::Totals &t = *totals.totals;
    for (int c = 0; c < armylist::CategoryCount; ++c) {
        // Either figure is enough to show the category: 75 points without a slot still give a line
        // ending in "75 pts, 0 slots".
        if (t.slots[c] == 0 && t.points[c] == 0)
            continue;
        text += tr("%1: %2 pts, %3")
                    .arg(armylist::categoryName(armylist::Category(c)), locale.toString(t.points[c]),
                         slotsText(t.slots[c])) +
                u'\n';
    }
    if (t.other != 0)
        text += tr("Other: %1 pts").arg(locale.toString(t.other)) + u'\n';
    const QString total = locale.toString(t.totalPoints());
    // With 950 points, a limit of 750 and 5 slots this reads "Total: 950 of 750 pts, 5 slots";
    // going over the limit shows only in these figures, as the breaches below are worked out from
    // the slots and the chart.
    text += (limit.isEmpty() ? tr("Total: %1 pts, %2").arg(total, slotsText(t.totalSlots()))
                             : tr("Total: %1 of %2 pts, %3").arg(total, limit, slotsText(t.totalSlots()))) +
            u'\n';
    for (const armylist::Breach &breach : armylist::chartBreaches(t.slots, document.chart))
        text += armylist::breachText(breach, locale) + u'\n';
    return text;
}

} // namespace files
