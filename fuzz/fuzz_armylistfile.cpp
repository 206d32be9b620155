// Feeds arbitrary bytes to the army-list file reader. Besides what the
// sanitizers catch, it checks what must hold for any input: cells that were not
// read keep their value, no value holds a line break, and whatever was read
// comes back unchanged when written and read again.

#include "files/armylistfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

army::Document presentDocument()
{
    army::Document d;
    d.name = QStringLiteral("present name");
    d.author = QStringLiteral("present author");
    d.date = QDate(2001, 7, 14);
    for (int r = 1; r <= army::kRows; ++r)
        for (int c = 1; c <= army::kColumns; ++c)
            army::cell(d.rows, c, r) = QStringLiteral("%1/%2").arg(c).arg(r);
    return d;
}

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_armylistfile: %s\n", what);
        std::abort();
    }
}

bool hasLineBreak(const QString &value)
{
    return value.contains(u'\r') || value.contains(u'\n');
}

void check(const QByteArray &bytes, const army::Document &present, const files::ReadContext &context)
{
    const files::ReadResult read = files::readArmyList(bytes, present, context);
    const army::Document &d = read.document;

    require(read.cellsRead >= 0 && read.cellsRead <= army::kRows * read.columns,
            "more cells read than the version has");
    require(!read.changedAnything() || read.columns == 12 || read.columns == 13,
            "values taken over from a file of no known version");
    require(read.nameRead || d.name == present.name, "name changed without being read");
    require(read.authorRead || d.author == present.author, "author changed without being read");
    require(read.dateRead || d.date == present.date, "date changed without being read");
    require(d.date >= context.earliest && d.date <= context.latest, "date out of range");
    require(!hasLineBreak(d.name) && !hasLineBreak(d.author), "line break in a header value");
    for (int r = 1; r <= army::kRows; ++r)
        for (int c = 1; c <= army::kColumns; ++c) {
            const QString &value = army::cell(d.rows, c, r);
            require(read.cellRead(c, r) || value == army::cell(present.rows, c, r),
                    "cell changed without being read");
            require(!hasLineBreak(value), "line break in a cell");
        }

    // Written again, the document must read back exactly, with nothing to say.
    const files::ReadResult again =
        files::readArmyList(files::writeArmyList(d, context.locale), army::Document{}, context);
    require(again.message.isEmpty(), "a written file is not read back cleanly");
    require(again.cellsRead == army::kRows * army::kColumns, "a written file is not read whole");
    require(again.document.name == d.name && again.document.author == d.author,
            "header changed on the round trip");
    require(again.document.date == d.date, "date changed on the round trip");
    require(again.document.rows == d.rows, "cells changed on the round trip");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const army::Document present = presentDocument();
    // A locale with a two-digit year in its own short format, and one without.
    static const QLocale locales[] = {QLocale(QLocale::German, QLocale::Germany),
                                      QLocale(QLocale::Japanese, QLocale::Japan)};

    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QLocale &locale : locales) {
        files::ReadContext context;
        context.path = QStringLiteral("/fuzz/army.gvr");
        context.today = QDate(2024, 6, 1);
        context.locale = locale;
        check(bytes, present, context);
    }
    return 0;
}
