#pragma once
// The army's status in the window's status bar: the points limit
// (PointsLimit1), the status line (ArmyStatus1) with a warning sign beside it
// when the list is over its limit, breaks its chart or cannot be summed, and
// the "Force Organisation" choice of the "Edit" menu (ChartStandard1,
// ChartNone1). It only shows and offers changes: the limit and the chart are
// the list's, changed through undo commands the window applies
// (changeRequested), and shown again from the model's signals.

#include <QObject>
#include <QString>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QSpinBox;
class QUndoCommand;

namespace armylist {
class ArmyListModel;
}

namespace app {

class WindowState;

class ArmyStatus : public QObject
{
    Q_OBJECT
public:
    // Its widgets go into `window`'s own status bar, permanent (a passing
    // message never hides them); its submenu goes at the end of `editMenu`.
    ArmyStatus(armylist::ArmyListModel *model, WindowState &state, QMainWindow *window, QMenu *editMenu);

    // The limit a new list starts with: the one last set, kept in the settings.
    int limitForNewList() const;

    QSpinBox *limitBox() const { return limit_; }
    QLabel *statusLabel() const { return status_; }

Q_SIGNALS:
    // A change of the list to apply (the window pushes it on its undo stack).
    void changeRequested(QUndoCommand *command);

private:
    void showLimit();
    void showChart();
    void showStatus();
    void limitEdited(int limit);

    armylist::ArmyListModel *model_;
    WindowState &state_;
    QSpinBox *limit_ = nullptr;
    QLabel *warning_ = nullptr;
    QLabel *status_ = nullptr;
    QAction *standard_ = nullptr;
    QAction *none_ = nullptr;
    QString shown_;
};

} // namespace app
