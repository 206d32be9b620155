// Renders the program's icon in the hicolor theme's sizes, at build time, from
// the emblem the program draws itself (the face of its about picture).
//
//   gorvane_icontool OUTDIR NAME SIZE...   writes OUTDIR/<SIZE>x<SIZE>/apps/NAME.png
#include "artwork/drawing.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cstdio>

namespace {

// The face stands at 14,14 (100 x 100) on the about picture; take it with a
// margin of the picture's dark ground, which becomes the icon's tile.
constexpr QRect kEmblem(8, 8, 112, 112);

QImage icon(const QImage &emblem, int size)
{
    // Scaling the image itself averages the pixels, so small sizes stay clean.
    const QImage scaled = emblem.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    const qreal radius = size * 0.18;
    tile.addRoundedRect(QRectF(0, 0, size, size), radius, radius);
    painter.setClipPath(tile);
    painter.drawImage(0, 0, scaled);
    painter.end();
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: gorvane_icontool OUTDIR NAME SIZE...\n");
        return 2;
    }
    const QDir out(args.at(1));
    const QString name = args.at(2);
    const QImage emblem = artwork::aboutPicture().copy(kEmblem);

    for (const QString &sizeText : args.mid(3)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        if (!ok || size < 1) {
            std::fprintf(stderr, "gorvane_icontool: not a size: %s\n", qPrintable(sizeText));
            return 2;
        }
        const QString dir = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = out.filePath(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!out.mkpath(dir) || !icon(emblem, size).save(path, "PNG")) {
            std::fprintf(stderr, "gorvane_icontool: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
