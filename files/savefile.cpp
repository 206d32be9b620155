#include "files/savefile.h"

#include <QSaveFile>

namespace files {

WriteResult writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {WriteResult::OpenFailed, file.errorString()};
    // The bytes may sit in the file's buffer; commit() in Qt 6.4 does not notice a
    // failed flush of it (a full disk) and would put an empty file in place of the
    // earlier one. Flushing here first lets the failure be seen.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {WriteResult::WriteFailed, error};
    }
    if (!file.commit())
        return {WriteResult::WriteFailed, file.errorString()};
    return {};
}

} // namespace files
