#pragma once
// The recovery copy of the list being built: written aside after every change,
// so that a crash, a kill or a power cut costs nothing, and offered back at the
// next start. Each running program keeps its own copy, held with a lock file;
// a copy whose lock is stale was left by a program that died.
//
// A copy is an army-list file of version "41" (so a user can also open it
// by hand) whose extra lines after "END" add a FILE line: the path of the
// list's own file, if it had one.
//
// The folder is the user's alone (mode 0700); a copy is written beside its
// name and renamed over it, so a link at that name is replaced, not written
// through; only regular files of the user's own are offered back.

#include "armylist/armylist.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class QLockFile;

namespace files {

class RecoveryStore
{
public:
    RecoveryStore();
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore &) = delete;
    RecoveryStore &operator=(const RecoveryStore &) = delete;

    // $XDG_STATE_HOME/gorvane, by default ~/.local/state/gorvane.
    static QString folder();

    // Takes a name and its lock for this program; false when the folder
    // cannot be made or locked (then nothing is ever written).
    bool start();
    bool started() const;
    // The copy of `document`, whole or not at all; never a message.
    bool write(const armylist::Document &document, const QString &listPath);
    // The copy goes (the list was saved or is as saved); the lock stays.
    void removeCopy();
    // A clean end: the copy and the lock go.
    void finish();
    QString copyPath() const { return copyPath_; }

    // Copies left by programs that died, newest first. Their stale locks are
    // taken away, so each is offered once per start; so are the locks and the
    // half-written copies such programs left without a copy.
    static QList<QString> orphans();

    struct Recovered {
        armylist::Document document;
        QString listPath;  // empty unless the FILE line names a regular file of the user's own
        QString error;  // why the copy cannot be used; empty when it can
    };
    // Reads a copy over `fresh` (the list of a new window).
    static Recovered read(const QString &path, const armylist::Document &fresh);
    // Moves an unusable copy aside (never deletes it); the new path.
    static QString moveAside(const QString &path);

private:
    QString copyPath_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace files
