#pragma once
// The program's own pictures as the window shows them: the two logos, the
// about picture and the command buttons' glyphs, loaded from the images drawn
// at build time; and the short texts that go with them.

#include "artwork/names.h"

#include <QIcon>
#include <QPixmap>
#include <QStringList>

namespace app::artwork {

// Drawn for the screens' device pixel ratio (QGuiApplication::devicePixelRatio):
// at 1x, or at 2x on a HiDPI screen; the sizes are the logical ones.
QPixmap mainLogo();     // 87 x 43
QPixmap bannerLogo();   // 87 x 22
QPixmap aboutPicture(); // 256 x 128

using ::artwork::Glyph;
// A 16 x 16 glyph with its normal and its greyed (disabled) state.
QIcon glyph(Glyph which);

// The program's icon as built in, in the sizes of ::artwork::kIconSizes: what
// the window shows when the desktop's icon theme has none installed.
QIcon builtInIcon();

QStringList noticeLines();  // the three lines of the trademark notice
QStringList creditLines();  // the six lines of thanks in the about box

} // namespace app::artwork
