#include "files/skvexport.h"

#include "files/exporttable.h"

namespace files {

namespace {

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
    const bool quoted = text.startsWith(u'"') || text.contains(u';') || text.contains(u'\r')
                        || text.contains(u'\n');
    if (!quoted)
        return text;
    QString inner = text;
    inner.replace(u'"', QLatin1String("\"\""));
    return u'"' + inner + u'"';
}

QByteArray skvExport(const army::Rows &rows, const QString &totalCaption)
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
