// Draws the program's pictures into PNG files at build time, for the resources
// the program loads them from; it draws offscreen, so no display is needed.
//
//   gorvane_artworktool OUTDIR    writes OUTDIR/<name>.png and <name>@2x.png,
//                                 one pair per picture, the window icon's
//                                 sizes, and OUTDIR/artwork.qrc, which lists
//                                 them under the prefix /artwork
#include "artwork/drawing.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <utility>
#include <vector>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gorvane_artworktool OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "gorvane_artworktool: cannot make %s\n", argv[1]);
        return 1;
    }
    std::vector<std::pair<QString, QImage>> pictures;
    // Each picture at 1x and, under the name Qt looks for, at 2x.
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        pictures.emplace_back(QLatin1String(artwork::kMainLogo) + suffix, artwork::mainLogo(scale));
        pictures.emplace_back(QLatin1String(artwork::kBannerLogo) + suffix, artwork::bannerLogo(scale));
        pictures.emplace_back(QLatin1String(artwork::kAboutPicture) + suffix, artwork::aboutPicture(scale));
        for (artwork::Glyph glyph : artwork::kGlyphs)
            for (bool enabled : {true, false})
                pictures.emplace_back(artwork::glyphName(glyph, enabled) + suffix,
                                      artwork::glyph(glyph, enabled, scale));
    }
    for (int size : artwork::kIconSizes)
        pictures.emplace_back(artwork::iconName(size), artwork::applicationIcon(size));
    for (const auto &[name, image] : pictures) {
        const QString path = out.filePath(name + QStringLiteral(".png"));
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "gorvane_artworktool: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    // The resource list is written last, so that it stands only beside a
    // complete set of pictures.
    QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/artwork\">\n";
    for (const auto &picture : pictures)
        qrc += "  <file>" + picture.first.toUtf8() + ".png</file>\n";
    qrc += "</qresource>\n</RCC>\n";
    QFile list(out.filePath(QStringLiteral("artwork.qrc")));
    if (!list.open(QIODevice::WriteOnly) || list.write(qrc) != qrc.size() || !list.flush()) {
        std::fprintf(stderr, "gorvane_artworktool: cannot write %s\n", qPrintable(list.fileName()));
        return 1;
    }
    return 0;
}
