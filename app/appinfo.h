#pragma once
// Who the program is: its name, the title its windows and message boxes carry,
// its version (the build's, set once in CMakeLists.txt) and its web address.

#include <QString>

namespace app {

inline const QString kAppName = QStringLiteral("Gorvane");
inline const QString kAppTitle = QStringLiteral("Gorvane: Orks");
inline const QString kVersion = QStringLiteral(GORVANE_VERSION);
inline const QString kWebAddress = QStringLiteral("https://gorvane.example.org/");

} // namespace app
