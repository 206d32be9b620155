// Start-up: the application object, its title, the three forms in their order,
// and the event loop.
#include "app/Unit1.h"
#include "app/Unit3.h"
#include "app/messagebox.h"
#include "print/Unit2.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(kAppTitle);

    TOrks orks;                    // the first form is the main form
    TReportForm reportForm(&orks); // hidden: holds the printable sheet
    TForm3 form3(&orks);           // hidden: the about box
    orks.attachForms(&reportForm, &form3);

    orks.show();
    return QApplication::exec();
}
