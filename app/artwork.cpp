#include "app/artwork.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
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

QString path(const QString &name)
{
    return QStringLiteral(":/artwork/") + name + QStringLiteral(".png");
}

// The picture for the application's screens: the 2x drawing wherever a screen
// has more than one device pixel to a pixel (brought to that ratio exactly,
// so that a 1.5 screen is not given a picture to shrink pixel by pixel), the
// 1x drawing elsewhere.
QPixmap picture(const QString &name)
{
    registerPictures();
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    if (ratio > 1.0) {
        QPixmap sharp(path(name + QStringLiteral("@2x")));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            if (!qFuzzyCompare(ratio, 2.0)) {
                const QSize size = (sharp.deviceIndependentSize() * ratio).toSize();
                sharp = sharp.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                sharp.setDevicePixelRatio(ratio);
            }
            return sharp;
        }
    }
    return QPixmap(path(name));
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
    registerPictures();
    // QIcon adds the "@2x" file beside each by itself on a 2x screen.
    QIcon icon;
    icon.addFile(path(::artwork::glyphName(which, true)), QSize(), QIcon::Normal);
    icon.addFile(path(::artwork::glyphName(which, false)), QSize(), QIcon::Disabled);
    return icon;
}

namespace {

// The icon in all its sizes. Qt reads every file of an icon as it is added,
// which would cost the start a sixth of its time for a picture that only a
// window manager asks for, and not on every platform; so the files are read
// when a size is first asked for.
QIcon iconFromFiles()
{
    registerPictures();
    QIcon icon;
    for (int size : ::artwork::kIconSizes)
        icon.addFile(path(::artwork::iconName(size)), QSize(size, size));
    return icon;
}

class LazyIconEngine : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("gorvane-lazy"); }
    QIconEngine *clone() const override { return new LazyIconEngine(*this); }

private:
    const QIcon &icon()
    {
        if (icon_.isNull())
            icon_ = iconFromFiles();
        return icon_;
    }

    QIcon icon_;
};

} // namespace

QIcon builtInIcon()
{
    registerPictures();
    return QIcon(new LazyIconEngine);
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
