// The floor for start-up: the emptiest QMainWindow program, as large as
// Gorvane's window, ending at its first idle frame as the Gorvane one does.
#include "firstframe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(594, 446);
    new bench::ExitAtFirstIdleFrame(&window);
    window.show();
    return QApplication::exec();
}
