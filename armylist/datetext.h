#pragma once
// The army's date as text: the default locale's short date format, but always
// with a four-digit year, so that a date read back never lands a century off.

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

namespace army {

QString shortDateFormat(const QLocale &locale = QLocale());
// The date as the window and the printed sheet show it.
QString dateText(QDate date, const QLocale &locale = QLocale());

// The date as an army-list file stores it: dateText when that reads back to the
// same date in the same locale, otherwise yyyy-MM-dd. Some locales write digits
// that Qt's date parsing cannot read back (those outside the Basic Multilingual
// Plane, for one); their files would otherwise never open again.
QString writtenDateText(QDate date, const QLocale &locale = QLocale());

// Reads a date text: yyyy-MM-dd in ASCII digits whatever the locale, then the
// locale's short form with a four-digit year, or with the locale's own
// two-digit year, which is put in the century that brings it within 50 years
// of today.
std::optional<QDate> parseDateText(const QString &text, QDate today = QDate::currentDate(),
                                   const QLocale &locale = QLocale());

// The text is quoted as army::quotedExcerpt gives it.
QString notADateMessage(const QString &text);

} // namespace army
