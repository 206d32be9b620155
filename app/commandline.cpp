#include "app/commandline.h"

#include "app/appinfo.h"
#include "armylist/armylist.h"
#include "armylist/armystatus.h"
#include "files/listservice.h"
#include "files/iomessages.h"
#include "print/reportrenderer.h"
#include "sheet/reportlayout.h"
#include "sheet/sheetfill.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace app::cli {

namespace {

struct ConversionOption {
    Action action;
    const char *name;
    const char *description;
};

const ConversionOption kConversions[] = {
    {Action::ExportHtml, "export-html", "Write the list's HTML page to <OUT>, as \"Export to HTM-file...\" does."},
    {Action::ExportSkv, "export-skv",
     "Write the list's semicolon-separated file to <OUT>, as \"Export to SKV-file...\" does."},
    {Action::PrintPdf, "print-pdf", "Write the list's A4 army sheet to <OUT> as a PDF, as \"Print Army...\" fills it."},
};

// One parser for reading the arguments and for the help text.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    std::vector<QCommandLineOption> conversions;
    QCommandLineOption check;
    QCommandLineOption limit;

    Parser()
        : help(QStringList{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit."))
        , version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                  QStringLiteral("Show the version and exit."))
        , check(QStringLiteral("check"),
                QStringLiteral("Check every FILE against its points limit and the force-organisation chart, one "
                               "line each: the points, the slots per category and the verdict. Exit status 0 "
                               "when every list is within its limit and legal, 1 when any is not, 2 when any "
                               "could not be read."))
        , limit(QStringLiteral("limit"),
                QStringLiteral("With --check: check every list against <N> points instead of its own limit "
                               "(0: no limit)."),
                QStringLiteral("N"))
    {
        parser.setApplicationDescription(QStringLiteral(
            "An army-list builder for Orks. With a FILE alone it starts with that list opened;\n"
            "with one of the options below it converts FILE, or checks one or more, without a window\n"
            "and without a display."));
        parser.addOption(help);
        parser.addOption(version);
        for (const ConversionOption &c : kConversions) {
            conversions.emplace_back(QLatin1String(c.name), QLatin1String(c.description), QStringLiteral("OUT"));
            parser.addOption(conversions.back());
        }
        parser.addOption(check);
        parser.addOption(limit);
        // Qt's own options (-style, -platform, -session from a session manager...)
        // stay accepted; the application object takes them out and acts on them.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                 "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "style",
                                 "stylesheet", "session", "display", "name", "qmljsdebugger"}) {
            QCommandLineOption qtOption(QLatin1String(name), QString(), QStringLiteral("value"));
            qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(qtOption);
        }
        for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
            QCommandLineOption qtOption{QLatin1String(name)};
            qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(qtOption);
        }
        parser.addPositionalArgument(QStringLiteral("FILE"),
                                     QStringLiteral("An army-list file (.gvr); --check takes several."),
                                     QStringLiteral("[FILE...]"));
    }
};

Request error(const QString &text)
{
    Request request;
    request.action = Action::Error;
    request.error = text;
    return request;
}

// What a fresh window holds once it has opened the file and recomputed its totals.
struct OpenedList {
    armylist::Document document;
    QString totalCaption;
};

// A failure names the file it is about, so that a loop over many lists says which one.
QString aboutFile(const QString &path, const QString &message)
{
    return message.contains(path) ? message : path + QStringLiteral(": ") + message;
}

std::optional<OpenedList> openAsFreshWindow(const QString &path, QString *failure)
{
    // The window's start: empty header fields, today's date and an empty grid.
    const files::OpenOutcome opened = files::openList(path, armylist::freshDocument(), {});
    if (!opened.error.isEmpty()) {
        *failure = opened.error;
        return std::nullopt;
    }
    const files::ReadResult &read = opened.read;
    // The window shows what it could read of a damaged file along with the
    // message; a conversion writes nothing rather than a sheet of half a list.
    if (!read.message.isEmpty()) {
        *failure = aboutFile(path, read.message);
        return std::nullopt;
    }

    const armylist::TotalsResult totals = armylist::computeTotals(read.document.rows);
    if (!totals.totals) {
        *failure = aboutFile(path, armylist::notAnIntegerMessage(totals.badCost));
        return std::nullopt;
    }
    return OpenedList{read.document, armylist::totalPointsCaption(totals)};
}

// The sheet's PDF as the preview's printer writes it when told to print to a
// file. Made in memory, so that it is written like every other file: whole or
// not at all, and nothing left behind when the program is stopped.
std::optional<QByteArray> sheetPdf(const OpenedList &list, const QString &output, QString *failure)
{
    sheet::Report sheet = sheet::armySheet(kVersion);
    sheet::fillSheet(sheet, list.document, list.totalCaption, kVersion);
    QByteArray bytes = print::pdfDocument(sheet);
    if (bytes.isEmpty()) {
        *failure = files::cannotWriteMessage(output, QCoreApplication::translate("cli", "the sheet could not be drawn"));
        return std::nullopt;
    }
    return bytes;
}

} // namespace

QStringList arguments(int argc, char *argv[])
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

bool isConversion(Action action)
{
    return action == Action::ExportHtml || action == Action::ExportSkv || action == Action::PrintPdf;
}

Request parseArguments(const QStringList &arguments)
{
    Parser p;
    if (!p.parser.parse(arguments))
        return error(p.parser.errorText());
    if (p.parser.isSet(p.help)) {
        Request request;
        request.action = Action::Help;
        return request;
    }
    if (p.parser.isSet(p.version)) {
        Request request;
        request.action = Action::Version;
        return request;
    }

    Request request;
    QStringList given;
    for (std::size_t i = 0; i < p.conversions.size(); ++i) {
        const QStringList values = p.parser.values(p.conversions[i]);
        if (values.isEmpty())
            continue;
        const QString name = QStringLiteral("--") + QLatin1String(kConversions[i].name);
        if (values.size() > 1)
            return error(name + QStringLiteral(" is given more than once."));
        given << name;
        request.action = kConversions[i].action;
        request.output = values.constFirst();
    }
    if (p.parser.isSet(p.check)) {
        given << QStringLiteral("--check");
        request.action = Action::Check;
    }
    if (given.size() > 1)
        return error(QStringLiteral("Give only one of ") + given.join(QStringLiteral(", ")) + QLatin1Char('.'));

    const QStringList files = p.parser.positionalArguments();
    const QStringList limits = p.parser.values(p.limit);
    if (!limits.isEmpty() && request.action != Action::Check)
        return error(QStringLiteral("--limit goes with --check."));
    if (request.action == Action::Check) {
        if (limits.size() > 1)
            return error(QStringLiteral("--limit is given more than once."));
        if (!limits.isEmpty()) {
            const std::optional<int> limit = armylist::parseInteger(limits.constFirst());
            if (!limit || *limit < 0 || *limit > armylist::kMaxPointsLimit)
                return error(QStringLiteral("--limit takes a number of points from 0 to ") +
                             QString::number(armylist::kMaxPointsLimit) + QStringLiteral(", not '") +
                             armylist::quotedExcerpt(limits.constFirst()) + QStringLiteral("'."));
            request.limit = *limit;
        }
        if (files.isEmpty())
            return error(QStringLiteral("--check needs at least one army-list file."));
        request.inputs = files;
        return request;
    }
    if (files.size() > 1)
        return error(QStringLiteral("Give one army-list file, not ") + QString::number(files.size()) +
                     QLatin1Char('.'));
    if (isConversion(request.action) && files.isEmpty())
        return error(given.constFirst() + QStringLiteral(" needs the army-list file to convert."));
    if (isConversion(request.action) && request.output.isEmpty())
        return error(given.constFirst() + QStringLiteral(" needs the name of the file to write."));
    if (!files.isEmpty())
        request.input = files.constFirst();
    return request;
}

namespace {

bool isPlatformOption(QByteArrayView argument)
{
    return argument == "-platform" || argument == "--platform";
}

bool isPlatformAssignment(QByteArrayView argument)
{
    return argument.startsWith("-platform=") || argument.startsWith("--platform=");
}

// The value of the last -platform option, if any.
QString platformArgument(const QStringList &arguments)
{
    QString platform;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if ((a == QLatin1String("-platform") || a == QLatin1String("--platform")) && i + 1 < arguments.size())
            platform = arguments.at(++i);
        else if (a.startsWith(QLatin1String("-platform=")) || a.startsWith(QLatin1String("--platform=")))
            platform = a.section(u'=', 1);
    }
    return platform;
}

void quietAboutTheSession(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A conversion run by root or from a cron job has no runtime folder; Qt
    // notes that it uses another, which is of no concern to a conversion.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    QTextStream(stderr) << qFormatLogMessage(type, context, message) << '\n';
}

} // namespace

void useOffscreenPlatform(int &argc, char **&argv, std::vector<char *> &storage)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    storage.clear();
    for (int i = 0; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        if (i > 0 && isPlatformOption(argument)) {
            ++i;  // and its value
            continue;
        }
        if (i > 0 && isPlatformAssignment(argument))
            continue;
        storage.push_back(argv[i]);
    }
    argc = int(storage.size());
    storage.push_back(nullptr);
    argv = storage.data();
    qInstallMessageHandler(quietAboutTheSession);
}

PrivateRuntimeFolder::PrivateRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    // Made with mode 0700, as Qt wants a runtime folder to be.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/gorvane-runtime-XXXXXX"));
    if (!dir.isValid())
        return;
    dir.setAutoRemove(false);
    path_ = dir.path();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path_));
}

PrivateRuntimeFolder::~PrivateRuntimeFolder()
{
    if (path_.isEmpty())
        return;
    QDir(path_).removeRecursively();
    qunsetenv("XDG_RUNTIME_DIR");
}

bool hasDisplay(const QStringList &arguments)
{
    QString platforms = platformArgument(arguments);
    if (platforms.isEmpty())
        platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY") || arguments.contains(QLatin1String("-display")) ||
                     arguments.contains(QLatin1String("--display"));
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platforms.isEmpty())
        return x11 || wayland;
    // A list of platforms is tried in turn; one that can start is enough.
    for (const QString &entry : platforms.split(u';', Qt::SkipEmptyParts)) {
        const QString name = entry.section(u':', 0, 0);
        if (name == QLatin1String("xcb")) {
            if (x11)
                return true;
        } else if (name.startsWith(QLatin1String("wayland"))) {
            if (wayland)
                return true;
        } else {
            return true;  // offscreen, a framebuffer, VNC...: the user's own choice
        }
    }
    return false;
}

QString noDisplayMessage(const QString &programName)
{
    return programName +
           QCoreApplication::translate("cli", ": no display to show the window on; to convert a list without one, see --help");
}

namespace {

// The --version text as GNU programs give it: name and version on the first
// line, then the copyright, the licence and the absence of warranty.
QString versionText()
{
    return kCommandName + u' ' + QCoreApplication::applicationVersion() + u'\n' + kCopyright + u'\n' +
           QStringLiteral("License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n");
}

// Writes `text` to standard output and makes sure it got there: a full disk,
// a closed pipe or a closed descriptor would otherwise lose the text while
// the program reports success. Gives the system's reason, or empty.
QString writeStandardOutput(const QString &text)
{
    QTextStream out(stdout);
    out << text;
    out.flush();
    int error = out.status() == QTextStream::Ok ? 0 : errno;
    if (std::fflush(stdout) != 0 && error == 0)
        error = errno;
    if (error == 0 && (out.status() != QTextStream::Ok || std::ferror(stdout)))
        error = EIO;
    return error == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

int answer(const Request &request, const QString &programName)
{
    QString text;
    switch (request.action) {
    case Action::Help: {
        Parser p;
        // The help text starts with the name the program was started by.
        text = p.parser.helpText();
        const QString usage = QStringLiteral("Usage: ");
        const qsizetype end = text.indexOf(QLatin1Char(' '), usage.size());
        if (text.startsWith(usage) && end > 0)
            text.replace(usage.size(), end - usage.size(), programName);
        break;
    }
    case Action::Version:
        text = versionText();
        break;
    case Action::Error:
        QTextStream(stderr) << programName << ": " << request.error << '\n'
                            << "Try '" << programName << " --help' for more information.\n";
        return 2;
    default:
        return 0;
    }
    const QString failure = writeStandardOutput(text);
    if (failure.isEmpty())
        return 0;
    QTextStream(stderr) << programName << ": write error: " << failure << '\n';
    return 1;
}

int convert(const Request &request, QTextStream &errors)
{
    // Messages name files by full path, as the file dialogs return them.
    const QString input = QFileInfo(request.input).absoluteFilePath();
    const QString output = QFileInfo(request.output).absoluteFilePath();
    auto fail = [&errors](const QString &message) {
        errors << "gorvane: " << message << '\n';
        errors.flush();
        return 1;
    };

    QString failure;
    const std::optional<OpenedList> list = openAsFreshWindow(input, &failure);
    if (!list)
        return fail(failure);

    QByteArray bytes;
    switch (request.action) {
    case Action::ExportHtml:
        bytes = files::exportBytes(files::ExportKind::Html, list->document.rows, list->totalCaption);
        break;
    case Action::ExportSkv:
        bytes = files::exportBytes(files::ExportKind::Skv, list->document.rows, list->totalCaption);
        break;
    case Action::PrintPdf: {
        const std::optional<QByteArray> pdf = sheetPdf(*list, output, &failure);
        if (!pdf)
            return fail(failure);
        bytes = *pdf;
        break;
    }
    default:
        return fail(QStringLiteral("nothing to convert"));
    }

    // Written over its own input, the list would be gone; a link or a second
    // name of the same file counts as the file itself.
    const files::Outcome written = files::writeExport(output, bytes, input);
    if (written.ok)
        return 0;
    if (!written.reason.isEmpty())
        // The menu's message, with the file and the reason a terminal can show.
        return fail(output + QStringLiteral(": ") + written.message + QStringLiteral(" (") + written.reason +
                    QLatin1Char(')'));
    return fail(written.message);
}

} // namespace app::cli

namespace app::cli {

CheckedList checkLine(const QString &name, const armylist::Document &document, int limit)
{
    const armylist::TotalsResult totals = armylist::computeTotals(document.rows);
    const armylist::ArmyStatus status = armylist::armyStatus(totals, limit, document.chart);
    // Plain digits whatever the locale: an organiser's script reads these lines.
    const QLocale plain = QLocale::c();
    const QString points = totals.totals ? QString::number(totals.totals->totalPoints()) : armylist::unknownTotalCaption();
    QStringList parts{limit > 0 ? QStringLiteral("%1 of %2 pts").arg(points).arg(limit) : points + QStringLiteral(" pts")};
    if (!totals.totals) {
        // The totals cannot be summed, so neither points nor slots can be judged.
        parts << armylist::notAnIntegerMessage(totals.badCost);
        return {name + QStringLiteral(": ") + parts.join(QStringLiteral("; ")), false};
    }
    QStringList slots;
    for (const armylist::Category c : armylist::verdictOrder())
        slots << armylist::categoryName(c) + u' ' + QString::number(totals.totals->slots[c]);
    parts << slots.join(QStringLiteral(", "));
    for (const armylist::Breach &breach : status.breaches)
        parts << armylist::breachText(breach, plain);
    if (status.overLimit())
        parts << QStringLiteral("%1 pts over").arg(status.over());
    if (!status.needsWarning())
        parts << QStringLiteral("legal");
    return {name + QStringLiteral(": ") + parts.join(QStringLiteral("; ")), !status.needsWarning()};
}

int check(const Request &request, QTextStream &out, QTextStream &errors)
{
    // One context for every list: today's date and the locale are looked up once.
    files::ReadContext context;
    const armylist::Document fresh = armylist::freshDocument();
    int status = 0;
    for (const QString &input : request.inputs) {
        const files::OpenOutcome opened = files::openList(input, fresh, context);
        QString failure = opened.error;
        // A list cut short or not a list at all cannot be judged; a date that
        // could not be read does not matter to the check.
        if (failure.isEmpty() && (opened.read.refused || opened.read.cutShort))
            failure = opened.read.message;
        if (!failure.isEmpty()) {
            out.flush();
            errors << "gorvane: " << aboutFile(input, failure) << '\n';
            errors.flush();
            status = 2;
            continue;
        }
        const armylist::Document &list = opened.read.document;
        const CheckedList checked = checkLine(input, list, request.limit >= 0 ? request.limit : list.pointsLimit);
        out << checked.line << '\n';
        if (!checked.passes && status == 0)
            status = 1;
    }
    out.flush();
    return status;
}

} // namespace app::cli
