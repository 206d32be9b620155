#pragma once
// The program's pictures by name: what the build-time tool writes and the
// program loads from the resource ":/artwork/<name>.png", each with a twice as
// large ":/artwork/<name>@2x.png" for a screen of two device pixels to a pixel,
// which Qt's own loading (QIcon) picks by that name. Header only, so that the
// program knows the names without linking the drawing code.

#include <QString>

namespace artwork {

inline constexpr char kMainLogo[] = "mainlogo";      // 87 x 43
inline constexpr char kBannerLogo[] = "bannerlogo";  // 87 x 22
inline constexpr char kAboutPicture[] = "about";     // 256 x 128

// The window's own icon, when the desktop's icon theme has none: "icon-16" ...
// "icon-256", one file per size; a 2x screen takes the next size up.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
inline QString iconName(int size)
{
    return QStringLiteral("icon-%1").arg(size);
}

enum class Glyph { Save, Print, Html, Table };
inline constexpr Glyph kGlyphs[] = {Glyph::Save, Glyph::Print, Glyph::Html, Glyph::Table};

// A 16 x 16 glyph, normal or greyed (disabled): "save", "save-disabled", ...
inline QString glyphName(Glyph which, bool enabled)
{
    static const char *const names[] = {"save", "print", "html", "table"};
    return QLatin1String(names[static_cast<int>(which)]) + (enabled ? QString() : QStringLiteral("-disabled"));
}

} // namespace artwork
