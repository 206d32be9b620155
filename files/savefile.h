#pragma once
// Writing a whole file at once through QSaveFile: the bytes go to a temporary
// file that replaces the target only when everything was written, so a failed
// write never destroys the file that was there. A link to a regular file stays
// a link: the file it points to is the one replaced.

#include <QByteArray>
#include <QString>

namespace files {

struct WriteResult {
    enum Status {
        Written,
        NotRegular,     // the target exists and is no regular file (a folder, a pipe, a device)
        FolderRefused,  // the earlier file stays: its folder takes no temporary file
        OpenFailed,     // the file cannot be created or replaced
        WriteFailed,    // writing or replacing failed part-way; an earlier file stays
    };
    Status status = Written;
    QString error;   // the platform's description when not written
    QString folder;  // for FolderRefused: where the temporary file was to be

    bool ok() const { return status == Written; }
};

WriteResult writeWholeFile(const QString &path, const QByteArray &bytes);

// What saving says when it fails; the exports say the same except that a file
// they cannot create gets their own fixed text.
QString writeFailureMessage(const QString &path, const WriteResult &result);

} // namespace files
