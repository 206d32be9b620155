#pragma once
// The army's date as text: the default locale's short date format, but always
// with a four-digit year, so that a date read back never lands a century off.

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

namespace armylist {

QString shortDateFormat(const QLocale &locale = QLocale());
// The date as the window and the printed sheet show it.
QString dateText(QDate date, const QLocale &locale = QLocale());

// The date as an army-list file stores it: dateText when that reads back to the
// same date in the same locale, otherwise yyyy-MM-dd. Some locales write digits
// that Qt's date parsing cannot read back (those outside the Basic Multilingual
// Plane, for one); their files would otherwise never open again.
QString writtenDateText(QDate date, const QLocale &locale = QLocale());

// Reads a date text the way a person would, the first of these that gives a
// date:
//  1. the locale's short form, with a four-digit year or with the locale's own
//     two-digit year, which is put in the century that brings it within 50
//     years of today;
//  2. yyyy-MM-dd in ASCII digits;
//  3. the C locale's forms ("9 Mar 2024"), as a system without a locale set
//     writes them;
//  4. the forms with month names of every locale Qt knows (long forms, also
//     without the day of the week, with long or short month names), each read
//     with its own locale's names;
//  5. the forms of digits of every locale (short forms, and the long forms
//     without month names), each with a four-digit year.
// In 4 and 5 a reading counts only when every form that reads the text gives
// the same date: "17.12.2026" is read anywhere, "05/06/2026" only where the
// locale's own form already read it. A list written under one locale thus
// opens under another.
std::optional<QDate> parseDateText(const QString &text, QDate today = QDate::currentDate(),
                                   const QLocale &locale = QLocale());

// Whether some locale's short form with a four-digit year (the C locale's
// included), or yyyy-MM-dd, reads the text as this date: whether the text can
// be a file's date line written for that date.
bool someShortFormReads(const QString &text, QDate date);

// For a text of digits and signs only (no letters), every date the forms of
// digits of every locale read it as, each once, earliest first: two or more
// mean that day and month may be swapped. Empty for any other text.
QList<QDate> numericReadings(const QString &text);

// The text is quoted as armylist::quotedExcerpt gives it.
QString notADateMessage(const QString &text);

} // namespace armylist
