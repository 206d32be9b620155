#pragma once
// Who the program is: its name, the title its windows and message boxes carry,
// its version (the build's, set once in CMakeLists.txt), who holds its
// copyright and under which licence. Until the program has a home page,
// the help, the about box and the sheet name it and its version instead
// of an address.

#include <QString>

namespace app {

inline const QString kAppName = QStringLiteral("Gorvane");
inline const QString kAppTitle = QStringLiteral("Gorvane: Orks");
inline const QString kVersion = QStringLiteral(GORVANE_VERSION);
inline const QString kNameAndVersion = kAppName + QLatin1Char(' ') + kVersion;
// The command's name, as the package installs it; --version gives this, not
// whatever name the program was started by.
inline const QString kCommandName = QStringLiteral("gorvane");
inline const QString kCopyright = QStringLiteral("Copyright (C) 2026 The Gorvane developers");

} // namespace app
