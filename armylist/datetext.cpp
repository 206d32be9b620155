#include "armylist/datetext.h"

#include "armylist/armylist.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <vector>

namespace armylist {

namespace {

constexpr qsizetype kLongestDateText = 200;

// Replaces a two-digit year field ("yy" not part of a longer run of y) by "yyyy".
QString withFourDigitYear(const QString &format)
{
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    QString result = format;
    result.replace(twoDigitYear, QStringLiteral("yyyy"));
    return result;
}

bool hasTwoDigitYear(const QString &format)
{
    return withFourDigitYear(format) != format;
}

// yyyy-MM-dd in ASCII digits and nothing else; Qt's own ISO parsing also takes
// a time after the date.
std::optional<QDate> parseIsoDate(const QString &text)
{
    static const QRegularExpression iso(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    const QRegularExpressionMatch match = iso.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// The locale's short form: with the locale's own two-digit year, put in the
// century that brings it within 50 years of today, or with a four-digit year.
std::optional<QDate> parseShortForm(const QString &text, QDate today, const QLocale &locale)
{
    const QString localeFormat = locale.dateFormat(QLocale::ShortFormat);
    if (hasTwoDigitYear(localeFormat)) {
        // Only exactly two digits match "yy", so this does not catch four-digit years.
        QDate date = locale.toDate(text, localeFormat);
        if (date.isValid()) {
            const int yy = date.year() % 100;
            int year = today.year() - today.year() % 100 + yy;
            if (year > today.year() + 50)
                year -= 100;
            else if (year < today.year() - 50)
                year += 100;
            date = QDate(year, date.month(), date.day());
            if (date.isValid())  // 29 February moves only to another leap year
                return date;
        }
    }
    const QDate date = locale.toDate(text, shortDateFormat(locale));
    if (date.isValid())
        return date;
    return std::nullopt;
}

// A date format cut into its fields (runs of d, M or y) and the literal text
// between them, quotes kept as they are in the format.
struct Section {
    QString raw;
    QChar letter;   // d, M or y; null for literal text
    int count = 0;  // the length of a field's run
};

QList<Section> sections(const QString &format)
{
    QList<Section> result;
    auto appendLiteral = [&result](QStringView raw) {
        if (!result.isEmpty() && result.last().letter.isNull())
            result.last().raw += raw;
        else
            result.append({raw.toString(), QChar(), 0});
    };
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar ch = format.at(i);
        qsizetype end = i + 1;
        if (ch == u'\'') {
            // A quoted literal runs to the next lone quote; '' inside it is a quote.
            while (end < format.size()) {
                if (format.at(end) == u'\'') {
                    if (end + 1 < format.size() && format.at(end + 1) == u'\'') {
                        end += 2;
                        continue;
                    }
                    ++end;
                    break;
                }
                ++end;
            }
            appendLiteral(QStringView(format).sliced(i, end - i));
        } else if (ch == u'd' || ch == u'M' || ch == u'y') {
            while (end < format.size() && format.at(end) == ch)
                ++end;
            result.append({format.sliced(i, end - i), ch, int(end - i)});
        } else {
            appendLiteral(QStringView(format).sliced(i, 1));
        }
        i = end;
    }
    return result;
}

QString joined(const QList<Section> &parts)
{
    QString format;
    for (const Section &part : parts)
        format += part.raw;
    return format;
}

bool isWeekday(const Section &s)
{
    return s.letter == u'd' && s.count >= 3;
}

bool isMonthName(const Section &s)
{
    return s.letter == u'M' && s.count >= 3;
}

bool isSeparator(QChar ch)
{
    return ch.isSpace() || ch == u',' || ch == u'\x060C' /* Arabic comma */ || ch == u'\x3001';
}

// The format without its day of the week and the separator that joins it to
// the date ("dddd, d. MMMM yyyy" gives "d. MMMM yyyy"); literal words that
// belong to the date stay.
QString withoutWeekday(QList<Section> parts)
{
    const auto weekday = std::find_if(parts.begin(), parts.end(), isWeekday);
    if (weekday == parts.end())
        return joined(parts);
    const qsizetype w = weekday - parts.begin();
    const bool leading = w == 0;
    const qsizetype lit = leading ? w + 1 : w - 1;
    if (lit >= 0 && lit < parts.size() && parts.at(lit).letter.isNull()) {
        QString &raw = parts[lit].raw;
        if (std::none_of(raw.cbegin(), raw.cend(), [](QChar c) { return c.isLetter(); })) {
            raw.clear();
        } else if (leading) {
            while (!raw.isEmpty() && isSeparator(raw.front()))
                raw.remove(0, 1);
        } else {
            while (!raw.isEmpty() && isSeparator(raw.back()))
                raw.chop(1);
        }
    }
    parts.removeAt(w);
    return joined(parts);
}

// The same format with the other length of month name (MMMM for MMM and back).
QString withOtherMonthName(QList<Section> parts)
{
    for (Section &part : parts)
        if (isMonthName(part))
            part.raw = part.count == 3 ? QStringLiteral("MMMM") : QStringLiteral("MMM");
    return joined(parts);
}

// The text a literal section stands for: quotes taken away, '' read as one quote.
QString literalText(const QString &raw)
{
    QString text;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw.at(i) != u'\'') {
            text += raw.at(i);
        } else if (i + 1 < raw.size() && raw.at(i + 1) == u'\'') {
            text += u'\'';
            ++i;
        }
    }
    return text;
}

// What is left of a date text without its digits, in lower case: a form of
// digits can only read a text whose rest is its own literal text.
QString skeleton(QStringView text)
{
    QString rest;
    for (const QChar ch : text)
        if (!ch.isDigit())
            rest += ch;
    return rest.toLower();
}

// The skeletons a form of digits can read: one, or one for each day of the
// week when it names the day.
QStringList skeletons(const QList<Section> &parts, const QLocale &locale)
{
    QStringList result{QString()};
    for (const Section &part : parts) {
        if (part.letter.isNull()) {
            for (QString &s : result)
                s += literalText(part.raw);
        } else if (isWeekday(part)) {
            const auto type = part.count == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
            QStringList withDays;
            for (const QString &s : std::as_const(result))
                for (int day = 1; day <= 7; ++day)
                    withDays << s + locale.dayName(day, type);
            result = withDays;
        }
    }
    for (QString &s : result)
        s = skeleton(s);
    result.removeDuplicates();
    return result;
}

// One way of writing a date that some locale uses, read with that locale's
// digits and names.
struct Form {
    QLocale locale;
    QString format;
};

struct OtherForms {
    // Forms with month names, and for each month name (lower case, as Qt
    // compares them) the forms that use it: a text is tried only in the forms
    // whose names it contains, so that reading stays fast.
    std::vector<Form> named;
    QHash<QString, std::vector<int>> formsOfName;
    QHash<QChar, QStringList> namesByFirstLetter;
    // Forms of digits and literal text only (and perhaps the day of the
    // week), found by the skeleton of the text.
    std::vector<Form> numeric;
    QHash<QString, std::vector<int>> numericOfSkeleton;
    // Every locale's short form with a four-digit year, as a file's date line
    // is written; those of digits also found by their skeleton.
    std::vector<Form> shortNamed;
    std::vector<Form> shortNumeric;
    QHash<QString, std::vector<int>> shortNumericOfSkeleton;
};

// What tells two locales' readings of a form apart: its digits, and the names it uses.
QString formKey(const QString &format, const QList<Section> &parts, const QLocale &locale)
{
    QString key = format + u'\x1f' + locale.zeroDigit();
    const auto month = std::find_if(parts.cbegin(), parts.cend(), isMonthName);
    if (month != parts.cend()) {
        const auto type = month->count == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
        for (int m = 1; m <= 12; ++m)
            key += u'\x1e' + locale.monthName(m, type).toLower();
    }
    const auto weekday = std::find_if(parts.cbegin(), parts.cend(), isWeekday);
    if (weekday != parts.cend()) {
        const auto type = weekday->count == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
        for (int d = 1; d <= 7; ++d)
            key += u'\x1f' + locale.dayName(d, type);
    }
    return key;
}

// The forms a locale writes dates in, each with a four-digit year: its short
// and long forms, also without the day of the week, with long or short month names.
QStringList formsOf(const QLocale &locale)
{
    QStringList formats;
    for (const QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QString format = withFourDigitYear(locale.dateFormat(type));
        const QList<Section> parts = sections(format);
        const QString bare = withoutWeekday(parts);
        formats << format << bare;
        if (std::any_of(parts.cbegin(), parts.cend(), isMonthName))
            formats << withOtherMonthName(parts) << withOtherMonthName(sections(bare));
    }
    formats.removeDuplicates();
    return formats;
}

OtherForms buildOtherForms()
{
    OtherForms forms;
    QSet<QString> seen;
    QSet<QString> seenShort;
    // The C locale is no territory's, but it is what a system without a locale
    // set (a container, a minimal install) writes dates in.
    QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    locales.prepend(QLocale::c());
    for (const QLocale &locale : locales) {
        const QString shortFormat = withFourDigitYear(locale.dateFormat(QLocale::ShortFormat));
        const QList<Section> shortParts = sections(shortFormat);
        if (const QString key = formKey(shortFormat, shortParts, locale); !seenShort.contains(key)) {
            seenShort.insert(key);
            if (std::any_of(shortParts.cbegin(), shortParts.cend(), isMonthName)) {
                forms.shortNamed.push_back({locale, shortFormat});
            } else {
                const int index = int(forms.shortNumeric.size());
                forms.shortNumeric.push_back({locale, shortFormat});
                for (const QString &rest : skeletons(shortParts, locale))
                    forms.shortNumericOfSkeleton[rest].push_back(index);
            }
        }

        for (const QString &format : formsOf(locale)) {
            const QList<Section> parts = sections(format);
            const QString key = formKey(format, parts, locale);
            if (seen.contains(key))
                continue;
            seen.insert(key);

            const auto month = std::find_if(parts.cbegin(), parts.cend(), isMonthName);
            if (month == parts.cend()) {
                const int index = int(forms.numeric.size());
                forms.numeric.push_back({locale, format});
                for (const QString &rest : skeletons(parts, locale))
                    forms.numericOfSkeleton[rest].push_back(index);
                continue;
            }
            const int index = int(forms.named.size());
            forms.named.push_back({locale, format});
            const auto type = month->count == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
            QStringList names;
            for (int m = 1; m <= 12; ++m)
                names << locale.monthName(m, type).toLower();
            names.removeDuplicates();
            for (const QString &name : std::as_const(names)) {
                if (name.isEmpty())
                    continue;
                std::vector<int> &users = forms.formsOfName[name];
                if (users.empty())
                    forms.namesByFirstLetter[name.front()].append(name);
                users.push_back(index);
            }
        }
    }
    return forms;
}

const OtherForms &otherForms()
{
    static const OtherForms forms = buildOtherForms();
    return forms;
}

// The one date that every form reading the text gives, or nothing when none
// reads it or two read it differently.
template <typename Indices>
std::optional<QDate> agreedDate(const QString &text, const std::vector<Form> &forms, const Indices &indices)
{
    std::optional<QDate> agreed;
    for (const int i : indices) {
        const Form &form = forms[i];
        const QDate date = form.locale.toDate(text, form.format);
        if (!date.isValid())
            continue;
        if (agreed && *agreed != date)
            return std::nullopt;
        agreed = date;
    }
    return agreed;
}

std::optional<QDate> parseWithMonthNames(const QString &text)
{
    const OtherForms &forms = otherForms();
    const QString lower = text.toLower();
    std::vector<int> candidates;
    for (qsizetype i = 0; i < lower.size(); ++i) {
        const auto names = forms.namesByFirstLetter.constFind(lower.at(i));
        if (names == forms.namesByFirstLetter.cend())
            continue;
        const QStringView rest = QStringView(lower).sliced(i);
        for (const QString &name : *names)
            if (rest.startsWith(name)) {
                const std::vector<int> &users = forms.formsOfName.find(name).value();
                candidates.insert(candidates.end(), users.cbegin(), users.cend());
            }
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    return agreedDate(text, forms.named, candidates);
}

// The C locale's forms, read before those of every locale: where its month
// names mean another month somewhere ("Mar" is May in Teso), a list written
// on a system without a locale set would otherwise never open elsewhere.
std::optional<QDate> parseCForms(const QString &text)
{
    static const QStringList forms = formsOf(QLocale::c());
    for (const QString &format : forms) {
        const QDate date = QLocale::c().toDate(text, format);
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

std::optional<QDate> parseNumeric(const QString &text)
{
    const OtherForms &forms = otherForms();
    const auto candidates = forms.numericOfSkeleton.constFind(skeleton(text));
    if (candidates == forms.numericOfSkeleton.cend())
        return std::nullopt;
    return agreedDate(text, forms.numeric, *candidates);
}

} // namespace

QString shortDateFormat(const QLocale &locale)
{
    return withFourDigitYear(locale.dateFormat(QLocale::ShortFormat));
}

QString dateText(QDate date, const QLocale &locale)
{
    return locale.toString(date, shortDateFormat(locale));
}

QString writtenDateText(QDate date, const QLocale &locale)
{
    const QString text = dateText(date, locale);
    // It must read back on any day: a year read as two digits would move with
    // the day of reading, so it is tried on two days a century apart. Only the
    // locale's own form counts here: what other locales make of the text
    // depends on which of them agree.
    const QDate centuryAway(date.year() < 5000 ? date.year() + 100 : date.year() - 100, 1, 1);
    if (parseShortForm(text, date, locale) == date && parseShortForm(text, centuryAway, locale) == date)
        return text;
    return date.toString(Qt::ISODate);
}

std::optional<QDate> parseDateText(const QString &text, QDate today, const QLocale &locale)
{
    if (const std::optional<QDate> date = parseShortForm(text, today, locale))
        return date;
    if (const std::optional<QDate> date = parseIsoDate(text))
        return date;
    // No locale writes a date of more than some 70 characters; a longer line
    // is not searched for month names at every place.
    if (text.size() > kLongestDateText)
        return std::nullopt;
    if (const std::optional<QDate> date = parseCForms(text))
        return date;
    if (const std::optional<QDate> date = parseWithMonthNames(text))
        return date;
    return parseNumeric(text);
}

bool someShortFormReads(const QString &text, QDate date)
{
    if (!date.isValid() || text.size() > kLongestDateText)
        return false;
    if (parseIsoDate(text) == date)
        return true;
    const OtherForms &forms = otherForms();
    auto reads = [&text, date](const Form &form) { return form.locale.toDate(text, form.format) == date; };
    if (const auto numeric = forms.shortNumericOfSkeleton.constFind(skeleton(text));
        numeric != forms.shortNumericOfSkeleton.cend()) {
        for (const int i : *numeric)
            if (reads(forms.shortNumeric[i]))
                return true;
    }
    return std::any_of(forms.shortNamed.cbegin(), forms.shortNamed.cend(), reads);
}

QList<QDate> numericReadings(const QString &text)
{
    QList<QDate> dates;
    const bool numeric = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); })
                         && std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
    if (!numeric || text.size() > kLongestDateText)
        return dates;
    const OtherForms &forms = otherForms();
    const auto candidates = forms.numericOfSkeleton.constFind(skeleton(text));
    if (candidates == forms.numericOfSkeleton.cend())
        return dates;
    for (const int i : *candidates) {
        const Form &form = forms.numeric[i];
        const QDate date = form.locale.toDate(text, form.format);
        if (date.isValid() && !dates.contains(date))
            dates.append(date);
    }
    std::sort(dates.begin(), dates.end());
    return dates;
}

QString notADateMessage(const QString &text)
{
    return QStringLiteral("'%1' is not a valid date").arg(quotedExcerpt(text));
}

} // namespace armylist
