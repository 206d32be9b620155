#include "app/windowstate.h"

#include <QEvent>
#include <QScreen>
#include <QSettings>
#include <QWidget>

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
    if (!geometry.isEmpty() && window_->restoreGeometry(geometry))
        placed_ = true;
    return placed_;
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
