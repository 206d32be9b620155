#include "app/startup.h"

#include "app/mainwindow.h"
#include "app/recoverycontroller.h"

#include <QFileInfo>
#include <QTimer>
#include <QUndoStack>

namespace app {

void startWindow(TOrks &window, const QString &path, bool recovery)
{
    window.show();
    if (path.isEmpty() && !recovery)
        return;
    // From the event loop, with the window on screen, so that a question or a
    // message stands over it as it does after "Open...". The dialog gives full
    // paths.
    const QString fullPath = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    QTimer::singleShot(0, &window, [&window, fullPath, recovery] {
        bool restored = false;
        if (recovery) {
            restored = window.recovery()->offer();
            window.recovery()->enable();
        }
        if (fullPath.isEmpty())
            return;
        window.openFile(fullPath);
        // Undo does not empty the list the window started with. A list just
        // restored stays one step back, so that the file opened over it does
        // not lose what was recovered.
        if (!restored)
            window.undoStack()->clear();
    });
}

} // namespace app
