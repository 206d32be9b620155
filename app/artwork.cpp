#include "app/artwork.h"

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

QPixmap picture(const QString &name)
{
    registerPictures();
    return QPixmap(QStringLiteral(":/artwork/") + name + QStringLiteral(".png"));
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
    QIcon icon;
    icon.addPixmap(picture(::artwork::glyphName(which, true)), QIcon::Normal);
    icon.addPixmap(picture(::artwork::glyphName(which, false)), QIcon::Disabled);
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
