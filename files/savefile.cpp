#include "files/savefile.h"

#include <QSaveFile>

namespace files {

WriteResult writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {WriteResult::OpenFailed, file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {WriteResult::WriteFailed, error};
    }
    if (!file.commit())
        return {WriteResult::WriteFailed, file.errorString()};
    return {};
}

} // namespace files
