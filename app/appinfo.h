#pragma once
// Who the program is: its name, the title its windows and message boxes carry,
// its version (the build's, set once in CMakeLists.txt). Until the program has
// a home page, the help, the about box and the sheet name it and its version
// instead of an address.

#include <QString>

namespace app {

inline const QString kAppName = QStringLiteral("Gorvane");
inline const QString kAppTitle = QStringLiteral("Gorvane: Orks");
inline const QString kVersion = QStringLiteral(GORVANE_VERSION);
inline const QString kNameAndVersion = kAppName + QLatin1Char(' ') + kVersion;

} // namespace app
