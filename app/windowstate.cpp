#include "app/windowstate.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace app {

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");

} // namespace

WindowState::WindowState(QWidget *window)
    : window_(window)
{
    window->installEventFilter(this);
}

WindowState::~WindowState() = default;

QSettings &WindowState::settings()
{
    if (!settings_)
        settings_ = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                QStringLiteral("gorvane"), QStringLiteral("gorvane"));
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
