#pragma once
// What the start-up benchmark times in a child process: from the process's
// start to the first frame of the main window painted, with the event queue run
// dry afterwards, the moment a user has a finished window that answers at once.
// The process then ends on the spot: tearing the window down is not start-up.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace bench {

class ExitAtFirstIdleFrame : public QObject
{
public:
    explicit ExitAtFirstIdleFrame(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // Runs once the paint (and its flush) is over.
            QTimer::singleShot(0, this, [] {
                QAbstractEventDispatcher *dispatcher = QCoreApplication::eventDispatcher();
                while (dispatcher->processEvents(QEventLoop::AllEvents)) {
                }
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};

} // namespace bench
