#pragma once
// The lists last opened or saved, newest first: the "Open Recent" menu that
// offers them and their place in the settings, written a moment after they
// change (once for a burst) and when this goes, never while the user waits.

#include <QObject>
#include <QStringList>

#include <optional>

class QMenu;
class QTimer;
class QWidget;

namespace app {

class WindowState;

class RecentLists : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCount = 8;
    static constexpr int kWriteDelayMs = 1000;

    // Kept in the settings of `state`; fills `menu` each time it opens; a
    // message about a list that is gone stands over `window`.
    RecentLists(WindowState &state, QMenu *menu, QWidget *window);
    ~RecentLists() override;

    QStringList files() const;
    // Puts a list opened or saved at the top.
    void remember(const QString &path);
    // Writes what is not written yet.
    void write();

Q_SIGNALS:
    // A list chosen from the menu that still exists.
    void openRequested(const QString &path);

private:
    void setFiles(const QStringList &recent);
    void fillMenu();
    void open(const QString &path);

    WindowState &state_;
    QMenu *menu_;
    QWidget *window_;
    std::optional<QStringList> toWrite_;  // the lists not written yet
    QTimer *timer_ = nullptr;
};

} // namespace app
