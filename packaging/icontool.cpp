// Renders the program's icon in the hicolor theme's sizes, at build time, as
// the program draws it for its own window (artwork::applicationIcon).
//
//   gorvane_icontool OUTDIR NAME SIZE...   writes OUTDIR/<SIZE>x<SIZE>/apps/NAME.png
#include "artwork/drawing.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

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

    for (const QString &sizeText : args.mid(3)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        if (!ok || size < 1) {
            std::fprintf(stderr, "gorvane_icontool: not a size: %s\n", qPrintable(sizeText));
            return 2;
        }
        const QString dir = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = out.filePath(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!out.mkpath(dir) || !artwork::applicationIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "gorvane_icontool: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
