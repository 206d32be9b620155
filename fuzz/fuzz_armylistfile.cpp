// Feeds arbitrary bytes to the army-list file reader. Besides what the
// sanitizers catch, it checks what must hold for any input: values that were
// not read keep their content, what was read forms the file's order (the
// header, then cells row by row), a date line that gives no date keeps the
// present date and is named in the message while the rest is still read, no
// value holds a line break, a message quotes only a bounded part of the file,
// and whatever was read comes back
// unchanged when written and read again, under every locale tried.

#include "files/armylistfile.h"

#include "armylist/armylist.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Two present documents that differ in every value: a value that was read is
// the same in both results, a value that was not is each one's own.
armylist::Document presentDocument(const QString &tag, QDate date)
{
    armylist::Document d;
    d.name = tag + QStringLiteral(" name");
    d.author = tag + QStringLiteral(" author");
    d.date = date;
    for (int r = 1; r <= armylist::kRows; ++r)
        for (int c = 1; c <= armylist::kColumns; ++c)
            armylist::cell(d.rows, c, r) = QStringLiteral("%1 %2/%3").arg(tag).arg(c).arg(r);
    return d;
}

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_armylistfile: %s\n", what);
        std::abort();
    }
}

// The sixth line of the file, the date, as the reader decodes a line; none when
// the file ends before it. Lines end at CR LF, LF or CR, after a leading
// byte-order mark; a line end at the very end starts no further line.
std::optional<QString> dateLine(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    qsizetype start = 0;
    for (int line = 1; start < bytes.size(); ++line) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        if (line == 6)
            return files::decodeLine(bytes.sliced(start, end - start));
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return std::nullopt;
}

bool hasLineBreak(const QString &value)
{
    return value.contains(u'\r') || value.contains(u'\n');
}

// Whether a value was read, from the two results; aborts if it was read
// differently from the same bytes.
template <typename T>
bool wasRead(const T &a, const T &b, const T &presentA, const T &presentB)
{
    if (a == presentA && b == presentB)
        return false;
    require(a == b, "a value read differently from the same bytes");
    return true;
}

void check(const QByteArray &bytes, const armylist::Document &presentA, const armylist::Document &presentB,
           const files::ReadContext &context)
{
    const files::ReadResult readA = files::readArmyList(bytes, presentA, context);
    const files::ReadResult readB = files::readArmyList(bytes, presentB, context);
    const armylist::Document &d = readA.document;
    require(readA.message == readB.message, "the message depends on the present document");
    require(readA.message.size() <= context.path.size() + 200, "a message quotes too much of the file");

    // The order of the file: name, author, date, then cells row by row over the
    // version's columns; nothing after the first value that was not read.
    const bool nameRead = wasRead(d.name, readB.document.name, presentA.name, presentB.name);
    const bool authorRead = wasRead(d.author, readB.document.author, presentA.author, presentB.author);
    const bool dateRead = wasRead(d.date, readB.document.date, presentA.date, presentB.date);
    require(!authorRead || nameRead, "author read without the name");
    require(!dateRead || authorRead, "date read without the author");
    // A date line that gives no date the window can hold keeps the window's
    // date, says so first, and stops nothing else from being read.
    require(readA.dateUnread == readB.dateUnread, "the date unread for one present document only");
    const std::optional<QString> dateText = dateLine(bytes);
    if (readA.dateUnread) {
        require(dateText && nameRead && authorRead, "the date unread without its line");
        require(d.date == presentA.date && readB.document.date == presentB.date,
                "the date changed although it was unread");
        const QString named = u'\'' + armylist::quotedExcerpt(*dateText) + QStringLiteral("' is not a valid date");
        require(readA.message.startsWith(named), "the message does not name the unread date");
    } else {
        // Once the header is taken, a date line there is a date read.
        require(!(nameRead && dateText) || dateRead, "a date line neither read nor said to be unread");
    }
    require(d.date >= context.earliest && d.date <= context.latest, "date out of range");
    require(!hasLineBreak(d.name) && !hasLineBreak(d.author), "line break in a header value");

    bool thirteen = false;
    for (int r = 1; r <= armylist::kRows; ++r)
        thirteen = thirteen || wasRead(armylist::cell(d.rows, 13, r), armylist::cell(readB.document.rows, 13, r),
                                       armylist::cell(presentA.rows, 13, r), armylist::cell(presentB.rows, 13, r));
    const int columns = thirteen ? 13 : 12;
    bool stillReading = dateRead || readA.dateUnread;
    for (int r = 1; r <= armylist::kRows; ++r) {
        for (int c = 1; c <= armylist::kColumns; ++c) {
            const QString &value = armylist::cell(d.rows, c, r);
            require(!hasLineBreak(value), "line break in a cell");
            const bool read = wasRead(value, armylist::cell(readB.document.rows, c, r),
                                      armylist::cell(presentA.rows, c, r), armylist::cell(presentB.rows, c, r));
            if (c > columns) {
                require(!read, "column 13 read from a version 40 file");
                continue;
            }
            require(stillReading || !read, "a cell read out of the file's order");
            stillReading = read;
        }
    }

    // Written again, the document must read back exactly, with nothing to say.
    const files::ReadResult again =
        files::readArmyList(files::writeArmyList(d, context.locale), presentB, context);
    require(again.message.isEmpty(), "a written file is not read back cleanly");
    require(again.document.name == d.name && again.document.author == d.author,
            "header changed on the round trip");
    require(again.document.date == d.date, "date changed on the round trip");
    require(again.document.rows == d.rows, "cells changed on the round trip");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const armylist::Document presentA = presentDocument(QStringLiteral("A"), QDate(2001, 7, 14));
    static const armylist::Document presentB = presentDocument(QStringLiteral("B"), QDate(1999, 1, 2));
    // A two-digit year in its own short format (de_DE, en_US), a year first
    // (ja_JP), other digits (ar_EG), and digits outside the Basic Multilingual
    // Plane that Qt cannot read back (ccp_BD, ff_Adlm_GN: yyyy-MM-dd is written).
    static const QLocale locales[] = {
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::Japanese, QLocale::Japan),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::Chakma, QLocale::Bangladesh),
        QLocale(QLocale::Fulah, QLocale::AdlamScript, QLocale::Guinea)};

    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QLocale &locale : locales) {
        files::ReadContext context;
        context.path = QStringLiteral("/fuzz/army.gvr");
        context.today = QDate(2024, 6, 1);
        context.locale = locale;
        check(bytes, presentA, presentB, context);
    }
    return 0;
}
