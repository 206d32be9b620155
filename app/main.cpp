// Start-up: the command line, then the application object, its title, the
// three forms in their order, the window's start, and the event loop.
#include "app/aboutbox.h"
#include "app/appinfo.h"
#include "app/commandline.h"
#include "app/identity.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/windowstate.h"
#include "print/reportform.h"
#include "widgets/readablestyle.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>

#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationVersion(app::kVersion);
    const QStringList arguments = app::cli::arguments(argc, argv);
    // Read before the application object exists: a conversion must not ask
    // for a display, and neither must --help.
    const app::cli::Request request = app::cli::parseArguments(arguments);

    const QString programName = QFileInfo(arguments.value(0, QStringLiteral("gorvane"))).fileName();
    if (request.action == app::cli::Action::Help || request.action == app::cli::Action::Version ||
        request.action == app::cli::Action::Error)
        return app::cli::answer(request, programName);

    if (request.action == app::cli::Action::Check) {
        // No window, no platform: reading and counting need only Qt Core.
        QCoreApplication application(argc, argv);
        QTextStream out(stdout);
        QTextStream errors(stderr);
        return app::cli::check(request, out, errors);
    }

    if (app::cli::isConversion(request.action)) {
        std::vector<char *> withoutPlatform;
        app::cli::useOffscreenPlatform(argc, argv, withoutPlatform);
        const app::cli::PrivateRuntimeFolder runtime;  // outlives the application object
        QApplication application(argc, argv);
        QTextStream errors(stderr);
        return app::cli::convert(request, errors);
    }

    if (!app::cli::hasDisplay(arguments)) {
        QTextStream(stderr) << app::cli::noDisplayMessage(programName) << '\n';
        return 1;
    }
    QApplication application(argc, argv);
    // Lets the desktop match the window to its launcher and give it its icon.
    app::setDesktopIdentity();
    widgets::ReadableStyle::install();  // check boxes that stay visible on a dark desktop

    TOrks orks;                    // the first form is the main form
    TReportForm reportForm(&orks); // hidden: holds the printable sheet
    TForm3 form3(&orks);           // hidden: the about box
    orks.attachForms(&reportForm, &form3);

    orks.windowState()->restore();
    app::startWindow(orks, request.input, /*recovery=*/true);
    const int status = QApplication::exec();
    orks.windowState()->save();
    return status;
}
