// Feeds arbitrary cell texts and total captions to the two export writers and
// reads what they wrote back: the HTML page with Qt's HTML reader (one table,
// a title row, one row per named army row, the total row, each cell holding
// its text as HTML shows it), the semicolon file the way a spreadsheet reads it
// (twelve fields on every line, each exactly its text, after an apostrophe
// where a spreadsheet would run the text as a formula).

#include "files/htmlexport.h"
#include "files/skvexport.h"

#include "armylisttesting.h"

#include <QGuiApplication>
#include <QStringDecoder>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_exports: %s\n", what);
        std::abort();
    }
}

QByteArray codePoints(const QString &text)
{
    QByteArray out;
    for (const QChar c : text)
        out += QByteArray::number(c.unicode(), 16) + ' ';
    return out;
}

void requireSame(const QString &got, const QString &expected, const QString &written, const char *what)
{
    if (got != expected) {
        std::fprintf(stderr, "fuzz_exports: written  %s\nfuzz_exports: got      %s\nfuzz_exports: expected %s\n",
                     codePoints(written).constData(), codePoints(got).constData(),
                     codePoints(expected).constData());
        require(false, what);
    }
}

// A cell text from the input: UTF-8 (where bad bytes become U+FFFD) or raw
// UTF-16, which can hold lone surrogates and every control character.
QString text(FuzzedDataProvider &in)
{
    const bool utf16 = in.ConsumeBool();
    const std::string bytes = in.ConsumeRandomLengthString(48);
    if (utf16) {
        std::u16string units(bytes.size() / 2, u'\0');
        std::memcpy(units.data(), bytes.data(), units.size() * sizeof(char16_t));
        return QString::fromStdU16String(units);
    }
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// A text as a UTF-8 file holds it: Qt's encoder leaves out a lone surrogate,
// which no cell gets from a file or a keyboard anyway. A leading U+FEFF is a
// character of the cell, not a byte-order mark: it is kept, as the writer keeps it
// and as a reader finds it in the middle of the file.
QString storable(const QString &text)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return utf8(text.toUtf8());
}

// Whether a spreadsheet would run the text as a formula: it begins with "=",
// "+", "@", a tab, a CR or a full-width "=", "+", "@" or "-"; or with "-"
// unless that is all there is or a blank and a letter follow it, alone or
// after digits ("- Nob", "-5 Nobs" read as text, "-2 +x" does not).
bool runAsFormula(const QString &text)
{
    static const QString signs = QStringLiteral("=+@\t\r\uFF1D\uFF0B\uFF20\uFF0D");
    if (!text.isEmpty() && signs.contains(text.front()))
        return true;
    if (!text.startsWith(u'-') || text.size() == 1)
        return false;
    const QStringView rest = QStringView(text).sliced(1);
    const qsizetype blank = rest.indexOf(u' ');
    const bool digitsThenBlank =
        blank >= 0 && std::all_of(rest.begin(), rest.begin() + blank,
                                  [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; });
    const bool thenALetter = digitsThenBlank && blank + 1 < rest.size() && rest.at(blank + 1).isLetter();
    return !thenALetter;
}

// A field as a spreadsheet reads it back: the text as the file holds it, after
// an apostrophe where the text would otherwise run as a formula. The mark goes
// by the text as written, before the encoder leaves out a lone surrogate.
QString readBackField(const QString &text)
{
    return runAsFormula(text) ? u'\'' + storable(text) : storable(text);
}

// What an HTML reader makes of a cell written by files::htmlText. These are
// the rules of HTML, not choices of the export: runs of white space are one
// blank and white space at the start of a cell is none; a character reference
// to 128..159 names the Windows-1252 character of that byte. And Qt's reader
// shows its own two frame marks as paragraph separators, and reads U+2029 as a
// paragraph break, after which white space is none again.
QString shownByHtml(const QString &text)
{
    static constexpr char16_t kWindows1252[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString shown;
    bool afterSpace = true;
    for (char32_t c : text.toUcs4()) {
        if (c >= 0x80 && c < 0xA0)
            c = kWindows1252[c - 0x80];
        const bool frameMark = c == 0xFDD0 || c == 0xFDD1;
        if (frameMark)
            c = QChar::ParagraphSeparator;
        const bool space = QChar::isSpace(c) && c != QChar::Nbsp && c != QChar::ParagraphSeparator;
        if (space) {
            if (!afterSpace)
                shown += u' ';
            afterSpace = true;
            continue;
        }
        // A paragraph break starts a paragraph, where white space is none again;
        // a frame mark shows as one but is not one.
        afterSpace = c == QChar::ParagraphSeparator && !frameMark;
        shown += QStringView(QChar::fromUcs4(c));  // QString::fromUcs4 would drop a U+FEFF
    }
    return shown;
}

void checkHtml(const armylist::Rows &rows, const QList<int> &written, const QString &total)
{
    const QByteArray page = files::htmlExport(rows, total);
    for (const char byte : page)
        require(uchar(byte) < 0x80, "the page is not plain ASCII");
    // Nine fixed lines and one line per written row; no line end inside a line.
    require(page.count("\r\n") == 9 + written.size(), "a row is not one line");
    require(page.count('\r') == page.count('\n'), "a bare line end in the page");

    QTextDocument doc;
    doc.setHtml(QString::fromLatin1(page));
    QTextTable *table = armylisttesting::onlyTable(doc);
    require(table, "not exactly one table");
    require(table->columns() == 12, "not twelve columns");
    require(table->rows() == int(written.size()) + 2, "rows lost or added");
    require(armylisttesting::cellText(table, 0, 0) == QStringLiteral("Unit/Character") &&
                armylisttesting::cellText(table, 0, 11) == QStringLiteral("Points"),
            "the title row changed");
    for (int i = 0; i < written.size(); ++i)
        for (int c = 1; c <= 12; ++c)
            requireSame(armylisttesting::cellText(table, i + 1, c - 1),
                        shownByHtml(armylist::cell(rows, c, written.at(i))), armylist::cell(rows, c, written.at(i)),
                        "a cell reads back as another text");
    const int last = table->rows() - 1;
    require(table->cellAt(last, 0).columnSpan() == 11 &&
                armylisttesting::cellText(table, last, 0) == QStringLiteral("Total"),
            "the total row changed");
    requireSame(armylisttesting::cellText(table, last, 11), shownByHtml(total), total,
                "the total reads back as another text");
}

void checkSkv(const armylist::Rows &rows, const QList<int> &written, const QString &total)
{
    const QByteArray bytes = files::skvExport(rows, total);
    const QList<QStringList> lines = armylisttesting::readSkv(QString::fromUtf8(bytes));
    require(bytes.endsWith("\r\n"), "the last line has no line end");
    require(lines.size() == written.size() + 2, "lines lost or added");
    for (const QStringList &fields : lines)
        require(fields.size() == 12, "a line without twelve fields");
    for (int i = 0; i < written.size(); ++i)
        for (int c = 1; c <= 12; ++c)
            requireSame(lines.at(i + 1).at(c - 1), readBackField(armylist::cell(rows, c, written.at(i))),
                        armylist::cell(rows, c, written.at(i)), "a field reads back as another text");
    require(lines.last() == (QStringList(11) << readBackField(total)), "the total line changed");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // QTextDocument lays out with fonts, which need a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    armylist::Rows rows;
    const int filled = in.ConsumeIntegralInRange(0, 6);
    for (int i = 0; i < filled; ++i) {
        armylist::Row &row = rows[in.ConsumeIntegralInRange(0, armylist::kRows - 1)];
        for (QString &cell : row)
            cell = text(in);
    }
    const QString total = text(in);

    QList<int> written;  // the rows with a name, in grid order
    for (int r = 1; r <= armylist::kRows; ++r)
        if (!armylist::cell(rows, 1, r).isEmpty())
            written << r;
    checkHtml(rows, written, total);
    checkSkv(rows, written, total);
    return 0;
}
