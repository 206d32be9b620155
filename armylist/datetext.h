#pragma once
// The army's date as text: the default locale's short date format, but always
// with a four-digit year, so that a date read back never lands a century off.

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

namespace army {

QString shortDateFormat(const QLocale &locale = QLocale());
QString dateText(QDate date, const QLocale &locale = QLocale());

// Reads a date text in the four-digit form, or in the locale's own short form;
// a two-digit year is put in the century that brings it within 50 years of today.
std::optional<QDate> parseDateText(const QString &text, QDate today = QDate::currentDate(),
                                   const QLocale &locale = QLocale());

QString notADateMessage(const QString &text);

} // namespace army
