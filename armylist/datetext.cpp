#include "armylist/datetext.h"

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

} // namespace

QString shortDateFormat(const QLocale &locale)
{
    return withFourDigitYear(locale.dateFormat(QLocale::ShortFormat));
}

QString dateText(QDate date, const QLocale &locale)
{
    return locale.toString(date, shortDateFormat(locale));
}

std::optional<QDate> parseDateText(const QString &text, QDate today, const QLocale &locale)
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

QString notADateMessage(const QString &text)
{
    return QStringLiteral("'%1' is not a valid date").arg(text);
}

} // namespace army
