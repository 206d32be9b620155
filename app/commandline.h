#pragma once
// The command line.
//
//   gorvane [FILE.gvr]                     the window, with that list opened as "Open..." opens it
//   gorvane --export-html OUT FILE.gvr     the list's HTML page, written as the menu writes it
//   gorvane --export-skv OUT FILE.gvr      the semicolon-separated file, likewise
//   gorvane --print-pdf OUT FILE.gvr       the army sheet as a PDF, as "Print Army..." fills it
//   gorvane --check [--limit N] FILE.gvr... one line per list: points, slots and the verdict
//   gorvane --help | --version
//
// A conversion shows no window and needs no display: main() picks the offscreen
// platform before it makes the application object, so the arguments are read
// without one.

#include "armylist/armylist.h"

#include <QString>
#include <QStringList>

#include <vector>

class QTextStream;

namespace app::cli {

enum class Action { Window, ExportHtml, ExportSkv, PrintPdf, Check, Help, Version, Error };

struct Request {
    Action action = Action::Window;
    QString input;   // the army-list file; for the window it may be empty
    QStringList inputs;  // for Action::Check: every list to check, in order
    int limit = -1;      // for Action::Check: the limit for every list (0: none); -1: each list's own
    QString output;  // where a conversion writes
    QString error;   // for Action::Error: what is wrong with the arguments
};

// The arguments as the program received them, the program's own name first.
QStringList arguments(int argc, char *argv[]);

// Reads the arguments; needs no application object.
Request parseArguments(const QStringList &arguments);

bool isConversion(Action action);

// Makes the application object use the offscreen platform, whatever the
// environment or a -platform argument says, and keeps the platform's notes
// about the session (a missing runtime folder) off the error stream; call it
// before the application object exists. `argc` and `argv` lose any -platform
// option; `storage` keeps the remaining pointers alive.
void useOffscreenPlatform(int &argc, char **&argv, std::vector<char *> &storage);

// Without XDG_RUNTIME_DIR Qt makes a runtime folder of its own in the
// temporary folder ($TMPDIR/runtime-<user>) and leaves it there. A conversion
// gets a private one instead, made before the application object and removed
// with everything in it when this goes; with XDG_RUNTIME_DIR set it does nothing.
class PrivateRuntimeFolder
{
public:
    PrivateRuntimeFolder();
    ~PrivateRuntimeFolder();
    PrivateRuntimeFolder(const PrivateRuntimeFolder &) = delete;
    PrivateRuntimeFolder &operator=(const PrivateRuntimeFolder &) = delete;

private:
    QString path_;
};

// Whether the window has a display to go on: the platform asked for (by
// -platform or QT_QPA_PLATFORM) or the session's X11 or Wayland display.
// Without one, Qt would abort while making the application object.
bool hasDisplay(const QStringList &arguments);
// The one line said instead of starting a window without a display.
QString noDisplayMessage(const QString &programName);

// Answers --help, --version or a mistake in the arguments on the standard
// streams; the exit status: 0, 2 for a mistake in the arguments, 1 when the
// answer could not be written (a full disk, a closed pipe), which is said on
// standard error.
int answer(const Request &request, const QString &programName);

// Runs a conversion: the list is read as a fresh window reads it, its totals
// computed as the window computes them, and the file written as the menu
// writes it. A message the window would have shown, or a file that cannot be
// read or written, goes to `errors` and gives a non-zero status; then no
// output is written.
int convert(const Request &request, QTextStream &errors);

// Checks every list of an Action::Check request against its limit (or the
// request's) and its chart, one line each on `out`, e.g.
//   goff.gvr: 1495 of 1750 pts; HQ 1, Troops 3, Elites 1, Fast Attack 1, Heavy Support 2; legal
// A list that cannot be read gets its message on `errors` and the others are
// still checked. The exit status: 0 when every list is within its limit and
// legal, 1 when any is not, 2 when any could not be read. Needs no
// application object and no display.
int check(const Request &request, QTextStream &out, QTextStream &errors);

// The line --check prints for a list read whole; `limit` as the list's own
// or as given. Plain digits, whatever the locale, for scripts to read.
struct CheckedList {
    QString line;
    bool passes = false;  // within the limit and legal
};
CheckedList checkLine(const QString &name, const armylist::Document &document, int limit);

} // namespace app::cli
