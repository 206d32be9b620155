#include "files/savefile.h"

#include "files/iomessages.h"
#include "files/readfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace files {

namespace {

// Qt's text for a failed write, or the system's when Qt has none. When the
// system writes only a part of the bytes (a disk that runs full half-way), Qt
// takes the short count for the whole story and the error of the write that
// follows reaches only errno: Qt's text is then empty, shown as "Unknown error".
QString failureReason(const QSaveFile &file, int error)
{
    const QString qtText = file.errorString();
    const bool saysNothing = qtText.isEmpty() || qtText == QLatin1String("Unknown error")
                             || qtText == QCoreApplication::translate("QIODevice", "Unknown error");
    if (saysNothing && error != 0)
        return qt_error_string(error);
    return qtText;
}

} // namespace

WriteResult writeWholeFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile follows a link and renames its temporary file over whatever the
    // link points to: over a pipe or a device node, too (a link to /dev/null
    // would replace the system's /dev/null). Only a regular file is replaced.
    const QFileInfo target(path);  // follows links
    if (target.exists() && !target.isFile())
        return {WriteResult::NotRegular, notARegularFileReason(), {}};

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // An earlier file that may be written: then only the temporary file,
        // made beside the file the path leads to, can have failed.
        if (target.exists() && target.isWritable()) {
            const QString folder = QFileInfo(target.canonicalFilePath()).absolutePath();
            return {WriteResult::FolderRefused, file.errorString(), QDir::toNativeSeparators(folder)};
        }
        return {WriteResult::OpenFailed, file.errorString(), {}};
    }
    // The bytes may sit in the file's buffer; commit() in Qt 6.4 does not notice a
    // failed flush of it (a full disk) and would put an empty file in place of the
    // earlier one. Flushing here first lets the failure be seen. errno is taken
    // right after each call, before anything else can change it.
    errno = 0;
    bool written = file.write(bytes) == bytes.size();
    int error = errno;
    if (written) {
        errno = 0;
        written = file.flush();
        error = errno;
    }
    if (!written) {
        const QString reason = failureReason(file, error);
        file.cancelWriting();
        return {WriteResult::WriteFailed, reason, {}};
    }
    errno = 0;
    if (!file.commit()) {
        error = errno;
        return {WriteResult::WriteFailed, failureReason(file, error), {}};
    }
    return {};
}

QString writeFailureMessage(const QString &path, const WriteResult &result)
{
    switch (result.status) {
    case WriteResult::Written:
        break;
    case WriteResult::NotRegular:
    case WriteResult::OpenFailed:
        return cannotCreateMessage(path, result.error);
    case WriteResult::FolderRefused:
        return QStringLiteral("Cannot write file ") + path + QStringLiteral(": its folder ") + result.folder +
               QStringLiteral(" does not allow a temporary file (") + result.error +
               QStringLiteral("), so the file was left as it was");
    case WriteResult::WriteFailed:
        return cannotWriteMessage(path, result.error);
    }
    return {};
}

} // namespace files
