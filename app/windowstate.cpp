#include "app/windowstate.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWidget>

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
            const QScreen *display = window_->screen();
            window_->resize(display ? firstSize_.boundedTo(roomOn(display->availableGeometry())) : firstSize_);
        }
        return false;
    }
    placed_ = true;
    // A size or place kept from a larger screen, a screen that is gone, or a
    // settings file edited by hand: the window stays whole on a screen.
    if (!(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        const QScreen *display = QGuiApplication::screenAt(window_->geometry().center());
        if (!display)
            display = QGuiApplication::primaryScreen();
        if (display) {
            const QRect available = display->availableGeometry();
            window_->resize(window_->size().boundedTo(roomOn(available)).expandedTo(window_->minimumSize()));
            const QRect frame = window_->frameGeometry();
            const int x = std::clamp(frame.x(), available.left(), std::max(available.left(), available.right() + 1 - frame.width()));
            const int y = std::clamp(frame.y(), available.top(), std::max(available.top(), available.bottom() + 1 - frame.height()));
            window_->move(x, y);
        }
    }
    return true;
}

QSize WindowState::roomOn(const QRect &available) const
{
    // Before the window is first shown its frame is not known: allow for a
    // title bar then.
    QSize frame = window_->frameGeometry().size() - window_->geometry().size();
    if (frame.isNull())
        frame = QSize(0, window_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window_));
    return available.size() - frame;
}

void WindowState::save()
{
    settings().setValue(kGeometryKey, window_->saveGeometry());
}

bool WindowState::eventFilter(QObject *watched, QEvent *event)
{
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
