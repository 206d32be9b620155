#pragma once
// The program's own pictures: the two logos of the main window, the about
// picture and the command buttons' glyphs. They are drawn once, at build time
// (see artworktool.cpp), and the program loads the finished images, so that
// its start never waits for a painter or for the logos' fonts.

#include "artwork/names.h"

#include <QImage>

namespace artwork {

// Each picture is drawn for a screen of `scale` device pixels to a pixel:
// an image `scale` times the size given here, which says so by its device
// pixel ratio, so that a 2x screen gets lines and letters drawn sharp
// instead of a 1x picture enlarged.
QImage mainLogo(int scale = 1);     // 87 x 43
QImage bannerLogo(int scale = 1);   // 87 x 22
QImage aboutPicture(int scale = 1); // 256 x 128

// A 16 x 16 glyph, normal or greyed (disabled).
QImage glyph(Glyph which, bool enabled, int scale = 1);

// The program's icon, `size` pixels square: the emblem of the about picture
// on a rounded tile. The installed icon theme's files and the window's own
// icon are both made from it.
QImage applicationIcon(int size);

} // namespace artwork
