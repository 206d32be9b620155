/*
 * Hands Qt the application-wide name, desktop id and default window icon.
 */
#include "app/identity.h"

#include "app/appinfo.h"
#include "app/artwork.h"

#include <QGuiApplication>

namespace app {

void setDesktopIdentity()
{
    QGuiApplication::setApplicationName(kAppName);
    QGuiApplication::setDesktopFileName(kDesktopId);
    QGuiApplication::setWindowIcon(windowIcon());
}

QIcon windowIcon()
{
    // As an argument, the fallback is fetched even when the theme has the icon.
    return QIcon::fromTheme(kDesktopId, artwork::builtInIcon());
}

} // namespace app
