#include "armylist/datetext.h"

#include "armylist/armylist.h"

#include <QRegularExpression>

namespace army {

namespace {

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
    // the day of reading, so it is tried on two days a century apart.
    const QDate centuryAway(date.year() < 5000 ? date.year() + 100 : date.year() - 100, 1, 1);
    if (parseDateText(text, date, locale) == date && parseDateText(text, centuryAway, locale) == date)
        return text;
    return date.toString(Qt::ISODate);
}

std::optional<QDate> parseDateText(const QString &text, QDate today, const QLocale &locale)
{
    // First, so that a date written in this form reads back the same under any
    // locale, whatever the locale's own format would make of it.
    if (const std::optional<QDate> date = parseIsoDate(text))
        return date;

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

QString notADateMessage(const QString &text)
{
    return QStringLiteral("'%1' is not a valid date").arg(quotedExcerpt(text));
}

} // namespace army
