/*
 * Turns the shared export table into page bytes: htmlExport adds the fixed markup line by line,
 * and tableRow writes the title row and the army rows alike. Cell texts and the total pass through
 * htmlText, so a "<" in a name shows as a character instead of opening a tag.
 */
#include "files/htmlexport.h"

#include "files/exporttable.h"

namespace files {

namespace {

// Columns 2..10 (the profile) and 12 (the points) are centred.
QByteArray cellOpener(int column)
{
    const bool centred = (column >= 2 && column <= 10) || column == armylist::kCostColumn;
    return centred ? QByteArrayLiteral("<TD ALIGN=\"center\">") : QByteArrayLiteral("<TD>");
}

QByteArray tableRow(const QStringList &cells)
{
    QByteArray line = QByteArrayLiteral("<TR VALIGN=\"top\">");
    for (int c = 1; c <= cells.size(); ++c)
        line += cellOpener(c) + htmlText(cells.at(c - 1)) + "</TD>";
    // No </TR> is written; HTML lets the next <TR> or the end of the table close the row.
    return line + kExportLineEnd;
}

} // namespace

QByteArray htmlText(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    // toUcs4 turns a lone surrogate into U+FFFD, so every reference names a real character.
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case U'&': out += "&amp;"; break;
        case U'<': out += "&lt;"; break;
        case U'>': out += "&gt;"; break;
        default:
            // A tab passes unchanged, while "é" (U+00E9) becomes "&#233;".
            if ((c < 0x20 && c != U'\t') || c >= 0x7f)
                out += "&#" + QByteArray::number(uint(c)) + ';';
            else
                out += char(c);
        }
    }
    return out;
}

QByteArray htmlExport(const armylist::Rows &rows, const QString &totalCaption)
{
    const ExportTable table = exportTable(rows, totalCaption);
    QByteArray page;
    auto line = [&page](const QByteArray &text) { page += text + kExportLineEnd; };

    line("<HTML>");
    line("<TITLE>Gorvane: Orks</TITLE>");
    line("<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#333333\" LINK=\"#666699\" VLINK=\"#333366\" "
         "ALINK=\"#666699\" TOPMARGIN=\"4\" LEFTMARGIN=\"4\" MARGINHEIGHT=\"4\" MARGINWIDTH=\"4\">");
    line("<TABLE BORDER=\"1\" CELLPADDING=\"1\" CELLSPACING=\"1\">");
    page += tableRow(table.titles);
    for (const QStringList &cells : table.rows)
        page += tableRow(cells);
    // The label spans columns 1..11 so that the total stands under column 12; the 11 must stay one
    // less than kExportColumns.
    line("<TR VALIGN=\"top\"><TD COLSPAN=\"11\" ALIGN=\"right\">Total</TD><TD ALIGN=\"center\">"
         + htmlText(table.total) + "</TD>");
    line("</TABLE>");
    line("</BODY>");
    line("</HTML>");
    return page;
}

} // namespace files
