// A second floor for start-up: the empty QMainWindow with one line of text.
// The first text a program draws sets up the font system (fontconfig reads its
// configuration, a font is opened, glyphs are rendered), which the empty
// window never does; this one shows what that alone costs.
#include "firstframe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(594, 446);
    window.setCentralWidget(new QLabel(QStringLiteral("Gorvane: Orks"), &window));
    new bench::ExitAtFirstIdleFrame(&window);
    window.show();
    return QApplication::exec();
}
