/*
 * Draws the program's pictures with QPainter and returns them as finished QImages. Each picture
 * function starts from a ground image whose device pixel ratio is set, so the coordinates below
 * stay the same at each scale, and then paints shapes and text over it in order, later ones
 * covering earlier ones. The application icon is not drawn anew but cut out of the about picture,
 * so moving the face or the stripes there changes the icon too.
 */
#include "artwork/drawing.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace artwork {

namespace {

const QColor kOrkGreen(0x3f, 0x8f, 0x2a);
const QColor kDarkGreen(0x1d, 0x4a, 0x14);
const QColor kRust(0xa8, 0x4a, 0x1c);
const QColor kBone(0xf2, 0xe8, 0xc8);

QFont heavyFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // Pixels rather than points, so the letters keep their size against the fixed text boxes
    // whatever the screen's DPI.
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// A tusked face: the program's emblem, used large and small.
void drawFace(QPainter &p, QRectF box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The outline grows with the face: about 1.4 units at a width of 34, about 4.2 at 100. Half of
    // it falls outside `box`, so callers leave a margin.
    p.setPen(QPen(kDarkGreen, box.width() / 24.0));
    p.setBrush(kOrkGreen);
    p.drawEllipse(box);
    const qreal w = box.width(), h = box.height();
    const QPointF o = box.topLeft();
    // brow
    p.setBrush(kDarkGreen);
    // Still has the outline's pen, so the bar comes out half a pen width larger on each side. The
    // shapes after it have no pen.
    p.drawRect(QRectF(o.x() + w * 0.18, o.y() + h * 0.30, w * 0.64, h * 0.08));
    // eyes
    p.setBrush(QColor(0xe0, 0x20, 0x10));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(o.x() + w * 0.26, o.y() + h * 0.40, w * 0.14, h * 0.11));
    p.drawEllipse(QRectF(o.x() + w * 0.60, o.y() + h * 0.40, w * 0.14, h * 0.11));
    // jaw and tusks
    p.setBrush(kDarkGreen);
    p.drawRoundedRect(QRectF(o.x() + w * 0.24, o.y() + h * 0.64, w * 0.52, h * 0.14), 2, 2);
    p.setBrush(kBone);
    for (qreal x : {0.28, 0.64}) {
        QPainterPath tusk;
        // The base lies within the jaw and the tip above it, so the tusks must follow the jaw. In
        // a 100-unit box at 14,14 the left one runs from 42 to 50 at y 86, with its tip at 46,68.
        tusk.moveTo(o.x() + w * x, o.y() + h * 0.72);
        tusk.lineTo(o.x() + w * (x + 0.08), o.y() + h * 0.72);
        tusk.lineTo(o.x() + w * (x + 0.04), o.y() + h * 0.54);
        tusk.closeSubpath();
        p.drawPath(tusk);
    }
    p.restore();
}

// An empty picture of `width` x `height` for a screen of `scale`: a painter
// on it draws in the picture's own units, `scale` device pixels each.
QImage blank(int width, int height, int scale)
{
    // The pixels are uninitialised here, so each caller has to fill the whole image before drawing
    // on it. `scale` must be at least 1, since 0 would give a null image.
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    return image;
}

// A picture's ground: one colour, or a fade from top to bottom.
QImage canvas(int width, int height, int scale, const QColor &top, const QColor &bottom)
{
    QImage image = blank(width, height, scale);
    QLinearGradient fade(0, 0, 0, height);
    fade.setColorAt(0, top);
    fade.setColorAt(1, bottom);
    // The painter is a temporary that ends with this statement, so the image is free again before
    // it is returned. The rectangle is in picture units and still covers each device pixel.
    QPainter(&image).fillRect(QRect(0, 0, width, height), fade);
    return image;
}

QImage canvas(int width, int height, int scale, const QColor &fill)
{
    QImage image = blank(width, height, scale);
    image.fill(fill);
    return image;
}

} // namespace

QImage mainLogo(int scale)
{
    QImage image = canvas(87, 43, scale, QColor(0x2a, 0x2a, 0x2a), kDarkGreen);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawFace(p, QRectF(3, 4, 34, 34));
    p.setFont(heavyFont(13));
    p.setPen(kRust.lighter(140));
    p.drawText(QRectF(38, 4, 48, 20), Qt::AlignCenter, QStringLiteral("GOR"));
    p.setPen(kBone);
    // The two text boxes overlap by 4 units, but the words are centred in them, at y 14 and y 30,
    // and so stand 16 units apart.
    p.drawText(QRectF(38, 20, 48, 20), Qt::AlignCenter, QStringLiteral("VANE"));
    // Ended by hand because the return value is made before local destructors run, and the painter
    // must have let go of the image by then.
    p.end();
    return image;
}

QImage bannerLogo(int scale)
{
    QImage image = canvas(87, 22, scale, kRust);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // checkered warpaint band
    for (int x = 0; x < 87; x += 6) {
        p.fillRect(x, 0, 3, 3, Qt::black);
        // Shifted by half a step against the top row. At the last x, 84, this square starts at 87,
        // outside the picture, and is clipped away.
        p.fillRect(x + 3, 19, 3, 3, Qt::black);
    }
    p.setFont(heavyFont(13));
    p.setPen(kBone);
    p.drawText(QRectF(0, 2, 87, 18), Qt::AlignCenter, QStringLiteral("ORKS"));
    p.end();
    return image;
}

QImage aboutPicture(int scale)
{
    QImage image = canvas(256, 128, scale, QColor(0x35, 0x35, 0x30), kDarkGreen);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // scrap-metal stripes
    p.setPen(Qt::NoPen);
    p.setBrush(kRust);
    for (int i = 0; i < 5; ++i) {
        QPolygonF stripe;
        // Each stripe is 16 units wide, 8 from the next, and leans 40 to the right. The last ones
        // run past the right edge and are clipped. The first starts at x 150, clear of the area up
        // to 120 that applicationIcon() cuts out.
        stripe << QPointF(150 + i * 24, 128) << QPointF(166 + i * 24, 128)
               << QPointF(206 + i * 24, 0) << QPointF(190 + i * 24, 0);
        p.drawPolygon(stripe);
    }
    drawFace(p, QRectF(14, 14, 100, 100));
    p.setFont(heavyFont(30));
    p.setPen(kBone);
    p.drawText(QRectF(118, 22, 132, 44), Qt::AlignCenter, QStringLiteral("Gorvane"));
    p.setFont(heavyFont(14));
    p.drawText(QRectF(118, 66, 132, 24), Qt::AlignCenter, QStringLiteral("army lists"));
    p.drawText(QRectF(118, 88, 132, 24), Qt::AlignCenter, QStringLiteral("for Orks"));
    p.end();
    return image;
}

// Drawn without antialiasing on whole coordinates, which keeps the lines crisp. The disabled form
// differs in its three colours only, so both states have the same shape.
QImage glyph(Glyph which, bool enabled, int scale)
{
    QImage image = blank(16, 16, scale);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const QColor ink = enabled ? QColor(0x20, 0x20, 0x20) : QColor(0x9a, 0x9a, 0x9a);
    const QColor accent = enabled ? kOrkGreen : QColor(0xc8, 0xc8, 0xc8);
    const QColor paper = enabled ? Qt::white : QColor(0xee, 0xee, 0xee);
    p.setPen(ink);
    switch (which) {
    case Glyph::Save:  // a disk
        p.setBrush(accent);
        // An outlined rectangle covers one unit more than its size: 13 from 1 reaches through 14.
        // fillRect() has no outline and covers exactly its size.
        p.drawRect(1, 1, 13, 13);
        p.setBrush(paper);
        p.drawRect(4, 1, 7, 5);
        p.fillRect(4, 9, 7, 5, ink);
        break;
    case Glyph::Print:  // a printer with a sheet
        p.setBrush(paper);
        p.drawRect(4, 1, 7, 6);
        p.setBrush(accent);
        p.drawRect(1, 6, 13, 6);
        p.setBrush(paper);
        // Drawn after the body, so that this sheet appears in front of it while the upper one is
        // partly hidden behind.
        p.drawRect(4, 10, 7, 5);
        break;
    case Glyph::Html:  // a page with angle brackets
        p.setBrush(paper);
        p.drawRect(2, 0, 11, 15);
        p.setPen(QPen(accent, 1.5));
        p.drawPolyline(QPolygonF({QPointF(6, 5), QPointF(4, 8), QPointF(6, 11)}));
        p.drawPolyline(QPolygonF({QPointF(9, 5), QPointF(11, 8), QPointF(9, 11)}));
        break;
    case Glyph::Table:  // a ruled table
        p.setBrush(paper);
        p.drawRect(1, 2, 13, 11);
        // Lies just inside the outline and comes before the rules, so the column lines run through
        // the header.
        p.fillRect(2, 3, 12, 3, accent);
        p.drawLine(1, 9, 14, 9);
        p.drawLine(6, 2, 6, 13);
        p.drawLine(10, 2, 10, 13);
        break;
    }
    p.end();
    return image;
}

QImage applicationIcon(int size)
{
    // The face stands at 14,14 (100 x 100) on the about picture; take it with
    // a margin of the picture's dark ground, which becomes the icon's tile.
    // Drawn large and scaled down, which averages the pixels, so that small
    // sizes stay clean.
    const QRect emblem(8, 8, 112, 112);
    // Rounds up, so the cut-out is at least as large as the icon and is not enlarged: 16 gives 1,
    // 128 gives 2 (224 pixels) and 256 gives 3 (336 pixels).
    const int scale = std::max(1, (size + emblem.width() - 1) / emblem.width());
    // copy() counts device pixels, not picture units, hence the multiplication by `scale`.
    QImage face = aboutPicture(scale).copy(QRect(emblem.topLeft() * scale, emblem.size() * scale));
    // Without this the ratio would carry over to the scaled image, and at 256 with a ratio of 3 it
    // would be painted only about 85 units wide.
    face.setDevicePixelRatio(1);
    const QImage scaled = face.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    const qreal radius = size * 0.18;
    tile.addRoundedRect(QRectF(0, 0, size, size), radius, radius);
    // Must be set before the image is drawn. Outside the path the transparent fill remains, which
    // makes the rounded corners.
    painter.setClipPath(tile);
    painter.drawImage(0, 0, scaled);
    painter.end();
    return image;
}

} // namespace artwork
