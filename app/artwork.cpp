#include "app/artwork.h"

#include <QGuiApplication>
#include <QString>

// The pictures are linked into the program as the resource "artwork"; a static
// library's resources are registered only when asked for by name, and from
// outside any namespace, where the resource's functions are.
static void registerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(artwork);
        return true;
    }();
    (void)registered;
}

namespace app::artwork {

namespace {

QString path(const QString &name)
{
    return QStringLiteral(":/artwork/") + name + QStringLiteral(".png");
}

// The picture for the application's screens: the 2x drawing wherever a screen
// has more than one device pixel to a pixel (brought to that ratio exactly,
// so that a 1.5 screen is not given a picture to shrink pixel by pixel), the
// 1x drawing elsewhere.
QPixmap picture(const QString &name)
{
    registerPictures();
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    if (ratio > 1.0) {
        QPixmap sharp(path(name + QStringLiteral("@2x")));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            if (!qFuzzyCompare(ratio, 2.0)) {
                const QSize size = (sharp.deviceIndependentSize() * ratio).toSize();
                sharp = sharp.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                sharp.setDevicePixelRatio(ratio);
            }
            return sharp;
        }
    }
    return QPixmap(path(name));
}

} // namespace

QPixmap mainLogo()
{
    return picture(QLatin1String(::artwork::kMainLogo));
}

QPixmap bannerLogo()
{
    return picture(QLatin1String(::artwork::kBannerLogo));
}

QPixmap aboutPicture()
{
    return picture(QLatin1String(::artwork::kAboutPicture));
}

QIcon glyph(Glyph which)
{
    registerPictures();
    // QIcon adds the "@2x" file beside each by itself on a 2x screen.
    QIcon icon;
    icon.addFile(path(::artwork::glyphName(which, true)), QSize(), QIcon::Normal);
    icon.addFile(path(::artwork::glyphName(which, false)), QSize(), QIcon::Disabled);
    return icon;
}

QIcon builtInIcon()
{
    registerPictures();
    QIcon icon;
    for (int size : ::artwork::kIconSizes)
        icon.addFile(path(::artwork::iconName(size)), QSize(size, size));
    return icon;
}

QStringList noticeLines()
{
    // Worded to fit three 129-pixel lines in the window's font.
    return {QStringLiteral("Warhammer 40,000 & its"),
            QStringLiteral("marks: Games Workshop"),
            QStringLiteral("Ltd \u2122s, used w/o consent")};
}

QStringList creditLines()
{
    return {QStringLiteral("Thanks to everyone who tested"),
            QStringLiteral("the early versions and reported"),
            QStringLiteral("what went wrong,"),
            QStringLiteral("and to the community of Ork players"),
            QStringLiteral("whose lists and advice shaped"),
            QStringLiteral("this program.")};
}

} // namespace app::artwork
