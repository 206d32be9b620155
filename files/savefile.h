#pragma once
// Writing a whole file at once through QSaveFile: the bytes go to a temporary
// file that replaces the target only when everything was written, so a failed
// write never destroys the file that was there.

#include <QByteArray>
#include <QString>

namespace files {

struct WriteResult {
    enum Status { Written, OpenFailed, WriteFailed };
    Status status = Written;
    QString error;  // the platform's description when not written

    bool ok() const { return status == Written; }
};

WriteResult writeWholeFile(const QString &path, const QByteArray &bytes);

} // namespace files
