/*
 * Links the code that knows the formats, which works on bytes, with the code that reads and writes
 * files. Bytes are built in full before writeWholeFile gets them, and a failure comes back as text
 * in the outcome for the caller to show.
 */
#include "files/listservice.h"

#include "files/htmlexport.h"
#include "files/readfile.h"
#include "files/samefile.h"
#include "files/savefile.h"
#include "files/skvexport.h"

#include <QCoreApplication>

namespace files {

OpenOutcome openList(const QString &path, const armylist::Document &current, const ReadContext &context)
{
    OpenOutcome outcome;
    const FileBytes file = readListFile(path);
    if (!file.error.isEmpty()) {
        outcome.error = file.error;
        return outcome;
    }
    ReadContext withPath = context;
    withPath.path = path;
    // An empty outcome.error only means that bytes were obtained; a refused or short file is
    // reported in outcome.read.
    outcome.read = readArmyList(file.bytes, current, withPath);
    return outcome;
}

Outcome saveList(const QString &path, const armylist::Document &document)
{
    const WriteResult written = writeWholeFile(path, writeArmyList(document));
    if (!written.ok())
        return {false, writeFailureMessage(path, written), {}};
    return {};
}

Outcome writeExport(const QString &path, const QByteArray &bytes, const QString &listPath)
{
    // Checked before anything is written, since the export would otherwise replace the list
    // itself.
    if (isSameFile(path, listPath))
        return {false, sameFileMessage(path, listPath), {}};
    const WriteResult written = writeWholeFile(path, bytes);
    if (written.ok())
        return {};
    // The fixed message names no cause, so the system's error travels separately in reason.
    if (written.status == WriteResult::OpenFailed)
        return {false, fileAccessErrorMessage(), written.error};
    return {false, writeFailureMessage(path, written), {}};
}

QByteArray exportBytes(ExportKind kind, const armylist::Rows &rows, const QString &totalCaption)
{
    return kind == ExportKind::Html ? htmlExport(rows, totalCaption) : skvExport(rows, totalCaption);
}

QString fileAccessErrorMessage()
{
    return QCoreApplication::translate("files", "File access error! File could be in use or something...");
}

} // namespace files
