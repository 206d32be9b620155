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

QPixmap picture(const char *name)
{
    registerPictures();
    return QPixmap(QStringLiteral(":/artwork/") + QLatin1String(name) + QStringLiteral(".png"));
}

} // namespace

QPixmap mainLogo()
{
    return picture("mainlogo");
}

QPixmap bannerLogo()
{
    return picture("bannerlogo");
}

QPixmap aboutPicture()
{
    return picture("about");
}

QIcon glyph(Glyph which)
{
    static const char *const names[][2] = {
        {"save", "save-disabled"}, {"print", "print-disabled"},
        {"html", "html-disabled"}, {"table", "table-disabled"}};
    const auto &name = names[static_cast<int>(which)];
    QIcon icon;
    icon.addPixmap(picture(name[0]), QIcon::Normal);
    icon.addPixmap(picture(name[1]), QIcon::Disabled);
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
