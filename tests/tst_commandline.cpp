// The command line: a list opened at start as "Open..." opens it, and the
// three conversions, run as a separate program with no display, writing what
// the menu writes for the same list.
#include "gridtesting.h"
#include "app/mainwindow.h"
#include "app/commandline.h"
#include "app/startup.h"
#include "files/armylistfile.h"
#include "print/reportform.h"
#include "widgets/armygrid.h"
#include "testsupport.h"

using testsupport::contentsOf;
using testsupport::writeFile;

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <unistd.h>

#ifndef GORVANE_BINARY
#error "GORVANE_BINARY: the path of the program under test"
#endif

using testsupport::DialogAnswers;

namespace {

// Opens `path` in `w` through "Open..." and gives the messages it showed.
QStringList openThroughTheMenu(TOrks &w, const QString &path)
{
    DialogAnswers answers(path);
    testsupport::trigger(w, "Load1");
    return answers.messages;
}

struct Run {
    bool finished = false;
    int status = -1;
    QString out;
    QString err;
};

// The installed program as a club organiser's loop runs it: no platform chosen
// and no display to be had, so a conversion that tried to show a window fails.
Run runGorvane(const QStringList &arguments, const QString &workingDirectory = {},
               const QProcessEnvironment &extra = {}, const QString &standardOutputFile = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    for (const QString &name : extra.keys())
        env.insert(name, extra.value(name));
    QProcess process;
    process.setProcessEnvironment(env);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    if (!standardOutputFile.isEmpty())
        process.setStandardOutputFile(standardOutputFile);
    process.start(QStringLiteral(GORVANE_BINARY), arguments);
    Run run;
    run.finished = process.waitForFinished(120000);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The words of a PDF with their boxes, one per line, as pdftotext places them.
QStringList pdfWords(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return {};
    static const QRegularExpression wordRe(QStringLiteral(R"(<word [^>]*>.*?</word>)"));
    QStringList words;
    for (const QRegularExpressionMatch &m : wordRe.globalMatch(QString::fromUtf8(pdftotext.readAllStandardOutput())))
        words << m.captured(0);
    return words;
}

void setEdit(TOrks &w, const char *name, const QString &text)
{
    w.findChild<QLineEdit *>(QLatin1String(name))->setText(text);
}

// A list with what the outputs must carry unchanged: markup characters, a
// semicolon, letters beyond ASCII, a row without a name, a custom row, and an
// equipment text longer than the sheet's column.
void fillWindow(TOrks &w)
{
    setEdit(w, "ArmyName", QStringLiteral("Da <Red> Onez & Co; \u00c4rger"));
    setEdit(w, "Author", QStringLiteral("J\u00fcrgen"));
    w.findChild<QDateEdit *>(QStringLiteral("Date"))->setDate(QDate(2024, 3, 9));
    const QList<QStringList> rows{
        {"Warboss", "5", "2", "10", "5", "3", "4", "4", "9", "2+", "Power claw, Mega armour", "115", "HQ"},
        {"16 Sluggaboyz", "4", "2", "3", "4", "1", "2", "2", "7", "6+",
         "Slugga, Close combat weapon, Frag & Krak stikkbombz; <i>waaagh</i>", "144", "T"},
        {"- Nob", "4", "2", "4", "4", "1", "3", "3", "7", "6+", "Big choppa", "10", "t"},
        {"", "", "", "", "", "", "", "", "", "", "a note without a name", "", ""},
        {"Weirdboy", "4", "2", "3", "4", "2", "2", "2", "7", "-",
         "Squig-skin headdress, Warphead, and a long list of gubbinz that does not fit on one "
         "line of the sheet's equipment column at all, however small the print",
         "50", "cu"},
    };
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 1; c <= 13; ++c)
            gridtesting::setCellText(w.grid(), c, r + 1, rows[r][c - 1]);
}

// A list of the given rows (code and cost each) with a limit and a chart,
// written as the program writes it.
QByteArray listFile(const QList<std::pair<QString, int>> &rows, int limit,
                    armylist::Chart chart = armylist::Chart::Standard)
{
    armylist::Document d;
    d.name = QStringLiteral("Goffs");
    d.date = QDate(2026, 12, 17);
    d.pointsLimit = limit;
    d.chart = chart;
    for (int r = 0; r < rows.size(); ++r) {
        armylist::cell(d.rows[r], armylist::kNameColumn) = QStringLiteral("Unit %1").arg(r + 1);
        armylist::cell(d.rows[r], armylist::kCostColumn) = QString::number(rows[r].second);
        armylist::cell(d.rows[r], armylist::kCodeColumn) = rows[r].first;
    }
    return files::writeArmyList(d, QLocale::c());
}

// 1495 points: HQ 1, Troops 3, Elites 1, Fast Attack 1, Heavy Support 2, and a leader.
QByteArray goffFile(int limit)
{
    return listFile({{"HQ", 245}, {"hq", 50}, {"T", 200}, {"T", 200}, {"T", 200}, {"E", 150}, {"FA", 150},
                     {"HS", 150}, {"HS", 150}},
                    limit);
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void conversionWritesWhatTheMenuWrites_data();
    void conversionWritesWhatTheMenuWrites();
    void conversionOfABrokenListFails_data();
    void conversionOfABrokenListFails();
    void unwritableOutputFails();
    void outputThatIsTheInputIsRefused_data();
    void outputThatIsTheInputIsRefused();
    void sheetOnAFullDiskFailsAndLeavesNothing();
    void conversionsLeaveNoRuntimeFolder();
    void windowWithoutADisplaySaysSo();
    void conversionIgnoresThePlatformOption();

    void arguments_data();
    void arguments();
    void helpAndVersionNeedNoDisplay();
    void answerThatCannotBeWrittenFails_data();
    void answerThatCannotBeWrittenFails();

    void fileArgumentOpensTheList();
    void fileArgumentMessagesNameTheFullPath();

    void checkJudgesEachList_data();
    void checkJudgesEachList();
    void checkGoesOnPastUnreadableLists();

private:
    QTemporaryDir dir_;
    QString saved_;     // the list as the window saved it
    QString menuHtml_;  // what the menu wrote for it, opened in a fresh window
    QString menuSkv_;
    QString menuPdf_;
    QString menuTotal_;
};

void TestCommandLine::initTestCase()
{
    QVERIFY(dir_.isValid());
    saved_ = dir_.filePath(QStringLiteral("saved.gvr"));
    menuHtml_ = dir_.filePath(QStringLiteral("menu.htm"));
    menuSkv_ = dir_.filePath(QStringLiteral("menu.skv"));
    menuPdf_ = dir_.filePath(QStringLiteral("menu.pdf"));

    {
        TOrks author;
        fillWindow(author);
        DialogAnswers answers(saved_);
        testsupport::trigger(author, "Save1");
        QCOMPARE(answers.messages, QStringList());
    }
    QVERIFY(QFile::exists(saved_));

    // A fresh window opens the list, then each menu item writes its file.
    TOrks w;
    QCOMPARE(openThroughTheMenu(w, saved_), QStringList());
    menuTotal_ = w.totalCaption();
    QCOMPARE(menuTotal_, QStringLiteral("319"));
    {
        DialogAnswers answers(menuHtml_);
        testsupport::trigger(w, "SaveAsHTMfile1");
    }
    {
        DialogAnswers answers(menuSkv_);
        testsupport::trigger(w, "SaveAsSKVfile1");
    }
    {
        // "Print Army..." fills the sheet and shows the preview, which prints
        // to a PDF file as the user's print command would.
        DialogAnswers answers([](QFileDialog *d) { d->reject(); },
                              [](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
        testsupport::trigger(w, "Index1");
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(menuPdf_);
    w.reportForm()->setUpPrinter(&printer);
    w.reportForm()->print(&printer);
    for (const QString &path : {menuHtml_, menuSkv_, menuPdf_})
        QVERIFY2(!contentsOf(path).isEmpty(), qPrintable(path));
}

void TestCommandLine::conversionWritesWhatTheMenuWrites_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("menuFile");
    QTest::addColumn<bool>("pdf");
    QTest::newRow("html") << QStringLiteral("--export-html") << menuHtml_ << false;
    QTest::newRow("skv") << QStringLiteral("--export-skv") << menuSkv_ << false;
    QTest::newRow("pdf") << QStringLiteral("--print-pdf") << menuPdf_ << true;
}

void TestCommandLine::conversionWritesWhatTheMenuWrites()
{
    QFETCH(QString, option);
    QFETCH(QString, menuFile);
    QFETCH(bool, pdf);

    // An earlier file of that name is replaced.
    const QString out = dir_.filePath(QStringLiteral("cli-") + QFileInfo(menuFile).fileName());
    QVERIFY(writeFile(out, "an earlier file"));
    const Run run = runGorvane({option, out, saved_});
    QVERIFY(run.finished);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    // Qt may note things about the environment; the program itself says nothing.
    QVERIFY2(!run.err.contains(QStringLiteral("gorvane:")), qPrintable(run.err));

    if (!pdf) {
        QCOMPARE(contentsOf(out), contentsOf(menuFile));
        QVERIFY(contentsOf(out).contains(menuTotal_.toUtf8()));
        return;
    }
    QVERIFY(contentsOf(out).startsWith("%PDF"));
    const QStringList words = pdfWords(out);
    QVERIFY2(!words.isEmpty(), "pdftotext (poppler-utils) gave no words");
    QCOMPARE(words, pdfWords(menuFile));
    // The header as filled: the author and the total the window computed.
    QVERIFY(words.filter(QStringLiteral(">J\u00fcrgen<")).size() == 1);
    QVERIFY(words.filter(QStringLiteral(">%1<").arg(menuTotal_)).size() == 1);
}

void TestCommandLine::conversionOfABrokenListFails_data()
{
    QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
    const QByteArray good = contentsOf(saved_);
    QTest::newRow("not a list") << QByteArray("GVX\r\nOrks\r\n41\r\n");
    QTest::newRow("another army") << QByteArray("GVR\r\nEldar\r\n41\r\nEND\r\n");
    QTest::newRow("unknown version") << QByteArray("GVR\r\nOrks\r\n42\r\nEND\r\n");
    QTest::newRow("cut short") << good.left(good.indexOf("Warboss"));
    QList<QByteArray> lines = good.split('\n');
    lines[5] = "31/31/31\r";  // line 6: the date
    QTest::newRow("date unreadable") << lines.join('\n');
    QTest::newRow("cost not a number") << QByteArray(good).replace("\r\n115\r\n", "\r\n11x\r\n");
    QTest::newRow("no such file") << QByteArray();
}

// The window's message for the same file goes to standard error, and nothing is written.
void TestCommandLine::conversionOfABrokenListFails()
{
    QFETCH(QByteArray, bytes);
    const QString input = dir_.filePath(QStringLiteral("broken.gvr"));
    QFile::remove(input);
    if (!bytes.isEmpty())
        QVERIFY(writeFile(input, bytes));

    TOrks window;
    const QStringList windowMessages = openThroughTheMenu(window, input);
    QCOMPARE(windowMessages.size(), 1);

    for (const char *option : {"--export-html", "--export-skv", "--print-pdf"}) {
        const QString out = dir_.filePath(QStringLiteral("broken.out"));
        const Run run = runGorvane({QLatin1String(option), out, input});
        QVERIFY(run.finished);
        QVERIFY2(run.status != 0, option);
        QVERIFY2(run.err.contains(windowMessages.constFirst()), qPrintable(run.err));
        QVERIFY2(run.err.contains(input), qPrintable(run.err));
        QVERIFY2(!QFile::exists(out), option);
    }
}

void TestCommandLine::unwritableOutputFails()
{
    const QString out = dir_.filePath(QStringLiteral("no such folder/army.htm"));
    const Run run = runGorvane({QStringLiteral("--export-html"), out, saved_});
    QVERIFY(run.finished);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(out), qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("File access error!")), qPrintable(run.err));
}

void TestCommandLine::outputThatIsTheInputIsRefused_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("spelling");
    for (const char *option : {"--export-html", "--export-skv", "--print-pdf"}) {
        for (const char *spelling : {"same path", "dot slash", "symbolic link", "hard link", "other letter case"})
            QTest::addRow("%s, %s", option, spelling) << QString::fromLatin1(option) << QString::fromLatin1(spelling);
    }
}

// Written over its own input, the list would be gone: refused, whichever
// name leads to the same file.
void TestCommandLine::outputThatIsTheInputIsRefused()
{
    QFETCH(QString, option);
    QFETCH(QString, spelling);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString list = dir.filePath(QStringLiteral("l.gvr"));
    QVERIFY(QFile::copy(saved_, list));
    const QByteArray before = contentsOf(list);

    QString output;
    if (spelling == QLatin1String("same path")) {
        output = QStringLiteral("l.gvr");
    } else if (spelling == QLatin1String("dot slash")) {
        output = QStringLiteral("./l.gvr");
    } else if (spelling == QLatin1String("symbolic link")) {
        QVERIFY(QFile::link(list, dir.filePath(QStringLiteral("link"))));
        output = QStringLiteral("link");
    } else if (spelling == QLatin1String("other letter case")) {
        // A case-insensitive file system takes it for l.gvr; here it is a
        // file of its own, but the name alone says it might be the list.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("L.GVR")), "another file"));
        output = QStringLiteral("L.GVR");
    } else {
        QCOMPARE(::link(QFile::encodeName(list).constData(),
                        QFile::encodeName(dir.filePath(QStringLiteral("hard"))).constData()),
                 0);
        output = QStringLiteral("hard");
    }
    const Run run = runGorvane({option, output, QStringLiteral("l.gvr")}, dir.path());
    QVERIFY(run.finished);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(dir.filePath(output.section(u'/', -1))), qPrintable(run.err));
    QVERIFY2(run.err.contains(list), qPrintable(run.err));
    QCOMPARE(contentsOf(list), before);
}

// The sheet is made in memory and written as every other file is: on a full
// disk the conversion fails, names the cause and leaves nothing behind, not
// even in the temporary folder.
void TestCommandLine::sheetOnAFullDiskFailsAndLeavesNothing()
{
    testsupport::TinyTmpfs small(QStringLiteral("12k"));
    if (!small.mounted())
        QSKIP("this machine does not let tests mount a file system");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // Qt's runtime folder, which a session normally has, is kept out of the
    // temporary folder: only what the conversion itself leaves counts here.
    QProcessEnvironment tmp;
    tmp.insert(QStringLiteral("TMPDIR"), small.path());
    tmp.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    const QString out = small.filePath(QStringLiteral("sheet.pdf"));
    const Run run = runGorvane({QStringLiteral("--print-pdf"), out, saved_}, {}, tmp);
    QVERIFY(run.finished);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(QStringLiteral("No space left on device")), qPrintable(run.err));
    QCOMPARE(QDir(small.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    // With only the temporary folder full, the sheet is still written.
    const QString elsewhere = dir.filePath(QStringLiteral("sheet.pdf"));
    const Run fine = runGorvane({QStringLiteral("--print-pdf"), elsewhere, saved_}, {}, tmp);
    QVERIFY(fine.finished);
    QCOMPARE(fine.status, 0);
    QVERIFY(contentsOf(elsewhere).startsWith("%PDF"));
    QCOMPARE(QDir(small.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// Without a runtime folder in the environment (root, a cron job) Qt would
// make one in the temporary folder and leave it; a conversion leaves nothing.
void TestCommandLine::conversionsLeaveNoRuntimeFolder()
{
    QTemporaryDir tmp;
    QTemporaryDir dir;
    QVERIFY(tmp.isValid() && dir.isValid());
    QProcessEnvironment env;
    env.insert(QStringLiteral("TMPDIR"), tmp.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString());
    for (const char *option : {"--export-html", "--export-skv", "--print-pdf"}) {
        const QString out = dir.filePath(QStringLiteral("out-") + QLatin1String(option + 2));
        const Run run = runGorvane({QLatin1String(option), out, saved_}, {}, env);
        QVERIFY(run.finished);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QVERIFY(QFile::exists(out));
        QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
}

void TestCommandLine::windowWithoutADisplaySaysSo()
{
    const Run run = runGorvane({saved_});
    QVERIFY(run.finished);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, QStringLiteral("gorvane: no display to show the window on; to convert a list without "
                                     "one, see --help\n"));
}

// A conversion needs no display, whatever platform the arguments name, and
// says nothing about the session it runs in.
void TestCommandLine::conversionIgnoresThePlatformOption()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("l.skv"));
    QProcessEnvironment noRuntime;
    noRuntime.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString());
    for (const QStringList &platform : {QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")},
                                        QStringList{QStringLiteral("-platform=xcb")}}) {
        QFile::remove(out);
        const Run run = runGorvane(platform + QStringList{QStringLiteral("--export-skv"), out, saved_}, {}, noRuntime);
        QVERIFY(run.finished);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(contentsOf(out), contentsOf(menuSkv_));
    }
}

void TestCommandLine::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    const int window = int(app::cli::Action::Window), error = int(app::cli::Action::Error);
    QTest::newRow("nothing") << QStringList{} << window << QString() << QString();
    QTest::newRow("a file") << QStringList{"army.gvr"} << window << "army.gvr" << QString();
    QTest::newRow("a file after --") << QStringList{"--", "--army.gvr"} << window << "--army.gvr" << QString();
    QTest::newRow("html") << QStringList{"--export-html", "a.htm", "army.gvr"} << int(app::cli::Action::ExportHtml)
                          << "army.gvr" << "a.htm";
    QTest::newRow("skv, = form") << QStringList{"army.gvr", "--export-skv=a.skv"} << int(app::cli::Action::ExportSkv)
                                 << "army.gvr" << "a.skv";
    QTest::newRow("pdf") << QStringList{"--print-pdf", "a.pdf", "army.gvr"} << int(app::cli::Action::PrintPdf)
                         << "army.gvr" << "a.pdf";
    QTest::newRow("Qt's own option") << QStringList{"-style", "fusion", "army.gvr"} << window << "army.gvr"
                                     << QString();
    QTest::newRow("help") << QStringList{"--help"} << int(app::cli::Action::Help) << QString() << QString();
    QTest::newRow("version") << QStringList{"-v"} << int(app::cli::Action::Version) << QString() << QString();
    QTest::newRow("conversion without a list") << QStringList{"--export-html", "a.htm"} << error << QString()
                                               << QString();
    QTest::newRow("two conversions") << QStringList{"--export-html", "a.htm", "--print-pdf", "a.pdf", "army.gvr"}
                                     << error << QString() << QString();
    QTest::newRow("one conversion twice")
        << QStringList{"--export-skv", "a.skv", "--export-skv", "b.skv", "army.gvr"} << error << QString()
        << QString();
    QTest::newRow("two lists") << QStringList{"a.gvr", "b.gvr"} << error << QString() << QString();
    QTest::newRow("unknown option") << QStringList{"--export-pdf", "a.pdf", "army.gvr"} << error << QString()
                                    << QString();
    QTest::newRow("output missing") << QStringList{"--print-pdf"} << error << QString() << QString();
}

void TestCommandLine::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, input);
    QFETCH(QString, output);
    const app::cli::Request request = app::cli::parseArguments(QStringList{QStringLiteral("gorvane")} + arguments);
    QCOMPARE(int(request.action), action);
    QCOMPARE(request.error.isEmpty(), action != int(app::cli::Action::Error));
    QCOMPARE(request.input, input);
    QCOMPARE(request.output, output);

    // A mistake is told on standard error, without a display.
    if (action == int(app::cli::Action::Error)) {
        const Run run = runGorvane(arguments);
        QVERIFY(run.finished);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(request.error), qPrintable(run.err));
    }
}

void TestCommandLine::helpAndVersionNeedNoDisplay()
{
    const Run help = runGorvane({QStringLiteral("--help")});
    QVERIFY(help.finished);
    QCOMPARE(help.status, 0);
    for (const char *option :
         {"--export-html <OUT>", "--export-skv <OUT>", "--print-pdf <OUT>", "--check", "--limit <N>", "--version"})
        QVERIFY2(help.out.contains(QLatin1String(option)), qPrintable(help.out));
    QVERIFY2(help.out.startsWith(QStringLiteral("Usage: gorvane ")), qPrintable(help.out));
    QVERIFY2(!help.out.contains(QStringLiteral("-platform")), "Qt's own options stay out of the help");

    // As GNU programs give it: the name (whatever the program file is called)
    // and version, then the copyright, the licence and the warranty.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString renamed = dir.filePath(QStringLiteral("orks"));
    QVERIFY(QFile::link(QStringLiteral(GORVANE_BINARY), renamed));
    for (const QString &program : {QStringLiteral(GORVANE_BINARY), renamed}) {
        QProcess process;
        process.start(program, {QStringLiteral("--version")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()),
                 QStringLiteral("gorvane 1.0\n"
                                "Copyright (C) 2026 The Gorvane developers\n"
                                "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                                "This is free software: you are free to change and redistribute it.\n"
                                "There is NO WARRANTY, to the extent permitted by law.\n"));
    }
}

void TestCommandLine::answerThatCannotBeWrittenFails_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("help") << QStringLiteral("--help");
    QTest::newRow("version") << QStringLiteral("--version");
}

// `gorvane --help > /dev/full`: the text is lost, so the program says so and
// does not report success.
void TestCommandLine::answerThatCannotBeWrittenFails()
{
    QFETCH(QString, option);
    if (!QFileInfo(QStringLiteral("/dev/full")).isWritable())
        QSKIP("this system has no /dev/full");
    const Run run = runGorvane({option}, {}, {}, QStringLiteral("/dev/full"));
    QVERIFY(run.finished);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, QStringLiteral("gorvane: write error: ") + QString::fromLocal8Bit(std::strerror(ENOSPC)) +
                          u'\n');
}

// The file named at start goes the way a file chosen in "Open..." goes: the
// same document and totals as the menu gives.
void TestCommandLine::fileArgumentOpensTheList()
{
    TOrks viaMenu;
    openThroughTheMenu(viaMenu, saved_);

    TOrks w;
    DialogAnswers answers;
    // A relative name, as a shell gives it.
    QVERIFY(QDir::setCurrent(dir_.path()));
    app::startWindow(w, QFileInfo(saved_).fileName());
    QVERIFY(w.isVisible());
    QTRY_COMPARE(w.grid()->cellText(1, 1), QStringLiteral("Warboss"));
    QCOMPARE(answers.messages, QStringList());

    const armylist::Document expected = viaMenu.document();
    const armylist::Document opened = w.document();
    QCOMPARE(opened.name, expected.name);
    QCOMPARE(opened.author, expected.author);
    QCOMPARE(opened.date, QDate(2024, 3, 9));
    QVERIFY(opened.rows == expected.rows);
    QCOMPARE(testsupport::totalsOf(w), testsupport::totalsOf(viaMenu));

    // The list the window started with is where its history begins: Ctrl+Z
    // does not empty it. Opened from the menu, it is a step to undo.
    QVERIFY(testsupport::showActive(w));
    QTest::keyClick(w.grid(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w.document() == opened);
    QVERIFY(!w.isWindowModified());
    QVERIFY(testsupport::showActive(viaMenu));
    QTest::keyClick(viaMenu.grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(viaMenu.grid()->cellText(1, 1), QString());
}

// Messages name the file by its full path, as after "Open...", even when the
// shell gave a relative one.
void TestCommandLine::fileArgumentMessagesNameTheFullPath()
{
    const QString input = dir_.filePath(QStringLiteral("eldar.gvr"));
    QVERIFY(writeFile(input, "GVR\r\nEldar\r\n41\r\nEND\r\n"));
    TOrks viaMenu;
    const QStringList menuMessages = openThroughTheMenu(viaMenu, input);
    QCOMPARE(menuMessages.size(), 1);
    QVERIFY(menuMessages.constFirst().contains(input));

    TOrks w;
    DialogAnswers answers;
    QVERIFY(QDir::setCurrent(dir_.path()));
    app::startWindow(w, QStringLiteral("./eldar.gvr"));
    QTRY_COMPARE(answers.messages, menuMessages);
}


// One line per list, in the order given, with the verdict; the exit status
// says whether every list passed. Names are shown as given.
void TestCommandLine::checkJudgesEachList_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("status");
    const QString goff = QStringLiteral("goff.gvr: 1495 of 1750 pts; HQ 1, Troops 3, Elites 1, Fast Attack 1, "
                                        "Heavy Support 2; legal\n");
    QTest::newRow("legal") << QStringList{"--check", "goff.gvr"} << goff << 0;
    QTest::newRow("over and illegal")
        << QStringList{"--check", "over.gvr"}
        << "over.gvr: 1820 of 1750 pts; HQ 1, Troops 1, Elites 0, Fast Attack 0, Heavy Support 0; needs 1 more "
           "Troops; 70 pts over\n"
        << 1;
    QTest::newRow("illegal within the limit")
        << QStringList{"--check", "hq.gvr"}
        << "hq.gvr: 300 of 1750 pts; HQ 3, Troops 2, Elites 4, Fast Attack 0, Heavy Support 0; 3 HQ, at most 2; "
           "4 Elites, at most 3\n"
        << 1;
    QTest::newRow("no limit, no chart") << QStringList{"--check", "free.gvr"}
                                        << "free.gvr: 300 pts; HQ 3, Troops 2, Elites 4, Fast Attack 0, Heavy "
                                           "Support 0; legal\n"
                                        << 0;
    QTest::newRow("a cost that cannot be summed")
        << QStringList{"--check", "bad.gvr"} << "bad.gvr: ? of 1750 pts; '5O' is not a valid integer value\n" << 1;
    QTest::newRow("one bad among good ones") << QStringList{"--check", "goff.gvr", "over.gvr", "goff.gvr"}
                                             << goff + QStringLiteral("over.gvr: 1820 of 1750 pts; HQ 1, Troops 1, "
                                                                      "Elites 0, Fast Attack 0, Heavy Support 0; "
                                                                      "needs 1 more Troops; 70 pts over\n") +
                                                    goff
                                             << 1;
    QTest::newRow("--limit lower than the list's")
        << QStringList{"--check", "--limit", "1000", "goff.gvr"}
        << "goff.gvr: 1495 of 1000 pts; HQ 1, Troops 3, Elites 1, Fast Attack 1, Heavy Support 2; 495 pts over\n"
        << 1;
    QTest::newRow("--limit for a list without one")
        << QStringList{"--limit=2000", "--check", "free.gvr"}
        << "free.gvr: 300 of 2000 pts; HQ 3, Troops 2, Elites 4, Fast Attack 0, Heavy Support 0; legal\n" << 0;
    QTest::newRow("--limit 0: none")
        << QStringList{"--check", "--limit", "0", "over.gvr"}
        << "over.gvr: 1820 pts; HQ 1, Troops 1, Elites 0, Fast Attack 0, Heavy Support 0; needs 1 more Troops\n"
        << 1;
    QTest::newRow("--limit without --check") << QStringList{"--limit", "1000", "goff.gvr"} << QString() << 2;
    QTest::newRow("--limit not a number") << QStringList{"--check", "--limit", "1,750", "goff.gvr"} << QString()
                                          << 2;
    QTest::newRow("--limit too large") << QStringList{"--check", "--limit", "100000", "goff.gvr"} << QString() << 2;
    QTest::newRow("--check without a list") << QStringList{"--check"} << QString() << 2;
    QTest::newRow("--check and a conversion") << QStringList{"--check", "--export-skv", "a.skv", "goff.gvr"}
                                              << QString() << 2;
}

void TestCommandLine::checkJudgesEachList()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(int, status);
    QTemporaryDir lists;
    QVERIFY(lists.isValid());
    QVERIFY(writeFile(lists.filePath(QStringLiteral("goff.gvr")), goffFile(1750)));
    QVERIFY(writeFile(lists.filePath(QStringLiteral("over.gvr")), listFile({{"HQ", 1000}, {"T", 820}}, 1750)));
    const QList<std::pair<QString, int>> many{{"HQ", 50}, {"HQ", 50}, {"HQ", 50}, {"T", 25}, {"T", 25},
                                              {"E", 25}, {"E", 25}, {"E", 25}, {"E", 25}};
    QVERIFY(writeFile(lists.filePath(QStringLiteral("hq.gvr")), listFile(many, 1750)));
    QVERIFY(writeFile(lists.filePath(QStringLiteral("free.gvr")), listFile(many, 0, armylist::Chart::None)));
    QByteArray bad = listFile({{"HQ", 100}, {"T", 100}, {"T", 100}}, 1750);
    bad.replace("\r\n100\r\nHQ\r\n", "\r\n5O\r\nHQ\r\n");
    QVERIFY(writeFile(lists.filePath(QStringLiteral("bad.gvr")), bad));

    const Run run = runGorvane(arguments, lists.path());
    QVERIFY(run.finished);
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, status);
    if (status == 2)
        QVERIFY2(run.err.contains(QStringLiteral("--")), qPrintable(run.err));
    else
        QCOMPARE(run.err, QString());
}

// A list that cannot be read has its message on standard error; the others
// are still checked and the status is 2 whatever they came to.
void TestCommandLine::checkGoesOnPastUnreadableLists()
{
    QTemporaryDir lists;
    QVERIFY(lists.isValid());
    QVERIFY(writeFile(lists.filePath(QStringLiteral("goff.gvr")), goffFile(1750)));
    QVERIFY(writeFile(lists.filePath(QStringLiteral("over.gvr")), goffFile(1000)));
    QVERIFY(writeFile(lists.filePath(QStringLiteral("notes.txt")), "shopping list\r\n"));
    QByteArray cut = goffFile(1750);
    cut.truncate(cut.indexOf("END"));
    QVERIFY(writeFile(lists.filePath(QStringLiteral("cut.gvr")), cut));
    // A date that cannot be read does not keep a list from being checked.
    QList<QByteArray> datedLines = goffFile(1750).split('\n');
    datedLines[5] = "someday\r";  // the date line
    QVERIFY(writeFile(lists.filePath(QStringLiteral("dated.gvr")), datedLines.join('\n')));

    const Run run = runGorvane({"--check", "missing.gvr", "goff.gvr", "notes.txt", "cut.gvr", "over.gvr", "dated.gvr"},
                               lists.path());
    QVERIFY(run.finished);
    QCOMPARE(run.status, 2);
    const QString slots = QStringLiteral("HQ 1, Troops 3, Elites 1, Fast Attack 1, Heavy Support 2");
    QCOMPARE(run.out, QStringLiteral("goff.gvr: 1495 of 1750 pts; %1; legal\n"
                                     "over.gvr: 1495 of 1000 pts; %1; 495 pts over\n"
                                     "dated.gvr: 1495 of 1750 pts; %1; legal\n")
                          .arg(slots));
    const QStringList errors = run.err.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(errors.size(), 3);
    QVERIFY2(errors[0].startsWith(QStringLiteral("gorvane: ")) && errors[0].contains(QStringLiteral("missing.gvr")),
             qPrintable(run.err));
    QVERIFY2(errors[1].contains(QStringLiteral("notes.txt: Not a GVR-file")), qPrintable(run.err));
    QVERIFY2(errors[2].contains(QStringLiteral("cut.gvr: Unexpected end of file.")), qPrintable(run.err));

    // Every list read and passing: 0.
    const Run good = runGorvane({"--check", "goff.gvr", "dated.gvr"}, lists.path());
    QCOMPARE(good.status, 0);
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
