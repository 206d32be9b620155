#pragma once
// Where the window stands between runs: its size and maximised state, put back
// at the next start (centred on the screen the first time ever), and the one
// settings object that keeps them and every other controller's settings.

#include <QObject>

#include <memory>

class QSettings;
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
    // the user waits for something else.
    QSettings &settings();

    // Puts the window where the user left it; false when nothing was kept.
    bool restore();
    void save();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
    std::unique_ptr<QSettings> settings_;  // made on first use
    bool placed_ = false;
};

} // namespace app
