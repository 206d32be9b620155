#pragma once
// The list's files, for the window and the command line alike: opening a path
// into a list, saving it, and writing an export, each giving what happened and
// the message to show, in one wording for both.

#include "armylist/armylist.h"
#include "files/armylistfile.h"

#include <QByteArray>
#include <QString>

namespace files {

// What an operation came to: done, or not, with the message to show.
struct Outcome {
    bool ok = true;
    QString message;
    // The system's own words, where the message is a fixed text without them.
    QString reason;
};

struct OpenOutcome {
    // The file could not be read at all (missing, not a regular file, too
    // large, unreadable): nothing else applies.
    QString error;
    // What was read, merged into the list it was opened over.
    ReadResult read;
};

// Reads `path` into `current` as "Open..." does.
OpenOutcome openList(const QString &path, const armylist::Document &current, const ReadContext &context);

// Writes the list as a version "41" file, whole or not at all.
Outcome saveList(const QString &path, const armylist::Document &document);

// Writes an export (or another file made from the list), whole or not at all,
// and never over `listPath`, the list's own file, by whatever name.
// A file that cannot be created gets the exports' own fixed message.
Outcome writeExport(const QString &path, const QByteArray &bytes, const QString &listPath);

enum class ExportKind { Html, Skv };
QByteArray exportBytes(ExportKind kind, const armylist::Rows &rows, const QString &totalCaption);

QString fileAccessErrorMessage();

} // namespace files
