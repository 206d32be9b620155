#pragma once
// Helpers shared by the army-list tests and the fuzz targets: the lines of an
// army-list file as the format lays them out, and the exports read back, the
// page by Qt's HTML reader and the semicolon file the way a spreadsheet reads it.

#include "armylist/armylist.h"

#include <QByteArray>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <utility>

namespace armylisttesting {

// The lines of a file of the given version holding `d`, as the format lays them out.
inline QStringList fileLines(const armylist::Document &d, const QString &dateLine, int version = 41)
{
    const int columns = version == 40 ? 12 : 13;
    QStringList lines{QStringLiteral("GVR"), QStringLiteral("Orks"), QString::number(version),
                      d.name, d.author, dateLine};
    for (int r = 1; r <= armylist::kRows; ++r)
        for (int c = 1; c <= columns; ++c)
            lines << armylist::cell(d.rows, c, r);
    lines << QStringLiteral("END");
    return lines;
}

// The bytes of those lines, each ended as given.
inline QByteArray joinLines(const QStringList &lines, const QByteArray &lineEnd = "\r\n")
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + lineEnd;
    return bytes;
}

// Reads semicolon-separated text as spreadsheets do: a field that opens with a
// double quote runs to its closing quote, and "" inside it is one quote.
inline QList<QStringList> readSkv(const QString &text)
{
    QList<QStringList> lines;
    QStringList fields;
    QString field;
    bool inQuotes = false;
    bool fieldStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (inQuotes) {
            if (ch != u'"')
                field += ch;
            else if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += ch;
                ++i;
            } else
                inQuotes = false;
        } else if (ch == u'"' && fieldStart) {
            inQuotes = true;
            fieldStart = false;
        } else if (ch == u';') {
            fields << std::exchange(field, {});
            fieldStart = true;
        } else if (ch == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            fields << std::exchange(field, {});
            lines << std::exchange(fields, {});
            fieldStart = true;
            ++i;
        } else {
            field += ch;
            fieldStart = false;
        }
    }
    return lines;
}

// The one table of a document, or null when it holds none or several.
inline QTextTable *onlyTable(QTextDocument &doc)
{
    QTextTable *found = nullptr;
    int count = 0;
    for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            found = table;
            ++count;
        }
    }
    return count == 1 ? found : nullptr;
}

inline QString cellText(QTextTable *table, int r, int c)
{
    const QTextTableCell cell = table->cellAt(r, c);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

} // namespace armylisttesting
