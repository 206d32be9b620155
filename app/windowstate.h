#pragma once
// Where the window stands between runs: its size and maximised state, put back
// at the next start (kept on the screens), or at the first start ever a size
// of the window's choosing centred on the screen; and the one settings object
// that keeps them and every other controller's settings.

#include <QObject>
#include <QMargins>
#include <QSize>

#include <memory>

class QSettings;
class QTemporaryDir;
class QWidget;

namespace app {

class WindowState : public QObject
{
    Q_OBJECT
public:
    // Watches `window`, which it places when first shown.
    explicit WindowState(QWidget *window);
    ~WindowState() override;

    // $XDG_CONFIG_HOME/gorvane/gorvane.ini, one object for the window's life:
    // what is set is written once the window is idle or closed, never while
    // the user waits for something else. When something other than a regular
    // file stands there (a pipe, a device, a folder, a link) that is said on
    // standard error and left as it is: the settings are the defaults, or
    // those of the file a link leads to, and are not kept.
    QSettings &settings();

    // The size the window opens at when no size was kept yet (within the
    // screen's available area); without one it opens at its own size.
    void setFirstSize(QSize size) { firstSize_ = size; }

    // Puts the window where the user left it, as much of it as the screens
    // hold; false when nothing was kept, and the window takes its first size.
    bool restore();
    void save();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMargins frameMargins() const;
    void keepOnScreen();

    QWidget *window_;
    std::unique_ptr<QTemporaryDir> aside_;  // holds the settings when their place cannot
    std::unique_ptr<QSettings> settings_;   // made on first use
    QSize firstSize_;
    bool placed_ = false;
    bool keepOnScreen_ = false;
};

} // namespace app
