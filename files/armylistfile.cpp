#include "files/armylistfile.h"

#include "armylist/datetext.h"
#include "catalogue/recipe.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace files {

namespace {

const QString kFileId = QStringLiteral("GVR");
const QString kArmyId = QStringLiteral("Orks");
const QString kVersion40 = QStringLiteral("40");
const QString kVersion41 = QStringLiteral("41");
const QString kEnd = QStringLiteral("END");

constexpr char kLineEnd[] = "\r\n";

// Reads the bytes line by line, each line decoded on its own. At the end nothing
// is read and the last line read stays what it was: the reader's checks rely on that.
class LineReader
{
public:
    explicit LineReader(QByteArrayView bytes)
        : bytes_(bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes)
    {
    }

    bool read()
    {
        const qsizetype size = bytes_.size();
        if (pos_ >= size)
            return false;
        // CR and LF are the same bytes in UTF-8 and in Windows-1252, so lines can
        // be found before their encoding is known.
        const qsizetype start = pos_;
        while (pos_ < size && bytes_[pos_] != '\r' && bytes_[pos_] != '\n')
            ++pos_;
        last_ = decodeLine(bytes_.sliced(start, pos_ - start));
        if (pos_ < size)
            pos_ += (bytes_[pos_] == '\r' && pos_ + 1 < size && bytes_[pos_ + 1] == '\n') ? 2 : 1;
        return true;
    }

    const QString &last() const { return last_; }

private:
    QByteArrayView bytes_;
    qsizetype pos_ = 0;
    QString last_;
};

void appendLine(QByteArray &out, const QString &value)
{
    QString oneLine = value;
    oneLine.replace(u'\r', u' ');
    oneLine.replace(u'\n', u' ');
    out += oneLine.toUtf8();
    out += kLineEnd;
}

bool withinRange(QDate date, const ReadContext &context)
{
    return date >= context.earliest && date <= context.latest;
}

// The list's date from its date line and, when there is one, the DATE line
// after END. Line 6 is written in the writer's short form, which another
// locale may read with day and month swapped ("05/03/2024"); the DATE line
// says which was meant. It counts only while line 6 still reads as that date
// in some locale's short form: a line 6 changed by hand (or by another
// program, which keeps the lines after END as they were) wins over it.
void takeDate(ReadResult &result, const QString &line, const std::optional<QDate> &isoDate,
              const ReadContext &context)
{
    if (isoDate && withinRange(*isoDate, context) && armylist::someShortFormReads(line, *isoDate)) {
        result.document.date = *isoDate;
        return;
    }
    // A date the window cannot hold is no reason to refuse the army: the
    // list is taken over and the date the window had stays.
    const std::optional<QDate> date = armylist::parseDateText(line, context.today, context.locale);
    if (!date || !withinRange(*date, context)) {
        result.dateUnread = true;
        result.message = dateUnreadMessage(line);
        return;
    }
    result.document.date = *date;
    // Day and month may have been meant the other way round: the list opens
    // with this computer's reading, and says which others there are.
    QList<QDate> readings;
    for (const QDate &other : armylist::numericReadings(line))
        if (withinRange(other, context))
            readings << other;
    if (readings.size() > 1 || (readings.size() == 1 && readings.first() != *date)) {
        if (!readings.contains(*date))
            readings << *date;
        std::sort(readings.begin(), readings.end());
        result.message = ambiguousDateMessage(line, readings, *date, context.locale);
    }
}

} // namespace

ExtraLines extraLinesOf(const armylist::Document &document)
{
    ExtraLines extras;
    extras.date = document.date;
    extras.limit = document.pointsLimit;
    extras.chart = document.chart;
    for (int r = 1; r <= armylist::kRows; ++r)
        if (const QString &recipe = document.recipes[r - 1]; !recipe.isEmpty())
            extras.units.append({r, recipe});
    return extras;
}

QByteArray writeArmyList(const armylist::Document &document, const QLocale &locale)
{
    return writeArmyList(document, extraLinesOf(document), locale);
}

QByteArray writeArmyList(const armylist::Document &document, const ExtraLines &extras,
                         const QLocale &locale)
{
    QByteArray out;
    out.reserve(4096);
    appendLine(out, kFileId);
    appendLine(out, kArmyId);
    appendLine(out, kVersion41);
    appendLine(out, document.name);
    appendLine(out, document.author);
    appendLine(out, armylist::writtenDateText(document.date, locale));
    for (const armylist::Row &row : document.rows)
        for (const QString &cell : row)
            appendLine(out, cell);
    appendLine(out, kEnd);
    out += writeExtraLines(extras);
    return out;
}

QString windows1252ByTable(QByteArrayView bytes)
{
    // 0x80..0x9F; everything else is the same as Latin-1.
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(b);
    }
    return text;
}

QString decodeLine(QByteArrayView bytes)
{
    // Stateless, so that a sequence cut off at the end counts as an error; a
    // byte-order mark is a character like any other here.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;

    QStringDecoder cp1252("windows-1252", QStringConverter::Flag::Stateless |
                                              QStringConverter::Flag::ConvertInitialBom);
    if (cp1252.isValid()) {
        text = cp1252(bytes);
        if (!cp1252.hasError())
            return text;
    }
    return windows1252ByTable(bytes);
}

ReadResult readArmyList(const QByteArray &bytes, const armylist::Document &current,
                        const ReadContext &context)
{
    ReadResult result;
    result.document = current;
    LineReader in(bytes);

    in.read();
    if (in.last() != kFileId) {
        result.message = notAGvrFileMessage();
        result.refused = true;
        return result;
    }
    in.read();
    if (in.last() != kArmyId) {
        result.message = notAnOrkFileMessage(context.path, in.last());
        result.refused = true;
        return result;
    }
    in.read();
    int columns = 0;
    if (in.last() == kVersion40) {
        columns = armylist::kColumns - 1;
    } else if (in.last() == kVersion41) {
        columns = armylist::kColumns;
    } else {
        result.message = unknownVersionMessage(context.path);
        result.refused = true;
        return result;
    }

    if (in.read())
        result.document.name = in.last();
    if (in.read())
        result.document.author = in.last();
    // The date is taken once the DATE line after END is known.
    std::optional<QString> dateLine;
    if (in.read())
        dateLine = in.last();

    // The grid is not cleared first: a cell changes only when a line is read for it.
    bool more = true;
    for (int r = 1; r <= armylist::kRows && more; ++r) {
        for (int c = 1; c <= columns && more; ++c) {
            more = in.read();
            if (more) {
                armylist::cell(result.document.rows, c, r) = in.last();
                // What the row held is gone, and so is how it was built.
                result.document.recipes[r - 1].clear();
            }
        }
    }

    in.read();
    if (in.last() != kEnd) {
        result.cutShort = true;
        if (dateLine)
            takeDate(result, *dateLine, std::nullopt, context);
        if (!result.message.isEmpty())
            result.message += u'\n';
        result.message += unexpectedEndMessage();
        return result;
    }

    QStringList after;
    while (in.read())
        after << in.last();
    result.extras = readExtraLines(after);
    if (dateLine)
        takeDate(result, *dateLine, result.extras.date, context);
    result.document.pointsLimit = result.extras.limit;
    result.document.chart = result.extras.chart;
    // A row remembers how it was built only when its recipe, read whole,
    // builds exactly the cells the file gives it; any other UNIT line is
    // passed over without a word, as the reader of the block does. Version
    // "40" is the older program's, which kept no recipes.
    for (const UnitLine &unit : columns == armylist::kColumns ? result.extras.units : QList<UnitLine>{}) {
        const armylist::Row &row = result.document.rows[unit.row - 1];
        if (catalogue::recipeBuildsRow(unit.recipe, row))
            result.document.recipes[unit.row - 1] = unit.recipe;
    }
    return result;
}

QString notAGvrFileMessage()
{
    return QStringLiteral("Not a GVR-file");
}

QString notAnOrkFileMessage(const QString &path, const QString &id)
{
    return QStringLiteral("The file ") + path + QStringLiteral(" is not an Ork-file. It has an ID of ") +
           armylist::quotedExcerpt(id);
}

QString unknownVersionMessage(const QString &path)
{
    return QStringLiteral("The file ") + path +
           QStringLiteral(" was generated with a version not known to this version.");
}

QString unexpectedEndMessage()
{
    return QStringLiteral("Unexpected end of file.");
}

QString ambiguousDateMessage(const QString &dateLine, const QList<QDate> &readings, QDate read,
                             const QLocale &locale)
{
    const QString format = QStringLiteral("d MMMM yyyy");
    QStringList named;
    for (const QDate &date : readings)
        named << locale.toString(date, format);
    const QString last = named.isEmpty() ? QString() : named.takeLast();
    const QString all = named.isEmpty()
                            ? last
                            : QCoreApplication::translate("files", "%1 or %2").arg(named.join(QStringLiteral(", ")), last);
    return QCoreApplication::translate("files", "The date '%1' can be read as %2; it was read as %3.")
        .arg(armylist::quotedExcerpt(dateLine), all, locale.toString(read, format));
}

QString dateUnreadMessage(const QString &dateLine)
{
    return QCoreApplication::translate("files", "%1. The list was opened; its date was left as it was.")
        .arg(armylist::notADateMessage(dateLine));
}

} // namespace files
