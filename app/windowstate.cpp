#include "app/windowstate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");

// Where the settings are kept, as QSettings places a user's settings.
QString settingsPlace()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/gorvane/gorvane.ini");
}

enum class Place { Usable, LinkToFile, Unusable };

// Only a regular file, or nothing yet, is read and replaced. A pipe there
// would hang the start on reading, and QSettings replaces whatever is there
// when it writes (a device a link leads to included).
Place placeOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || S_ISREG(info.st_mode))
        return Place::Usable;  // nothing there yet (or no way to it: nothing is read or written then)
    if (S_ISLNK(info.st_mode) && ::stat(name.constData(), &info) == 0 && S_ISREG(info.st_mode))
        return Place::LinkToFile;
    return Place::Unusable;
}

// The bytes of the regular file a link leads to, read without waiting on
// anything put there in the meantime.
QByteArray regularFileBytes(const QString &path)
{
    constexpr qsizetype kMostBytes = 1024 * 1024;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        char buffer[16 * 1024];
        ssize_t got = 0;
        while (bytes.size() < kMostBytes && (got = ::read(fd, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, got);
    }
    ::close(fd);
    return bytes;
}

} // namespace

WindowState::WindowState(QWidget *window)
    : window_(window)
{
    window->installEventFilter(this);
}

WindowState::~WindowState() = default;

QSettings &WindowState::settings()
{
    if (settings_)
        return *settings_;
    const QString place = settingsPlace();
    const Place kind = placeOf(place);
    if (kind == Place::Usable) {
        settings_ = std::make_unique<QSettings>(place, QSettings::IniFormat);
        return *settings_;
    }
    // Kept in a file of this run's own instead, never written back: the
    // place is neither replaced nor written through a link.
    aside_ = std::make_unique<QTemporaryDir>();
    const QString copy = aside_->isValid() ? aside_->filePath(QStringLiteral("gorvane.ini")) : QString();
    if (kind == Place::LinkToFile) {
        QFile file(copy);
        if (file.open(QIODevice::WriteOnly))
            file.write(regularFileBytes(place));
        qWarning("%s", qPrintable(QCoreApplication::translate(
                           "app", "gorvane: the settings file %1 is a link; its settings are used, but "
                                  "changes to them are not kept")
                                      .arg(place)));
    } else {
        qWarning("%s", qPrintable(QCoreApplication::translate(
                           "app", "gorvane: the settings file %1 is not a regular file; starting with the "
                                  "default settings, which are not kept")
                                      .arg(place)));
    }
    settings_ = std::make_unique<QSettings>(copy, QSettings::IniFormat);
    return *settings_;
}

bool WindowState::restore()
{
    const QByteArray geometry = settings().value(kGeometryKey).toByteArray();
    if (geometry.isEmpty() || !window_->restoreGeometry(geometry)) {
        if (firstSize_.isValid()) {
            if (const QScreen *display = window_->screen()) {
                const QRect room = display->availableGeometry().marginsRemoved(frameMargins());
                window_->resize(firstSize_.boundedTo(room.size()).expandedTo(window_->minimumSize()));
            } else {
                window_->resize(firstSize_);
            }
        }
        return false;
    }
    placed_ = true;
    keepOnScreen_ = true;
    keepOnScreen();
    return true;
}

QMargins WindowState::frameMargins() const
{
    // Until the window is shown its frame may not be known: allow for a title
    // bar then.
    const QWindow *handle = window_->windowHandle();
    const QMargins known = handle ? handle->frameMargins() : QMargins();
    if (!known.isNull())
        return known;
    return {0, window_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window_), 0, 0};
}

void WindowState::keepOnScreen()
{
    // A size or place kept from a larger screen, a screen that is gone, or a
    // settings file edited by hand: the window stays whole on a screen.
    if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QScreen *display = QGuiApplication::screenAt(window_->geometry().center());
    if (!display)
        display = QGuiApplication::primaryScreen();
    if (!display)
        return;
    const QMargins frame = frameMargins();
    const QRect room = display->availableGeometry().marginsRemoved(frame);
    QRect client = window_->geometry();
    client.setSize(client.size().boundedTo(room.size()).expandedTo(window_->minimumSize()));
    client.moveLeft(std::clamp(client.left(), room.left(), std::max(room.left(), room.right() + 1 - client.width())));
    client.moveTop(std::clamp(client.top(), room.top(), std::max(room.top(), room.bottom() + 1 - client.height())));
    if (client != window_->geometry())
        window_->setGeometry(client);
}

void WindowState::save()
{
    settings().setValue(kGeometryKey, window_->saveGeometry());
}

bool WindowState::eventFilter(QObject *watched, QEvent *event)
{
    // A restored window is checked again once shown, when its frame is known.
    if (watched == window_ && event->type() == QEvent::Show && keepOnScreen_) {
        keepOnScreen_ = false;
        keepOnScreen();
    }
    // Centred on the screen the first time it is shown, unless it was put
    // back where the user left it.
    if (watched == window_ && event->type() == QEvent::Show && !placed_) {
        placed_ = true;
        if (const QScreen *display = window_->screen()) {
            QRect frame = window_->frameGeometry();
            frame.moveCenter(display->availableGeometry().center());
            window_->move(frame.topLeft());
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
