// Gorvane's benchmarks: start-up against an empty QMainWindow program, the
// user's actions, the first visit of every catalogue page, the preview, the
// grid and the sheet with very long cells, and --check over 10,000 lists. Every figure is printed at the
// end beside the floor or target it is held to, as a ratio.
//
// Run from a Release build (see README.md). Offscreen unless QT_QPA_PLATFORM
// says otherwise; under xvfb-run, start-up is measured on X11 as well.
#include "../tests/gridtesting.h"
#include "app/findcontroller.h"
#include "app/mainwindow.h"
#include "app/aboutbox.h"
#include "print/reportform.h"
#include "widgets/armygrid.h"
#include "widgets/catalogueview.h"
#include "catalogue/pagetree.h"
#include "app/appinfo.h"
#include "app/commandline.h"
#include "app/recoverycontroller.h"
#include "sheet/sheetfill.h"
#include "files/recovery.h"
#include "files/armylistfile.h"
#include "files/listservice.h"
#include "files/savefile.h"
#include "sheet/reportlayout.h"

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <cmath>
#include <ctime>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameMs = 1000.0 / 60;   // one frame at 60 Hz
constexpr double kStartupRatio = 1.3;      // start-up and memory against the empty window
constexpr double kSheetPdfMs = 50;
constexpr double kPreviewMs = 50;
constexpr double kLongSheetMs = 100;
constexpr int kCheckedLists = 10000;
constexpr double kCheckListsPerSecond = 2000;  // --check, whole process included

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

// CPU time of this process, all threads, in milliseconds.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// How long something took, in milliseconds: on the clock, as the user waits,
// and in CPU time, which a busy machine disturbs less.
struct Time {
    double wall = 0;
    double cpu = 0;
};

class Stopwatch
{
public:
    Stopwatch() : wall_(Clock::now()), cpu_(cpuMs()) {}
    Time elapsed() const { return {msSince(wall_), cpuMs() - cpu_}; }

private:
    Clock::time_point wall_;
    double cpu_;
};

struct Samples {
    std::vector<double> wall;
    std::vector<double> cpu;

    void add(Time t)
    {
        wall.push_back(t.wall);
        cpu.push_back(t.cpu);
    }
    Time median() const { return {::median(wall), ::median(cpu)}; }
    // Google Benchmark's own figure for the iteration: the clock time.
    void addTo(benchmark::State &state, Time t)
    {
        add(t);
        state.SetIterationTime(t.wall / 1000);
    }
};

// ---- The summary: every figure beside what it is held to ----------------------

struct Figure {
    std::string name;
    double value;
    double cpu;            // the CPU time beside a time, NaN for other figures
    std::string unit;
    std::string against;   // what it is compared with: "target" or the floor's name
    double reference;      // the target, or the floor's own figure
    double referenceCpu;   // the floor's CPU time, or the target again
    double limit;          // the highest ratio that meets the target
};

std::map<std::string, Figure> &figures()
{
    static std::map<std::string, Figure> all;
    return all;
}
std::vector<std::string> &figureOrder()
{
    static std::vector<std::string> order;
    return order;
}
std::vector<std::string> &notes()
{
    static std::vector<std::string> all;
    return all;
}

// Later runs of a benchmark (Google Benchmark may run one more than once)
// replace the earlier figure of the same name.
void report(const Figure &figure)
{
    if (!figures().count(figure.name))
        figureOrder().push_back(figure.name);
    figures()[figure.name] = figure;
}

void reportAgainstTarget(const std::string &name, Time time, double targetMs)
{
    report({name, time.wall, time.cpu, "ms", "target", targetMs, targetMs, 1.0});
}

std::string loadAverage()
{
    double load[3] = {};
    if (getloadavg(load, 3) != 3)
        return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
    return text;
}

void printSummary()
{
    std::printf("\nEvery figure is a median. The ratio is the clock time (or memory) over its target or\n"
                "floor and decides; the CPU ratio is the same comparison in CPU time, for a busy machine.\n");
    std::printf("\n%-62s %12s  %-24s %7s %10s %7s %6s\n", "figure", "measured", "against", "ratio", "CPU",
                "ratio", "limit");
    std::printf("%s\n", std::string(140, '-').c_str());
    int over = 0;
    for (const std::string &name : figureOrder()) {
        const Figure &f = figures()[name];
        const double ratio = f.reference > 0 ? f.value / f.reference : 0;
        const bool ok = ratio <= f.limit;
        over += !ok;
        char measured[32];
        char against[64];
        char cpu[32] = "";
        char cpuRatio[32] = "";
        std::snprintf(measured, sizeof measured, "%.2f %s", f.value, f.unit.c_str());
        std::snprintf(against, sizeof against, "%s %.2f %s", f.against.c_str(), f.reference, f.unit.c_str());
        if (!std::isnan(f.cpu)) {
            std::snprintf(cpu, sizeof cpu, "%.2f ms", f.cpu);
            if (f.referenceCpu > 0)
                std::snprintf(cpuRatio, sizeof cpuRatio, "%.3f", f.cpu / f.referenceCpu);
        }
        std::printf("%-62s %12s  %-24s %7.3f %10s %7s %6.2f  %s\n", f.name.c_str(), measured, against, ratio, cpu,
                    cpuRatio, f.limit, ok ? "met" : "NOT MET");
    }
    for (const std::string &note : notes())
        std::printf("note: %s\n", note.c_str());
    std::printf("load average at the end: %s (on %u cores)\n", loadAverage().c_str(),
                std::thread::hardware_concurrency());
    std::printf("%d of %zu figures over their limit\n", over, figureOrder().size());
}

// ---- Running the event loop until a paint is on the screen ---------------------

class PaintSpy : public QObject
{
public:
    explicit PaintSpy(QWidget *watched) : watched_(watched) { watched->installEventFilter(this); }
    ~PaintSpy() override
    {
        if (watched_)
            watched_->removeEventFilter(this);
    }
    bool painted = false;

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(object, event);
    }

private:
    QPointer<QWidget> watched_;
};

// Runs the event loop until `watched` (if any) has been painted, and then until
// nothing is left to do: the frame the user waits for is on the screen.
// Returns false when no paint came within two seconds.
bool settle(QWidget *watched = nullptr)
{
    QAbstractEventDispatcher *dispatcher = QCoreApplication::eventDispatcher();
    bool painted = true;
    if (watched) {
        PaintSpy spy(watched);
        QTimer wakeUp;  // so that waiting for events cannot block past the deadline
        wakeUp.start(50);
        QElapsedTimer deadline;
        deadline.start();
        while (!spy.painted && deadline.elapsed() < 2000)
            dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        painted = spy.painted;
    }
    while (dispatcher->processEvents(QEventLoop::AllEvents)) {
    }
    return painted;
}

// ---- The program as main() makes it --------------------------------------------

struct Gorvane {
    TOrks orks;
    TReportForm reportForm{&orks};
    TForm3 form3{&orks};

    Gorvane()
    {
        orks.attachForms(&reportForm, &form3);
        orks.show();
        settle(&orks);
    }

    widgets::Catalogue *catalogue() { return orks.findChild<widgets::Catalogue *>(); }
    template<class T> T *child(const char *name) { return orks.findChild<T *>(QLatin1String(name)); }
};

// Brings a catalogue page to the front: its own tab, then each enclosing one.
void showPage(QWidget *page)
{
    for (QWidget *w = page; w && w->parentWidget(); w = w->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget()))
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                tabs->setCurrentWidget(w);
}

std::vector<QStringList> pagePaths()
{
    std::vector<QStringList> paths;
    for (const catalogue::PageNode &top : catalogue::pageTree()) {
        if (top.children.empty())
            paths.push_back({top.caption});
        for (const catalogue::PageNode &group : top.children)
            for (const catalogue::PageNode &entry : group.children)
                paths.push_back({top.caption, group.caption, entry.caption});
    }
    return paths;
}

QWidget *showEntryPage(Gorvane &app, const QStringList &path)
{
    QWidget *page = app.catalogue()->page(path);
    if (page) {
        showPage(page);
        settle(page);
    }
    return page;
}

// A full list of 40 rows as the catalogue writes them; `variant` makes two
// lists that differ in every row.
armylist::Document fullList(int variant)
{
    armylist::Document doc;
    doc.name = QStringLiteral("Bad Moon Boyz %1").arg(variant);
    doc.author = QStringLiteral("Grukk");
    doc.date = QDate(2024, 3, 9);
    for (int r = 1; r <= armylist::kRows; ++r) {
        const QStringList cells{QStringLiteral("%1 Sluggaboyz").arg(10 + (r + variant) % 20),
                                "4", "2", "3", "4", "1", "2", "2", "7", "6+",
                                QStringLiteral("Slugga, Choppa, Stikkbombz, Nob with Power klaw and Bosspole, row %1").arg(r),
                                QString::number(60 + r + variant), r % 3 ? "T" : "t"};
        for (int c = 1; c <= armylist::kColumns; ++c)
            armylist::cell(doc.rows, c, r) = cells[c - 1];
    }
    return doc;
}

void showList(TOrks &orks, const armylist::Document &doc)
{
    orks.findChild<QLineEdit *>(QStringLiteral("ArmyName"))->setText(doc.name);
    orks.findChild<QLineEdit *>(QStringLiteral("Author"))->setText(doc.author);
    orks.findChild<QDateEdit *>(QStringLiteral("Date"))->setDate(doc.date);
    gridtesting::setRows(orks.grid(), doc.rows);
}

// Fills the sheet as the print handler does.
void fillSheet(TReportForm &form, const armylist::Document &doc, const QString &total)
{
    form.fill(doc, total, app::kVersion);
}

// A long cell as a file read from anywhere may hold: words, or one word.
QString longText(int length, bool words)
{
    const QString piece = words ? QStringLiteral("Choppa, Slugga, Stikkbombz, Bosspole, ") : QStringLiteral("Waaagh");
    QString text;
    text.reserve(length + piece.size());
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    return text;
}

QTemporaryDir &tempDir()
{
    static QTemporaryDir dir;
    return dir;
}

// ---- Start-up: whole processes, alternately, against the empty window ----------

struct ChildRun {
    Time time;
    double maxRssMiB = 0;
    bool ok = false;
};

ChildRun runChild(const std::string &program, const std::string &platform)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            env.emplace_back(*e);
    env.push_back("QT_QPA_PLATFORM=" + platform);
    std::vector<char *> envp;
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string arg0 = program;
    char *argv[] = {arg0.data(), nullptr};

    ChildRun run;
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    run.time = {msSince(start), ms(usage.ru_utime) + ms(usage.ru_stime)};
    run.maxRssMiB = usage.ru_maxrss / 1024.0;  // KiB on Linux
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

void BM_Startup(benchmark::State &state, const std::string &platform)
{
    // Gorvane, the empty window and the empty window with one label, in
    // turns, each turn in another order.
    const std::string programs[] = {GORVANE_STARTUP_APP, GORVANE_STARTUP_EMPTY, GORVANE_STARTUP_TEXT};
    enum { App, Empty, Text, Count };
    // Once each unmeasured, so that all start from a warm file cache.
    for (const std::string &program : programs) {
        if (!runChild(program, platform).ok) {
            state.SkipWithError(("a start-up program failed on platform " + platform).c_str());
            return;
        }
    }
    Samples times[Count];
    std::vector<double> memory[Count];
    int turn = 0;
    for (auto _ : state) {
        for (int i = 0; i < Count; ++i) {
            const int which = (turn + i) % Count;
            const ChildRun run = runChild(programs[which], platform);
            if (!run.ok) {
                state.SkipWithError("a start-up program failed");
                return;
            }
            if (which == App)
                times[App].addTo(state, run.time);
            else
                times[which].add(run.time);
            memory[which].push_back(run.maxRssMiB);
        }
        ++turn;
    }
    const Time app = times[App].median(), empty = times[Empty].median(), text = times[Text].median();
    const double appMiB = median(memory[App]), emptyMiB = median(memory[Empty]), textMiB = median(memory[Text]);
    state.counters["gorvane_ms"] = app.wall;
    state.counters["empty_ms"] = empty.wall;
    state.counters["time_ratio"] = app.wall / empty.wall;
    state.counters["gorvane_MiB"] = appMiB;
    state.counters["empty_MiB"] = emptyMiB;
    state.counters["memory_ratio"] = appMiB / emptyMiB;
    const std::string runs = " (" + std::to_string(times[App].wall.size()) + " runs each)";
    report({"start-up to first idle frame, " + platform + runs, app.wall, app.cpu, "ms", "empty window", empty.wall,
            empty.cpu, kStartupRatio});
    report({"peak memory (max RSS), " + platform, appMiB, NAN, "MiB", "empty window", emptyMiB, 0, kStartupRatio});
    // The same against the window with one label: what is Gorvane's own.
    report({"  the same against the empty window with one label, " + platform, app.wall, app.cpu, "ms",
            "one label", text.wall, text.cpu, kStartupRatio});
    report({"  peak memory against the window with one label, " + platform, appMiB, NAN, "MiB", "one label",
            textMiB, 0, kStartupRatio});
    report({"  (the window with one label against the empty one, " + platform + ")", text.wall, text.cpu, "ms",
            "empty window", empty.wall, empty.cpu, kStartupRatio});
}

// ---- Actions, each to the painted result ---------------------------------------

void BM_Tick(benchmark::State &state)
{
    Gorvane app;
    showEntryPage(app, {"HQ", "Warboss", "Warboss"});
    auto *list = app.child<QListWidget>("HQWBList");
    auto *points = app.child<QLineEdit>("HQWBPoints");
    // An item with a price, so that every tick changes the points shown.
    QListWidgetItem *item = nullptr;
    for (int i = 0; list && i < list->count() && !item; ++i)
        if (list->item(i)->text().startsWith(QLatin1String("Power")))
            item = list->item(i);
    if (!item || !points) {
        state.SkipWithError("no priced item in HQWBList");
        return;
    }
    Samples samples;
    for (auto _ : state) {
        const Stopwatch watch;
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        if (!settle(points)) {
            state.SkipWithError("the points were not painted");
            return;
        }
        samples.addTo(state, watch.elapsed());
    }
    reportAgainstTarget("tick (Warboss wargear, to the painted points)", samples.median(), kFrameMs);
}

void BM_Paste(benchmark::State &state, bool recovery)
{
    Gorvane app;
    QTemporaryDir stateFolder;
    if (recovery) {
        // The recovery copy is kept aside as the program's start turns it on.
        qputenv("XDG_STATE_HOME", stateFolder.path().toLocal8Bit());
        app.orks.recovery()->enable();
    }
    showEntryPage(app, {"HQ", "Warboss", "Warboss"});
    auto *paste = app.child<QPushButton>("HQWBPaste");
    if (!paste) {
        state.SkipWithError("no HQWBPaste");
        return;
    }
    Samples samples;
    for (auto _ : state) {
        if (app.orks.grid()->currentArmyRow() == armylist::kRows) {
            // A paste on the last row writes the same texts again: start over.
            app.orks.clearAll();
            app.orks.grid()->setCurrentArmyRow(1);
            settle();
        }
        const Stopwatch watch;
        paste->click();
        if (!settle(app.orks.grid()->viewport())) {
            state.SkipWithError("the grid was not painted");
            return;
        }
        samples.addTo(state, watch.elapsed());
    }
    reportAgainstTarget(recovery ? "paste with the recovery copy on" : "paste (Warboss, to the painted grid and totals)",
                        samples.median(), kFrameMs);
}

// What the recovery timer does once a second while the list changes: a full
// list written aside, whole or not at all.
void BM_RecoveryWrite(benchmark::State &state)
{
    QTemporaryDir stateFolder;
    qputenv("XDG_STATE_HOME", stateFolder.path().toLocal8Bit());
    files::RecoveryStore store;
    if (!store.start()) {
        state.SkipWithError("no recovery folder");
        return;
    }
    const armylist::Document list = fullList(0);
    Samples samples;
    int variant = 0;
    for (auto _ : state) {
        armylist::Document changed = list;
        changed.name = QString::number(++variant);
        const Stopwatch watch;
        if (!store.write(changed, QStringLiteral("/lists/army.gvr"))) {
            state.SkipWithError("the copy was not written");
            return;
        }
        samples.addTo(state, watch.elapsed());
    }
    store.finish();
    reportAgainstTarget("recovery copy of a full list written aside", samples.median(), kFrameMs);
}

enum class FileAction { Save, Html, Skv };

void BM_FileAction(benchmark::State &state, FileAction action, const std::string &name)
{
    Gorvane app;
    showList(app.orks, fullList(0));
    const QString path = tempDir().filePath(QStringLiteral("written"));
    Samples samples;
    for (auto _ : state) {
        // What the handler does once its dialog has given the path: the same
        // list service the window and the command line call.
        const Stopwatch watch;
        const files::Outcome outcome =
            action == FileAction::Save
                ? files::saveList(path, app.orks.document())
                : files::writeExport(path,
                                     files::exportBytes(action == FileAction::Html ? files::ExportKind::Html
                                                                                   : files::ExportKind::Skv,
                                                        app.orks.grid()->rows(), app.orks.totalCaption()),
                                     app.orks.listModel()->filePath());
        samples.addTo(state, watch.elapsed());
        if (!outcome.ok) {
            state.SkipWithError("could not write");
            return;
        }
    }
    reportAgainstTarget(name + " (40 rows, without the dialog)", samples.median(), kFrameMs);
}

void BM_Open(benchmark::State &state)
{
    Gorvane app;
    // Two lists taken in turn, so that every opening changes every row.
    QString paths[2];
    for (int i = 0; i < 2; ++i) {
        paths[i] = tempDir().filePath(QStringLiteral("list%1.gvr").arg(i));
        files::writeWholeFile(paths[i], files::writeArmyList(fullList(i)));
    }
    app.orks.openFile(paths[1]);
    settle();
    int turn = 0;
    Samples samples;
    for (auto _ : state) {
        const Stopwatch watch;
        app.orks.openFile(paths[turn]);
        if (!settle(app.orks.grid()->viewport())) {
            state.SkipWithError("the grid was not painted");
            return;
        }
        samples.addTo(state, watch.elapsed());
        turn = 1 - turn;
    }
    reportAgainstTarget("open (40 rows, to the painted grid, without the dialog)", samples.median(), kFrameMs);
}

Time sheetToPdf(const TReportForm &form)
{
    const Stopwatch watch;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(tempDir().filePath(QStringLiteral("sheet.pdf")));
    form.setUpPrinter(&printer);
    form.print(&printer);
    return watch.elapsed();
}

void BM_SheetPdf(benchmark::State &state)
{
    TReportForm form;
    fillSheet(form, fullList(0), QStringLiteral("2870"));
    Samples samples;
    for (auto _ : state)
        samples.addTo(state, sheetToPdf(form));
    reportAgainstTarget("sheet to PDF (40 rows)", samples.median(), kSheetPdfMs);
}

// Times "Print Army..." to its preview painted and idle, then closes the preview.
class PreviewTimer : public QObject
{
public:
    PreviewTimer() { qApp->installEventFilter(this); }
    ~PreviewTimer() override { qApp->removeEventFilter(this); }

    // The time to the shown preview; none when it did not show.
    std::optional<Time> run(TOrks &orks)
    {
        painted_ = false;
        time_.reset();
        pages_ = 0;
        QTimer deadline;  // a preview that never paints must not hang the run
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, this, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                static_cast<QDialog *>(modal)->reject();
        });
        deadline.start(10000);
        watch_ = Stopwatch();
        orks.printSheet();
        return time_;
    }
    int pages() const { return pages_; }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            // The page view's paint: a widget inside the preview widget.
            auto *widget = qobject_cast<QWidget *>(object);
            auto *dialog = widget ? qobject_cast<QPrintPreviewDialog *>(widget->window()) : nullptr;
            bool inView = false;
            for (QWidget *w = widget; w && !inView; w = w->parentWidget())
                inView = qobject_cast<QPrintPreviewWidget *>(w) != nullptr;
            if (dialog && inView) {
                painted_ = true;
                QTimer::singleShot(0, this, [this, dialog] {
                    settle();
                    time_ = watch_.elapsed();
                    if (auto *view = dialog->findChild<QPrintPreviewWidget *>())
                        pages_ = view->pageCount();
                    dialog->reject();
                });
            }
        }
        return QObject::eventFilter(object, event);
    }

private:
    Stopwatch watch_;
    bool painted_ = false;
    std::optional<Time> time_;
    int pages_ = 0;
};

void BM_Preview(benchmark::State &state, bool first)
{
    std::unique_ptr<Gorvane> app;
    if (!first) {
        app = std::make_unique<Gorvane>();
        showList(app->orks, fullList(0));
        PreviewTimer().run(app->orks);  // the first showing; timed from the next
    }
    Samples samples;
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            app = std::make_unique<Gorvane>();
            showList(app->orks, fullList(0));
            state.ResumeTiming();
        }
        PreviewTimer timer;
        const std::optional<Time> time = timer.run(app->orks);
        if (!time || timer.pages() != 1) {
            state.SkipWithError("the preview did not show the sheet");
            return;
        }
        samples.addTo(state, *time);
        settle();
    }
    reportAgainstTarget(first ? "preview shown, first time in a session" : "preview shown, later times",
                        samples.median(), kPreviewMs);
}

// ---- The catalogue: the first visit of every page ------------------------------

void BM_CataloguePages(benchmark::State &state)
{
    const std::vector<QStringList> paths = pagePaths();
    std::map<QString, Samples> byPage;
    QStringList atStart;
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<Gorvane>();
        state.ResumeTiming();
        double total = 0;
        for (const QStringList &path : paths) {
            // From the lookup on: finding a page makes the page controls above
            // it that were not shown yet, as going there would.
            const Stopwatch watch;
            QWidget *page = app->catalogue()->page(path);
            if (!page) {
                state.SkipWithError(qPrintable(QStringLiteral("no page ") + path.join(u'/')));
                return;
            }
            const QString name = path.join(u'/');
            if (page->isVisible()) {  // the page shown at start-up: counted there
                if (!atStart.contains(name))
                    atStart << name;
                continue;
            }
            showPage(page);
            const bool painted = settle(page);
            const Time time = watch.elapsed();
            if (!painted) {
                state.SkipWithError(qPrintable(QStringLiteral("page not painted: ") + name));
                return;
            }
            byPage[name].add(time);
            total += time.wall;
        }
        state.SetIterationTime(total / 1000);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    QString slowest;
    Time slowestTime;
    int overFrame = 0;
    for (const auto &[name, samples] : byPage) {
        const Time m = samples.median();
        overFrame += m.wall > kFrameMs;
        if (m.wall > slowestTime.wall) {
            slowestTime = m;
            slowest = name;
        }
    }
    state.counters["pages"] = double(byPage.size());
    state.counters["slowest_ms"] = slowestTime.wall;
    state.counters["over_frame"] = overFrame;
    reportAgainstTarget("first visit of the slowest catalogue page: " + slowest.toStdString(), slowestTime, kFrameMs);
    report({"catalogue pages whose first visit is over one frame (of " + std::to_string(byPage.size()) + ")",
            double(overFrame), NAN, "pages", "target", 0.0, 0.0, 0.0});
    if (!atStart.isEmpty())
        notes().push_back("shown at start-up, counted in start-up: " + atStart.join(QStringLiteral(", ")).toStdString());
}

// ---- Find: one keystroke in the search field, to the painted list of matches ----

void BM_FindKeystroke(benchmark::State &state)
{
    Gorvane app;
    QLineEdit *field = app.orks.finder()->field();
    QListView *popup = app.orks.finder()->popup();
    // Each keystroke types the next letter of one of these, from an empty field.
    const QStringList names{QStringLiteral("Kustom force field"), QStringLiteral("Lootas"),
                            QStringLiteral("shoota"), QStringLiteral("Waaagh! banner"), QStringLiteral("big")};
    qsizetype name = 0;
    qsizetype typed = 0;
    auto typeNext = [&] {
        if (typed == names[name].size()) {
            name = (name + 1) % names.size();
            typed = 0;
            field->clear();
        }
        const QString letter = names[name].mid(typed++, 1);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, letter);
        QCoreApplication::sendEvent(field, &press);
    };
    field->setFocus();
    // The first keystroke of a run also builds the index.
    {
        const Stopwatch watch;
        typeNext();
        settle(popup->viewport());
        reportAgainstTarget("find: the first keystroke, building the index", watch.elapsed(), kFrameMs);
    }
    Samples samples;
    for (auto _ : state) {
        const Stopwatch watch;
        typeNext();
        if (popup->isVisible() && !settle(popup->viewport())) {
            state.SkipWithError("the matches were not painted");
            return;
        }
        samples.addTo(state, watch.elapsed());
    }
    popup->hide();
    reportAgainstTarget("find: a keystroke, to the painted matches", samples.median(), kFrameMs);
}

// ---- Long cells -----------------------------------------------------------------

std::string longCells(benchmark::State &state)
{
    return "every cell " + std::to_string(state.range(0)) + " characters" +
           (state.range(1) ? " of words" : " in one word");
}

void BM_LongGridRepaint(benchmark::State &state)
{
    Gorvane app;
    armylist::Rows rows;
    const QString text = longText(int(state.range(0)), state.range(1) != 0);
    for (int r = 1; r <= armylist::kRows; ++r)
        for (int c = 1; c <= armylist::kColumns; ++c)
            armylist::cell(rows, c, r) = text;
    gridtesting::setRows(app.orks.grid(), rows);
    settle(app.orks.grid()->viewport());
    QWidget *viewport = app.orks.grid()->viewport();
    Samples samples;
    for (auto _ : state) {
        const Stopwatch watch;
        viewport->repaint();
        samples.addTo(state, watch.elapsed());
    }
    reportAgainstTarget("grid repaint, " + longCells(state), samples.median(), kFrameMs);
}

void BM_LongSheetPdf(benchmark::State &state)
{
    TReportForm form;
    armylist::Document doc = fullList(0);
    const QString text = longText(int(state.range(0)), state.range(1) != 0);
    for (int r = 1; r <= armylist::kRows; ++r)
        for (int c = 1; c <= armylist::kColumns; ++c)
            armylist::cell(doc.rows, c, r) = text;
    doc.name = doc.author = text;
    fillSheet(form, doc, QStringLiteral("2870"));
    Samples samples;
    for (auto _ : state)
        samples.addTo(state, sheetToPdf(form));
    reportAgainstTarget("sheet to PDF, " + longCells(state), samples.median(), kLongSheetMs);
}

// ---- --check: an organiser's thousands of lists -------------------------------

// A list of 15 to 40 rows of every kind of code, a limit of its own or none,
// and now and then the "None" chart: what a tournament's inbox holds.
armylist::Document generatedList(int n)
{
    static const char *const codes[] = {"HQ", "hq", "T", "t", "E", "e", "FA", "HS", "cu"};
    armylist::Document doc;
    doc.name = QStringLiteral("Waaagh %1").arg(n);
    doc.author = QStringLiteral("Player %1").arg(n % 97);
    doc.date = QDate(2026, 1, 1).addDays(n % 300);
    doc.pointsLimit = n % 5 == 0 ? 0 : 1500 + 250 * (n % 3);
    doc.chart = n % 11 == 0 ? armylist::Chart::None : armylist::Chart::Standard;
    const int rows = 15 + n % 26;
    for (int r = 1; r <= rows; ++r) {
        const int k = (n * 7 + r * 3) % 9;
        const QStringList cells{QStringLiteral("Unit %1 of list %2").arg(r).arg(n),
                                "4", "2", "3", "4", "1", "2", "2", "7", "6+",
                                QStringLiteral("Slugga, Choppa, Stikkbombz, Bosspole, row %1").arg(r),
                                QString::number(20 + (n + r * 13) % 90), QLatin1String(codes[k])};
        for (int c = 1; c <= armylist::kColumns; ++c)
            armylist::cell(doc.rows, c, r) = cells[c - 1];
    }
    return doc;
}

// The folder of generated lists, written once, and their names in it.
const QStringList &checkedLists()
{
    static QStringList names;
    if (names.isEmpty()) {
        QDir(tempDir().path()).mkpath(QStringLiteral("check"));
        for (int n = 0; n < kCheckedLists; ++n) {
            const QString name = QStringLiteral("list%1.gvr").arg(n, 5, 10, QLatin1Char('0'));
            files::writeWholeFile(tempDir().filePath(QStringLiteral("check/") + name),
                                  files::writeArmyList(generatedList(n)));
            names << name;
        }
    }
    return names;
}

// `gorvane --check` over every generated list, as an organiser runs it: one
// whole process, its output to /dev/null; false when it did not end as it should.
bool runCheck(const QStringList &names, Time *time)
{
    std::vector<std::string> args{GORVANE_APP, "--check"};
    for (const QString &name : names)
        args.push_back(name.toStdString());
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string folder = tempDir().filePath(QStringLiteral("check")).toStdString();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, GORVANE_APP, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    *time = {msSince(start), ms(usage.ru_utime) + ms(usage.ru_stime)};
    // Some generated lists break their chart or their limit: 1, never 2.
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

void BM_Check(benchmark::State &state)
{
    const QStringList &names = checkedLists();
    Time warm;
    if (!runCheck(names, &warm)) {  // unmeasured, from a warm file cache
        state.SkipWithError("gorvane --check failed");
        return;
    }
    Samples whole;
    for (auto _ : state) {
        Time t;
        if (!runCheck(names, &t)) {
            state.SkipWithError("gorvane --check failed");
            return;
        }
        whole.addTo(state, t);
    }

    // In this process: the check as main() runs it, and the reading alone, to
    // tell what the check costs beyond reading the files.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(tempDir().filePath(QStringLiteral("check")));
    app::cli::Request request;
    request.action = app::cli::Action::Check;
    request.inputs = names;
    Samples checking;
    Samples reading;
    for (int i = 0; i < 3; ++i) {
        QByteArray out;
        QByteArray err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        {
            const Stopwatch watch;
            app::cli::check(request, outStream, errStream);
            checking.add(watch.elapsed());
        }
        const Stopwatch watch;
        const armylist::Document fresh = armylist::freshDocument();
        const files::ReadContext context;
        qsizetype sink = 0;
        for (const QString &name : names)
            sink += files::openList(name, fresh, context).read.document.name.size();
        benchmark::DoNotOptimize(sink);
        reading.add(watch.elapsed());
    }
    QDir::setCurrent(cwd);

    const Time process = whole.median();
    const double perSecond = kCheckedLists / (process.wall / 1000);
    const double outsideReading = 1 - reading.median().wall / checking.median().wall;
    state.counters["lists_per_s"] = perSecond;
    state.counters["share_outside_reading"] = outsideReading;
    report({"--check of 10,000 lists, whole process", process.wall, process.cpu, "ms", "target",
            1000 * kCheckedLists / kCheckListsPerSecond, 1000 * kCheckedLists / kCheckListsPerSecond, 1.0});
    // The check is timed again inside this process, whose heap and caches
    // are not those of a fresh one: it can take longer here than the whole
    // separate process, so the two times are given side by side rather than
    // a share of one in the other that could come out negative.
    char note[320];
    std::snprintf(note, sizeof note,
                  "--check: %.0f lists a second, whole process (target %.0f); of the check itself %.1f%% is "
                  "outside reading the files; the check alone, in this process, %.0f ms against %.0f ms for the "
                  "whole process",
                  perSecond, kCheckListsPerSecond, 100 * outsideReading, checking.median().wall, process.wall);
    notes().push_back(note);
}

} // namespace

int main(int argc, char **argv)
{
    // The in-process figures are taken offscreen unless the platform is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!tempDir().isValid())
        return 1;
    const std::string loadAtStart = loadAverage();

    const auto timed = [](benchmark::internal::Benchmark *b, int iterations) {
        b->Iterations(iterations)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    timed(benchmark::RegisterBenchmark("Startup/offscreen", BM_Startup, std::string("offscreen")), 15);
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        timed(benchmark::RegisterBenchmark("Startup/xcb", BM_Startup, std::string("xcb")), 15);
    else
        notes().push_back("start-up on X11 not measured: no DISPLAY (run the benchmark under xvfb-run)");

    timed(benchmark::RegisterBenchmark("Action/tick", BM_Tick), 200);
    timed(benchmark::RegisterBenchmark("Action/paste", BM_Paste, false), 200);
    timed(benchmark::RegisterBenchmark("Action/paste_with_recovery", BM_Paste, true), 200);
    timed(benchmark::RegisterBenchmark("Action/recovery_write", BM_RecoveryWrite), 100);
    timed(benchmark::RegisterBenchmark("Action/save", BM_FileAction, FileAction::Save, std::string("save")), 100);
    timed(benchmark::RegisterBenchmark("Action/open", BM_Open), 100);
    timed(benchmark::RegisterBenchmark("Action/export_html", BM_FileAction, FileAction::Html,
                                       std::string("HTML export")), 100);
    timed(benchmark::RegisterBenchmark("Action/export_skv", BM_FileAction, FileAction::Skv,
                                       std::string("SKV export")), 100);
    timed(benchmark::RegisterBenchmark("Action/sheet_pdf", BM_SheetPdf), 30);
    timed(benchmark::RegisterBenchmark("Action/preview_first", BM_Preview, true), 5);
    timed(benchmark::RegisterBenchmark("Action/preview", BM_Preview, false), 20);
    timed(benchmark::RegisterBenchmark("Catalogue/first_visit_all_pages", BM_CataloguePages), 5);
    timed(benchmark::RegisterBenchmark("Action/find_keystroke", BM_FindKeystroke), 200);
    timed(benchmark::RegisterBenchmark("LongCells/grid_repaint", BM_LongGridRepaint)
              ->Args({10000, 1})->Args({30000, 1})->Args({30000, 0}), 5);
    timed(benchmark::RegisterBenchmark("LongCells/sheet_pdf", BM_LongSheetPdf)
              ->Args({10000, 1})->Args({30000, 1})->Args({30000, 0}), 3);
    timed(benchmark::RegisterBenchmark("Check/10000_lists", BM_Check), 5);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    notes().push_back("load average at the start: " + loadAtStart);
    printSummary();
    return 0;
}
