// The program as a desktop sees it: the names that tie its window to its
// launcher (the Wayland app id, the X11 class), and its window's icon, checked
// in the process and, under a virtual X server, with xprop as a task bar
// reads them.
#include "app/artwork.h"
#include "app/identity.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <map>

#ifndef GORVANE_BINARY
#error "GORVANE_BINARY: the path of the program under test"
#endif
#ifndef GORVANE_SOURCE_DIR
#error "GORVANE_SOURCE_DIR: the source folder, where the launcher is"
#endif

namespace {

const QString kLauncher = QStringLiteral(GORVANE_SOURCE_DIR "/packaging/org.example.gorvane.desktop");

// The launcher's [Desktop Entry] keys and values.
std::map<QString, QString> launcherEntries()
{
    std::map<QString, QString> entries;
    QFile file(kLauncher);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.contains(u'=') && !line.startsWith(u'#'))
            entries[line.section(u'=', 0, 0)] = line.section(u'=', 1);
    }
    return entries;
}

// A virtual X server on a display number it picks itself.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            return;
        server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-screen"), QStringLiteral("0"),
                                               QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp")});
        if (!server_.waitForStarted())
            return;
        // The server writes its display number once it accepts clients.
        QByteArray number;
        while (!number.endsWith('\n') && server_.waitForReadyRead(20000))
            number += server_.readAllStandardOutput();
        bool ok = false;
        const int display = number.trimmed().toInt(&ok);
        if (ok)
            name_ = QStringLiteral(":%1").arg(display);
    }
    ~VirtualDisplay()
    {
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished();
        }
    }
    QString name() const { return name_; }  // empty when there is none

private:
    QProcess server_;
    QString name_;
};

// xprop's answer about the window called `title`, or empty once it gives up.
QString xprop(const QString &display, const QString &title, const QStringList &properties)
{
    QProcess process;
    process.start(QStringLiteral("xprop"),
                  QStringList{QStringLiteral("-display"), display, QStringLiteral("-name"), title,
                              QStringLiteral("-notype"), QStringLiteral("-f"), QStringLiteral("_NET_WM_ICON"),
                              QStringLiteral("32c")} +
                      properties);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    return QString::fromLatin1(process.readAllStandardOutput());
}

// _NET_WM_ICON's pictures: width, height, then that many ARGB values, in turn.
std::map<int, QImage> iconsOf(const QString &xpropText)
{
    std::map<int, QImage> icons;
    static const QRegularExpression line(QStringLiteral("^_NET_WM_ICON = (.*)$"),
                                         QRegularExpression::MultilineOption);
    const QStringList values = line.match(xpropText).captured(1).split(QStringLiteral(", "), Qt::SkipEmptyParts);
    qsizetype at = 0;
    while (at + 2 <= values.size()) {
        const int width = values.at(at).toInt(), height = values.at(at + 1).toInt();
        at += 2;
        if (width <= 0 || height <= 0 || at + qsizetype(width) * height > values.size())
            break;
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, values.at(at++).toUInt());
        icons[width] = image;
    }
    return icons;
}

// Whether two pictures show the same, allowing for the rounding of a
// premultiplied copy.
bool samePicture(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            if (qAbs(qAlpha(p) - qAlpha(q)) > 2)
                return false;
            if (qAlpha(p) > 16 && (qAbs(qRed(p) - qRed(q)) > 3 || qAbs(qGreen(p) - qGreen(q)) > 3 ||
                                   qAbs(qBlue(p) - qBlue(q)) > 3))
                return false;
        }
    }
    return true;
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesMatchTheLauncher();
    void everyPictureHasItsTwiceAsLargeDrawing();
    void x11WindowIsTiedToItsLauncherAndHasItsIcon();
};

// What the window will carry is what the launcher names: the desktop file
// (the Wayland app id), StartupWMClass (the X11 class) and the icon.
void TestDesktop::namesMatchTheLauncher()
{
    const std::map<QString, QString> entries = launcherEntries();
    QVERIFY2(!entries.empty(), qPrintable(kLauncher));
    app::setDesktopIdentity();

    QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
             kLauncher.section(u'/', -1));
    QVERIFY(entries.count(QStringLiteral("StartupWMClass")));
    QCOMPARE(QGuiApplication::applicationName(), entries.at(QStringLiteral("StartupWMClass")));
    QCOMPARE(entries.at(QStringLiteral("Icon")), app::kDesktopId);

    // The built-in icon, for when no theme has it: every size the theme gets.
    const QIcon builtIn = app::artwork::builtInIcon();
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QVERIFY2(builtIn.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        QCOMPARE(builtIn.pixmap(QSize(size, size)).size(), QSize(size, size));
    }
    QVERIFY(!QGuiApplication::windowIcon().isNull());
}

// A 2x screen finds each picture's "@2x" drawing, twice the size, drawn for
// it rather than the 1x one enlarged.
void TestDesktop::everyPictureHasItsTwiceAsLargeDrawing()
{
    app::artwork::builtInIcon();  // the resources, registered
    QStringList names{QLatin1String(artwork::kMainLogo), QLatin1String(artwork::kBannerLogo),
                      QLatin1String(artwork::kAboutPicture)};
    for (artwork::Glyph glyph : artwork::kGlyphs)
        names << artwork::glyphName(glyph, true) << artwork::glyphName(glyph, false);
    for (const QString &name : names) {
        const QImage normal(QStringLiteral(":/artwork/%1.png").arg(name));
        const QImage sharp(QStringLiteral(":/artwork/%1@2x.png").arg(name));
        QVERIFY2(!normal.isNull() && !sharp.isNull(), qPrintable(name));
        QCOMPARE(sharp.size(), normal.size() * 2);
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        const QImage enlarged = normal.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                    .convertToFormat(sharp.format());
        QVERIFY2(enlarged != sharp, qPrintable(name));
    }
    // On a 1x screen the window shows the 1x drawing.
    QCOMPARE(app::artwork::aboutPicture().devicePixelRatio(), 1.0);
    QCOMPARE(app::artwork::aboutPicture().size(), QSize(256, 128));
}

// The program started on an X server as from its launcher: the class of its
// window is the launcher's StartupWMClass, and the window carries the icon
// (_NET_WM_ICON), which without an icon theme is the built-in one.
void TestDesktop::x11WindowIsTiedToItsLauncherAndHasItsIcon()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        QSKIP("xprop (x11-utils) is not installed");
    const VirtualDisplay display;
    if (display.name().isEmpty())
        QSKIP("no virtual X server (Xvfb) could be started");

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DISPLAY"), display.name());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Settings and recovery copies of its own, and no icon theme holding the
    // program's icon, so that the built-in one is the one expected.
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
        env.insert(QLatin1String(name), home.filePath(QLatin1String(name)));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess gorvane;
    gorvane.setProcessEnvironment(env);
    gorvane.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    gorvane.start(QStringLiteral(GORVANE_BINARY), {});
    QVERIFY(gorvane.waitForStarted());

    QString answer;
    for (int i = 0; i < 120 && answer.isEmpty() && gorvane.state() == QProcess::Running; ++i) {
        answer = xprop(display.name(), QStringLiteral("Gorvane: Orks"),
                       {QStringLiteral("WM_CLASS"), QStringLiteral("_NET_WM_ICON")});
        if (answer.isEmpty())
            QTest::qWait(250);
    }
    gorvane.terminate();
    if (!gorvane.waitForFinished(10000)) {
        gorvane.kill();
        gorvane.waitForFinished();
    }
    QVERIFY2(!answer.isEmpty(), "no window called \"Gorvane: Orks\" came up");

    const std::map<QString, QString> entries = launcherEntries();
    QVERIFY(entries.count(QStringLiteral("StartupWMClass")));
    const QString wmClass = QStringLiteral("WM_CLASS = \"gorvane\", \"%1\"").arg(entries.at(QStringLiteral("StartupWMClass")));
    QVERIFY2(answer.contains(wmClass), qPrintable(answer.left(200)));

    const std::map<int, QImage> icons = iconsOf(answer);
    QVERIFY2(icons.count(16) && icons.count(32), "the window has no 16 and 32 pixel icon");
    app::artwork::builtInIcon();  // the resources, registered
    for (int size : {16, 32}) {
        const QImage builtIn(QStringLiteral(":/artwork/icon-%1.png").arg(size));
        QVERIFY(!builtIn.isNull());
        QVERIFY2(samePicture(icons.at(size), builtIn), qPrintable(QString::number(size)));
    }
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
