#pragma once
// The window's start: shown, then, once the event loop runs, the offer of the
// list a program that died left, the recovery copy from then on, and the list
// named on the command line. The list the window starts with is where its
// undo history begins.

#include <QString>

class TOrks;

namespace app {

// `path` (if any) opens as "Open..." opens it once its dialog gave that path:
// the same merge and messages. `recovery` makes the offer and keeps the copy.
void startWindow(TOrks &window, const QString &path, bool recovery = false);

} // namespace app
