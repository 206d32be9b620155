#pragma once
// Crash recovery: while the list has unsaved changes a copy of it is kept aside
// (at most once a second), and the next start offers back the copy a program
// that died left. A restored list is where the window's undo history begins.

#include <QObject>
#include <QString>

#include <memory>

class QDateTime;
class QTimer;
class QUndoStack;
class QWidget;

namespace armylist {
class ArmyListModel;
}

namespace files {
class RecoveryStore;
}

namespace app {

// The question after a crash: which list (its army name, its file's name, or
// both) and when it was last changed, as the day reads from `now`.
QString recoveryQuestion(const QString &armyName, const QString &listPath, const QDateTime &changed,
                         const QDateTime &now);

class RecoveryController : public QObject
{
    Q_OBJECT
public:
    // The question stands over `window`, a child of which this becomes.
    RecoveryController(armylist::ArmyListModel *model, QUndoStack *undoStack, QWidget *window);
    ~RecoveryController() override;

    // Asks whether to restore the list a program that died left, if any; true
    // when one was restored (shown as changed, so that a save or the close
    // question follows).
    bool offer();
    // From now on a copy follows every change of the list, so that a crash or
    // a kill loses nothing.
    void enable();
    // A clean end: the copy and its lock go.
    void finish();

private:
    void write();
    void writeSoon();
    void dropRestoredCopy();

    armylist::ArmyListModel *model_;
    QUndoStack *undoStack_;
    QWidget *window_;
    std::unique_ptr<files::RecoveryStore> store_;
    QTimer *timer_ = nullptr;
    // The copy a list was restored from, kept until this program's own is written.
    QString restoredCopy_;
};

} // namespace app
