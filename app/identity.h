#pragma once
// Who the program says it is to the desktop: the names a dock or a task bar
// ties its window to the launcher by, and the window's icon.

#include <QIcon>
#include <QString>

namespace app {

// The launcher's name without ".desktop", which is also the icon's name in the
// icon theme and the id of the software-centre metadata.
inline const QString kDesktopId = QStringLiteral("org.example.gorvane");
// Names the application for the desktop and gives its windows their icon; call
// it once the application object exists. On Wayland the desktop file name is
// the window's app id; on X11 the application name (kAppName) is the class of
// its windows (WM_CLASS), which the launcher's StartupWMClass names.
void setDesktopIdentity();

// The icon from the installed icon theme, or the built-in one when the theme
// has none (a program run from its build folder).
QIcon windowIcon();

} // namespace app
