#include "files/skvexport.h"

#include "files/exporttable.h"

namespace files {

namespace {

// A spreadsheet takes a cell that begins with "=", "+", "@" or "-" for a
// formula (some also after a leading tab or CR, and with the full-width
// forms of these signs), and a formula in a received file can fetch data or
// start programs. The catalogue's own texts begin with "- " ("- Nob") or
// "-<digits> " ("-5 Nobs") followed by a word, and a profile value may be
// "-" alone: those read as text already. "-2 +cmd|..." does not.
bool mightBeFormula(const QString &text)
{
    if (text.isEmpty())
        return false;
    switch (text.front().unicode()) {
    case u'=':
    case u'+':
    case u'@':
    case u'\t':
    case u'\r':
    case u'\uFF1D':  // full-width = + @ -
    case u'\uFF0B':
    case u'\uFF20':
    case u'\uFF0D':
        return true;
    case u'-':
        break;
    default:
        return false;
    }
    if (text.size() == 1)
        return false;
    qsizetype i = 1;
    while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9')
        ++i;
    if (i == text.size() || text.at(i) != u' ')
        return true;
    return !(i + 1 < text.size() && text.at(i + 1).isLetter());
}

QString skvLine(const QStringList &fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &field : fields)
        written.append(skvField(field));
    return written.join(u';') + QLatin1String(kExportLineEnd);
}

} // namespace

QString skvField(const QString &text)
{
    // The apostrophe is the usual mark that keeps a spreadsheet from taking
    // the text for a formula.
    const QString field = mightBeFormula(text) ? u'\'' + text : text;
    const bool quoted = field.startsWith(u'"') || field.contains(u';') || field.contains(u'\r')
                        || field.contains(u'\n');
    if (!quoted)
        return field;
    QString inner = field;
    inner.replace(u'"', QLatin1String("\"\""));
    return u'"' + inner + u'"';
}

QByteArray skvExport(const armylist::Rows &rows, const QString &totalCaption)
{
    const ExportTable table = exportTable(rows, totalCaption);
    QString text = skvLine(table.titles);
    for (const QStringList &cells : table.rows)
        text += skvLine(cells);
    // The total stands under "Points": eleven empty fields before it.
    QStringList total(kExportColumns - 1);
    total.append(table.total);
    text += skvLine(total);
    return text.toUtf8();
}

} // namespace files
