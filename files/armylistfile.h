#pragma once
// The army-list file (".gvr"): a text file with one value per line.
//
//   line 1  "GVR"          line 4  army name      line 7 ...  the cells, row by row,
//   line 2  "Orks"         line 5  author                     columns 1..N of rows 1..40
//   line 3  "40" or "41"   line 6  date text      last line   "END"
//
// Version "41" has N = 13 (527 lines), version "40" has N = 12 (487 lines, no
// category column). Only "41" is written.
//
// Both directions are pure: a document in, the bytes out; the bytes and the
// window's present document in, the document the window should show and the
// message to show out. Getting the bytes of a path is files/readfile's part;
// the window only adds the dialogs.

#include "armylist/armylist.h"
#include "files/listextras.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QLocale>
#include <QString>

namespace files {

inline constexpr int kWrittenLineCount = 6 + armylist::kRows * armylist::kColumns + 1;  // 527

// The bytes of a version "41" file: UTF-8, CR LF after every line, the date as
// armylist::writtenDateText. A line break inside a value would shift every later
// line, so each CR or LF in a value is written as a blank.
// After "END" come the document's own extra lines (files/listextras.h).
QByteArray writeArmyList(const armylist::Document &document, const QLocale &locale = QLocale());
// The same with the extra lines given, for a writer that adds its own (the
// recovery copy's FILE line).
QByteArray writeArmyList(const armylist::Document &document, const ExtraLines &extras,
                         const QLocale &locale = QLocale());
// The extra lines a document carries of itself.
ExtraLines extraLinesOf(const armylist::Document &document);

struct ReadContext {
    QString path;                         // as the dialog returned it; only shown in messages
    QDate today = QDate::currentDate();   // for two-digit years
    QLocale locale = QLocale();
    // The dates the window can hold; a date outside counts as unreadable
    // (the defaults are those of QDateEdit).
    QDate earliest = QDate(1752, 9, 14);
    QDate latest = QDate(9999, 12, 31);
};

struct ReadResult {
    // The present document with everything that was read put in; the rest as it was.
    armylist::Document document;
    QString message;  // to show once reading is done; empty when there is nothing to say
    // The date line was there but gave no date the window can hold: the rest of
    // the list was taken over and the date kept as it was, so the list shown is
    // not the file's and counts as changed.
    bool dateUnread = false;
    // Not a list of this program's (identifier, army or version): nothing was taken over.
    bool refused = false;
    // The file ended before its last line: the rows after it kept what they held.
    bool cutShort = false;
    // Gorvane's own lines after "END", as read; those the document holds
    // (limit, chart, and the recipes of the rows they build exactly) are
    // already put into it.
    ExtraLines extras;

    // Everything the file holds was taken over, date included: the list shown
    // is the file's.
    bool readWhole() const { return !refused && !cutShort && !dateUnread; }
};

// Reads a file of version "40" or "41". Each line is read as UTF-8 when it is
// valid UTF-8, otherwise as Windows-1252, so that one stray byte garbles no
// other line (a leading byte-order mark is dropped); lines end at CR LF, LF or
// CR and are taken whole, blanks included; whatever follows the lines the
// version uses is ignored. A short file gives what it has and then says so. A
// date line that cannot be read (armylist::parseDateText) does not refuse the
// list: everything else is read as usual, the date stays as it was, and the
// message says so (dateUnreadMessage, followed on a new line by
// unexpectedEndMessage when the file is also short).
// The DATE line after "END" gives the date whenever the date line reads as
// that date in some locale's short form (armylist::someShortFormReads), so a
// list keeps its day and month between locales. Without it, a date line of
// digits that other locales read as another date is read in the locale's own
// form, and the message names every reading (ambiguousDateMessage).
ReadResult readArmyList(const QByteArray &bytes, const armylist::Document &current,
                        const ReadContext &context = {});

// One line of a file: UTF-8 when the bytes are valid UTF-8, otherwise Windows-1252.
QString decodeLine(QByteArrayView bytes);
// Windows-1252 by the program's own table, for systems whose Qt has no such codec;
// the five bytes the code page leaves undefined become the C1 controls of the same value.
QString windows1252ByTable(QByteArrayView bytes);

// Messages of the reader. The ID is quoted as armylist::quotedExcerpt gives it.
QString notAGvrFileMessage();
QString notAnOrkFileMessage(const QString &path, const QString &id);
QString unknownVersionMessage(const QString &path);
QString unexpectedEndMessage();
// The date line is quoted as armylist::quotedExcerpt gives it.
QString dateUnreadMessage(const QString &dateLine);
// A date line that other locales read as other dates: every reading, earliest
// first, and the one taken, named in the locale's words.
QString ambiguousDateMessage(const QString &dateLine, const QList<QDate> &readings, QDate read,
                             const QLocale &locale = QLocale());

} // namespace files
