#pragma once
// The program's own pictures: the two logos of the main window, the about
// picture and the command buttons' glyphs. They are drawn once, at build time
// (see artworktool.cpp), and the program loads the finished images, so that
// its start never waits for a painter or for the logos' fonts.

#include "artwork/names.h"

#include <QImage>

namespace artwork {

QImage mainLogo();     // 87 x 43
QImage bannerLogo();   // 87 x 22
QImage aboutPicture(); // 256 x 128

// A 16 x 16 glyph, normal or greyed (disabled).
QImage glyph(Glyph which, bool enabled);

} // namespace artwork
