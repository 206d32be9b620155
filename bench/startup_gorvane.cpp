// Gorvane's start-up, as its main() does it, ending at the first idle frame.
// Kept in step with app/main.cpp: the same application object, title and
// forms in the same order.
#include "app/mainwindow.h"
#include "app/aboutbox.h"
#include "app/identity.h"
#include "print/reportform.h"
#include "widgets/readablestyle.h"

#include "firstframe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    app::setDesktopIdentity();
    widgets::ReadableStyle::install();

    TOrks orks;
    TReportForm reportForm(&orks);
    TForm3 form3(&orks);
    orks.attachForms(&reportForm, &form3);

    new bench::ExitAtFirstIdleFrame(&orks);
    orks.show();
    return QApplication::exec();
}
