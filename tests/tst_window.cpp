// The window of today around the fixed layout: it grows, New / Save / Save As
// / Open Recent with the file in the title, the Edit menu's row operations,
// and copying the list.
#include "app/mainwindow.h"
#include "app/recentlists.h"
#include "app/windowstate.h"
#include "armylist/armylistmodel.h"
#include "widgets/armygrid.h"

#include <QAction>
#include <QClipboard>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "gridtesting.h"
#include "testsupport.h"

using gridtesting::makeRow;

using testsupport::DialogAnswers;
using testsupport::trigger;

namespace {

QStringList names(const TOrks &w, int count)
{
    QStringList out;
    for (int r = 1; r <= count; ++r)
        out << w.grid()->cellText(1, r);
    return out;
}

// Rows "A".."E" pasted into rows 1..5, each costing 10 in HQ; row 3 current.
void fillFive(TOrks &w)
{
    for (const char *name : {"A", "B", "C", "D", "E"})
        w.pasteRow(makeRow(QLatin1String(name), QStringLiteral("10"), QStringLiteral("HQ")));
    w.grid()->setCurrentArmyRow(3);
}


} // namespace

class TestWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        // Settings (recent lists, the window's size) go to a folder of the test's own.
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }

    void init()
    {
        // No settings at all; and nothing a test put in their place (a pipe
        // there would keep even QSettings here waiting).
        QVERIFY(QDir(config_.filePath(QStringLiteral("gorvane"))).removeRecursively());
    }

    void growsAroundTheLayout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("wholeRows");  // -1: more than 6, not all 40
        QTest::newRow("as laid out") << QSize() << 6;
        QTest::newRow("800 x 600") << QSize(800, 600) << -1;
        QTest::newRow("1000 x 1000") << QSize(1000, 1000) << 40;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 40;
    }
    // The grid takes the added height until it shows all 40 rows, the
    // catalogue the rest and the added width; the strip below the grid moves
    // down with it, and the left column stays.
    void growsAroundTheLayout()
    {
        QFETCH(QSize, size);
        QFETCH(int, wholeRows);
        TOrks w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The layout and the menu bar above it, and the status bar below.
        const QSize laidOut(594, 443 + w.statusBar()->sizeHint().height());
        QCOMPARE(w.size(), laidOut);
        QCOMPARE(w.minimumSize(), laidOut);
        QVERIFY(w.maximumSize().width() > 2000);
        QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
        if (size.isValid())
            w.resize(size);
        QTRY_COMPARE(w.size(), size.isValid() ? size : laidOut);
        const int wider = w.width() - laidOut.width();
        const int taller = w.height() - laidOut.height();

        auto *catalogue = w.findChild<QWidget *>(QStringLiteral("PageControl1"));
        const int catalogueTaller = catalogue->height() - 233;
        QCOMPARE(catalogue->geometry(), QRect(104, 8, 481 + wider, 233 + catalogueTaller));
        QVERIFY(catalogueTaller >= 0 && catalogueTaller <= taller);
        widgets::ArmyGrid *grid = w.grid();
        QCOMPARE(grid->geometry(), QRect(8, 256 + catalogueTaller, 577 + wider, 109 + taller - catalogueTaller));
        QCOMPARE(w.findChild<QWidget *>(QStringLiteral("Bevel1"))->geometry(),
                 QRect(8, 248 + catalogueTaller, 577 + wider, 9));
        const int widths[] = {8, 92, 18, 18, 18, 18, 18, 18, 18, 18, 18, 258 + wider, 24, 18};
        for (int c = 0; c <= 13; ++c)
            QCOMPARE(gridtesting::columnWidthOf(grid, c), widths[c]);
        // The code column still starts at the right edge, out of sight.
        QCOMPARE(grid->columnViewportPosition(12), grid->viewport()->width());
        QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->geometry(), QRect(160, 370 + taller, 64, 25));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("Total"))->geometry(), QRect(544, 405 + taller, 33, 13));
        QCOMPARE(w.findChild<QWidget *>(QStringLiteral("Bevel50"))->geometry(), QRect(8, 370 + taller, 145, 51));
        QCOMPARE(w.findChild<QWidget *>(QStringLiteral("ArmyName"))->geometry(), QRect(8, 140, 89, 21));
        const int shown = gridtesting::wholeRowsShown(grid);
        if (wholeRows < 0)
            QVERIFY2(shown > 6 && shown < 40, qPrintable(QString::number(shown)));
        else
            QCOMPARE(shown, wholeRows);
        // The catalogue grows only once the grid shows every row, and then
        // the grid has no row's height of room to spare.
        QCOMPARE(catalogueTaller > 0, shown == 40 && taller > 0);
        if (catalogueTaller > 0)
            QVERIFY(grid->viewport()->height() - 40 * grid->rowHeight(0) < grid->rowHeight(0));

        // Inside it, the page controls take the growth; the Warboss's list,
        // with nothing below it, grows down, and takes the added width, the
        // boxes beside it moving right by as much.
        QCOMPARE(w.findChild<QWidget *>(QStringLiteral("Pages:HQ"))->geometry(),
                 QRect(0, 0, 473 + wider, 204 + catalogueTaller));
        QCOMPARE(w.findChild<QWidget *>(QStringLiteral("Pages:HQ/Warboss"))->geometry(),
                 QRect(0, 0, 465 + wider, 175 + catalogueTaller));
        auto *list = w.findChild<QListWidget *>(QStringLiteral("HQWBList"));
        QCOMPARE(list->parentWidget()->geometry(), QRect(8, 0, 169 + wider, 141 + catalogueTaller));
        QCOMPARE(list->geometry(), QRect(8, 16, 153 + wider, 116 + catalogueTaller));
        QCOMPARE(w.findChild<QWidget *>(QStringLiteral("HQWBBoxSummary"))->geometry(), QRect(328 + wider, 96, 121, 45));
        // A page made later grows too.
        auto *top = w.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        top->setCurrentIndex(4);
        auto *lateSecond = top->currentWidget()->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(lateSecond);
        QCOMPARE(lateSecond->size(), QSize(473 + wider, 204 + catalogueTaller));
        top->setCurrentIndex(0);
        if (size == QSize(1920, 1080)) {
            // Most of a wargear list shows at once, where 8 of its 26 items did.
            const int rowHeight = list->sizeHintForRow(0);
            QVERIFY2(list->viewport()->height() / rowHeight >= 18, qPrintable(QString::number(rowHeight)));
        }
    }

    void sizeComesBackAtTheNextStart()
    {
        {
            TOrks w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.resize(780, 700);  // within this 800 x 800 screen
            QTRY_COMPARE(w.size(), QSize(780, 700));
            w.windowState()->save();
        }
        TOrks again;
        again.windowState()->restore();
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QTRY_COMPARE(again.size(), QSize(780, 700));
        QCOMPARE(gridtesting::columnWidthOf(again.grid(), armylist::kEquipmentColumn), 258 + 780 - 594);
    }

    // On this 800 x 800 screen the first start is bounded by the screen and
    // centred; a kept size far larger than any screen comes back whole on it.
    void firstAndKeptSizesFitTheScreen()
    {
        {
            TOrks w;
            QVERIFY(!w.windowState()->restore());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            const QRect available = w.screen()->availableGeometry();
            QVERIFY(w.height() > 443);
            QVERIFY2(available.contains(w.frameGeometry()), qPrintable(QStringLiteral("%1x%2").arg(w.width()).arg(w.height())));
            QVERIFY(qAbs(w.frameGeometry().center().x() - available.center().x()) <= 1);

            w.move(-50000, 70000);
            w.resize(100000, 100000);
            w.windowState()->save();
        }
        TOrks again;
        QVERIFY(again.windowState()->restore());
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        const QRect available = again.screen()->availableGeometry();
        QVERIFY2(available.contains(again.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(again.x()).arg(again.y()).arg(again.width()).arg(again.height())));
        QVERIFY(again.width() >= 594 && again.height() >= 443);
    }

    void newSaveAndTheTitle()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("goff1500.gvr"));
        TOrks w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Gorvane: Orks"));
        w.pasteRow(makeRow(QStringLiteral("Warboss"), QStringLiteral("60"), QStringLiteral("HQ")));
        // "Save" without a file yet is "Save As...".
        {
            DialogAnswers answers(path);
            trigger(w, "SaveCurrent1");
            QCOMPARE(answers.fileDialogs, QStringList{QStringLiteral("SaveDialog")});
        }
        QCOMPARE(w.windowTitle(), QStringLiteral("goff1500.gvr[*] - Gorvane: Orks"));
        QVERIFY(!w.isWindowModified());
        // With a file, "Save" and the Save button write it without a dialog.
        w.findChild<QLineEdit *>(QStringLiteral("ArmyName"))->setText(QStringLiteral("Goffs"));
        QVERIFY(w.isWindowModified());
        {
            DialogAnswers answers;
            w.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
            QCOMPARE(answers.fileDialogs, QStringList());
            QCOMPARE(answers.messages, QStringList());
        }
        QVERIFY(!w.isWindowModified());
        QVERIFY(testsupport::contentsOf(path).contains("\r\nGoffs\r\n"));
        // Ctrl+S, typed anywhere in the window, is "Save" too.
        QVERIFY(testsupport::showActive(w));
        w.findChild<QLineEdit *>(QStringLiteral("Author"))->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Grog"));
        QVERIFY(w.isWindowModified());
        {
            DialogAnswers answers;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(answers.fileDialogs, QStringList());
        }
        QVERIFY(!w.isWindowModified());
        QVERIFY(testsupport::contentsOf(path).contains("\r\nGrog\r\n"));

        // New: an empty list of today, row 1, no file; undoable, asking nothing.
        w.grid()->setCurrentArmyRow(7);
        {
            DialogAnswers answers;
            trigger(w, "New1");
            QCOMPARE(answers.messages, QStringList());
        }
        QCOMPARE(w.grid()->cellText(1, 1), QString());
        QCOMPARE(w.document().name, QString());
        QCOMPARE(w.document().date, QDate::currentDate());
        QCOMPARE(w.grid()->currentArmyRow(), 1);
        QCOMPARE(w.windowTitle(), QStringLiteral("Gorvane: Orks"));
        QCOMPARE(testsupport::totalsOf(w), QStringList(12, QStringLiteral("0")));
        w.undoStack()->undo();
        QCOMPARE(w.grid()->cellText(1, 1), QStringLiteral("Warboss"));
        QCOMPARE(w.windowTitle(), QStringLiteral("goff1500.gvr[*] - Gorvane: Orks"));
        QCOMPARE(w.grid()->currentArmyRow(), 7);

        // A New over unsaved changes still leaves the close question to protect them.
        w.pasteRow(makeRow(QStringLiteral("- Nob"), QStringLiteral("20"), QStringLiteral("hq")));
        trigger(w, "New1");
        QVERIFY(w.isWindowModified());
    }

    void recentLists()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList paths;
        QStringList expected;
        {
            TOrks source;
            source.pasteRow(makeRow(QStringLiteral("Warboss"), QStringLiteral("60"), QStringLiteral("HQ")));
            for (int i = 1; i <= 10; ++i) {
                paths << dir.filePath(QStringLiteral("list%1.gvr").arg(i));
                DialogAnswers answers(paths.last());
                testsupport::trigger(source, "Save1");
            }
            // Newest first, eight at most.
            for (int i = 10; i >= 3; --i)
                expected << paths[i - 1];
            QCOMPARE(source.recentLists()->files(), expected);
        }

        // The next start finds them.
        TOrks w;
        {
            DialogAnswers answers(paths[4]);
            testsupport::trigger(w, "Load1");  // opening counts too, and moves the list to the top
        }
        expected.removeAll(paths[4]);
        expected.prepend(paths[4]);
        QCOMPARE(w.recentLists()->files(), expected);

        auto *recent = w.findChild<QMenu *>(QStringLiteral("Recent1"));
        QVERIFY(recent);
        Q_EMIT recent->aboutToShow();
        QList<QAction *> items = recent->actions();
        QCOMPARE(items.first()->text(), QStringLiteral("list5.gvr"));
        QCOMPARE(items.first()->toolTip(), dir.path());
        QCOMPARE(items.last()->text(), QStringLiteral("Clear List"));

        // A list that is gone is reported and dropped.
        QVERIFY(QFile::remove(paths[9]));
        Q_EMIT recent->aboutToShow();
        items = recent->actions();
        {
            DialogAnswers answers;
            items[1]->trigger();  // list10.gvr
            QCOMPARE(answers.messages.size(), 1);
            QVERIFY(answers.messages.constFirst().contains(paths[9]));
        }
        QVERIFY(!w.recentLists()->files().contains(paths[9]));

        // Opening one from the menu: the list, and the title naming its file.
        w.grid()->setCurrentArmyRow(1);
        Q_EMIT recent->aboutToShow();
        recent->actions().at(1)->trigger();  // list9.gvr
        QCOMPARE(w.windowTitle(), QStringLiteral("list9.gvr[*] - Gorvane: Orks"));
        QCOMPARE(w.grid()->cellText(1, 1), QStringLiteral("Warboss"));
        QCOMPARE(w.recentLists()->files().first(), paths[8]);

        Q_EMIT recent->aboutToShow();
        recent->actions().last()->trigger();
        QCOMPARE(w.recentLists()->files(), QStringList());
        // Kept in the settings a moment later, with the window still open.
        const QString ini = config_.filePath(QStringLiteral("gorvane/gorvane.ini"));
        QVERIFY(QSettings(ini, QSettings::IniFormat).contains(QStringLiteral("recentFiles")));
        QTRY_VERIFY_WITH_TIMEOUT(!QSettings(ini, QSettings::IniFormat).contains(QStringLiteral("recentFiles")), 5000);
    }

    // Only a regular file at the settings place is read and replaced. With
    // anything else there the window starts all the same (a pipe would keep
    // it waiting for ever), says so, and leaves the place as it was; a link
    // to a settings file is read, not written through.
    void settingsPlaceThatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a pipe") << "fifo";
        QTest::newRow("a link to a pipe") << "link to fifo";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a link to nothing") << "dangling link";
        QTest::newRow("a link to a settings file") << "link to file";
    }
    void settingsPlaceThatIsNoFile()
    {
        QFETCH(QString, kind);
        const QString place = config_.filePath(QStringLiteral("gorvane/gorvane.ini"));
        QVERIFY(QDir().mkpath(config_.filePath(QStringLiteral("gorvane"))));
        QFile::remove(place);
        QTemporaryDir other;
        const QString target = other.filePath(QStringLiteral("target"));
        QString fifo;
        QByteArray kept;
        if (kind == QLatin1String("fifo")) {
            fifo = place;
        } else if (kind == QLatin1String("link to fifo")) {
            fifo = target;
            QVERIFY(QFile::link(target, place));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(place));
        } else if (kind == QLatin1String("dangling link")) {
            QVERIFY(QFile::link(target, place));
        } else {
            {
                QSettings file(target, QSettings::IniFormat);
                file.setValue(QStringLiteral("recentFiles"), QStringList{QStringLiteral("/lists/kept.gvr")});
            }
            kept = testsupport::contentsOf(target);
            QVERIFY(!kept.isEmpty());
            QVERIFY(QFile::link(target, place));
        }
        if (!fifo.isEmpty())
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

        // Were the start to read the pipe, it would wait for a writer: after
        // a while one comes, so that the test ends, and fails.
        std::atomic<bool> started{false};
        std::atomic<bool> unblocked{false};
        std::thread watchdog([&] {
            for (int i = 0; i < 100 && !started; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (started || fifo.isEmpty())
                return;
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                unblocked = true;
                ::close(fd);
            }
        });
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(kind == QLatin1String("link to file")
                                                    ? QStringLiteral("^gorvane: the settings file .* is a link")
                                                    : QStringLiteral("^gorvane: the settings file .* is not a regular file")));
        {
            TOrks w;
            QVERIFY(!w.windowState()->restore());
            started = true;
            QCOMPARE(w.recentLists()->files(), kept.isEmpty() ? QStringList() : QStringList{"/lists/kept.gvr"});
            w.recentLists()->remember(other.filePath(QStringLiteral("new.gvr")));
            w.recentLists()->write();
            w.windowState()->save();
        }
        started = true;
        watchdog.join();
        QVERIFY2(!unblocked, "the start waited on the pipe");

        const QFileInfo after(place);
        if (kind == QLatin1String("fifo")) {
            struct stat info {};
            QCOMPARE(::lstat(QFile::encodeName(place).constData(), &info), 0);
            QVERIFY(S_ISFIFO(info.st_mode));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(after.isDir());
        } else {
            QVERIFY(after.isSymLink());
            QCOMPARE(after.symLinkTarget(), target);
            if (kind == QLatin1String("link to file"))
                QCOMPARE(testsupport::contentsOf(target), kept);
            else if (kind == QLatin1String("dangling link"))
                QVERIFY(!QFileInfo::exists(target));
            else
                QVERIFY(!QFileInfo(target).isFile());
        }
    }

    // A recent entry is shown and quoted as every quoted text is, cut after
    // its first hundred characters; one longer than any path is dropped.
    void longRecentEntries()
    {
        const QString longPath = QStringLiteral("/lists/") + QString(300, u'x') + QStringLiteral(".gvr");
        {
            QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("gorvane"),
                               QStringLiteral("gorvane"));
            settings.setValue(QStringLiteral("recentFiles"),
                              QStringList{QStringLiteral("/lists/") + QString(200000, u'y'), longPath});
        }
        TOrks w;
        QCOMPARE(w.recentLists()->files(), QStringList{longPath});
        auto *recent = w.findChild<QMenu *>(QStringLiteral("Recent1"));
        Q_EMIT recent->aboutToShow();
        QAction *item = recent->actions().first();
        QCOMPARE(item->text(), QString(100, u'x') + QChar(0x2026));
        QCOMPARE(item->toolTip(), QStringLiteral("/lists"));
        DialogAnswers answers;
        item->trigger();
        QCOMPARE(answers.messages.size(), 1);
        QCOMPARE(answers.messages.constFirst(),
                 QStringLiteral("The army list %1 no longer exists; it was taken off the recent lists.")
                     .arg(longPath.left(100) + QChar(0x2026)));
        QCOMPARE(w.recentLists()->files(), QStringList());
    }

    // Each row operation runs from its key while the grid has the focus; the
    // same key typed in a header field is the field's, and the grid stays as
    // it is (Ctrl+D in "Author" duplicates nothing).
    void rowOperations_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("after");  // names of rows 1..6
        QTest::addColumn<int>("current");
        QTest::newRow("insert") << "InsertRow1" << QKeySequence(Qt::CTRL | Qt::Key_Insert) << "A,B,,C,D,E" << 3;
        QTest::newRow("duplicate") << "DuplicateRow1" << QKeySequence(Qt::CTRL | Qt::Key_D) << "A,B,C,C,D,E" << 3;
        QTest::newRow("delete") << "DeleteRow1" << QKeySequence(Qt::CTRL | Qt::Key_Delete) << "A,B,D,E,," << 3;
        QTest::newRow("move up") << "MoveUp1" << QKeySequence(Qt::ALT | Qt::Key_Up) << "A,C,B,D,E," << 2;
        QTest::newRow("move down") << "MoveDown1" << QKeySequence(Qt::ALT | Qt::Key_Down) << "A,B,D,C,E," << 4;
        QTest::newRow("clear selected") << "Delete1" << QKeySequence(QKeySequence::Delete) << "A,B,,D,E," << 3;
    }
    void rowOperations()
    {
        QFETCH(QString, action);
        QFETCH(QKeySequence, key);
        QFETCH(QString, after);
        QFETCH(int, current);
        TOrks w;
        QVERIFY(testsupport::showActive(w));
        fillFive(w);
        const QStringList before = names(w, 6);
        const int steps = w.undoStack()->count();

        auto *author = w.findChild<QLineEdit *>(QStringLiteral("Author"));
        author->setFocus();
        QTRY_VERIFY(author->hasFocus());
        QTest::keySequence(author, key);
        QCOMPARE(names(w, 6), before);
        QCOMPARE(w.undoStack()->count(), steps);

        w.grid()->setFocus();
        QTRY_VERIFY(w.grid()->hasFocus());
        QTest::keySequence(w.grid(), key);
        QCOMPARE(names(w, 6).join(u','), after);
        QCOMPARE(w.grid()->currentArmyRow(), current);
        const int filled = 6 - int(after.split(u',').count(QString()));
        QCOMPARE(w.totalCaption(), QString::number(10 * filled));
        QVERIFY(w.isWindowModified());
        w.undoStack()->undo();
        QCOMPARE(names(w, 6), before);
        QCOMPARE(w.totalCaption(), QStringLiteral("50"));
        w.undoStack()->redo();
        QCOMPARE(names(w, 6).join(u','), after);

        // Each is in the Edit menu and in the grid's popup.
        QAction *item = w.findChild<QAction *>(action);
        QVERIFY(w.findChild<QMenu *>(QStringLiteral("Edit1"))->actions().contains(item));
        QVERIFY(w.findChild<QMenu *>(QStringLiteral("PopupMenu1"))->actions().contains(item));
    }

    void newRowsAreRefusedWhenRow40IsFilled()
    {
        TOrks w;
        fillFive(w);
        w.grid()->setCurrentArmyRow(40);
        w.pasteRow(makeRow(QStringLiteral("Z"), QStringLiteral("10"), QStringLiteral("HQ")));
        w.grid()->setCurrentArmyRow(2);
        const int steps = w.undoStack()->count();
        for (const char *action : {"InsertRow1", "DuplicateRow1"}) {
            DialogAnswers answers;
            trigger(w, action);
            QCOMPARE(answers.messages.size(), 1);
            QCOMPARE(w.undoStack()->count(), steps);
            QCOMPARE(w.grid()->cellText(1, 40), QStringLiteral("Z"));
            QCOMPARE(names(w, 6).join(u','), QStringLiteral("A,B,C,D,E,"));
        }
        // Deleting a row makes room: row 40 moves up.
        trigger(w, "DeleteRow1");
        QCOMPARE(w.grid()->cellText(1, 39), QStringLiteral("Z"));
        trigger(w, "InsertRow1");
        QCOMPARE(w.grid()->cellText(1, 40), QStringLiteral("Z"));
    }

    void copying()
    {
        TOrks w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.findChild<QLineEdit *>(QStringLiteral("ArmyName"))->setText(QStringLiteral("Da Boyz"));
        w.findChild<QLineEdit *>(QStringLiteral("Author"))->setText(QStringLiteral("Snikrot"));
        w.findChild<QDateEdit *>(QStringLiteral("Date"))->setDate(QDate(2026, 12, 17));
        w.pasteRow(makeRow(QStringLiteral("Warboss"), QStringLiteral("60"), QStringLiteral("HQ")));
        w.pasteRow(makeRow(QStringLiteral("<Nob>"), QStringLiteral("20"), QStringLiteral("hq")));
        w.grid()->setCurrentArmyRow(2);
        w.grid()->setFocus();
        QTRY_VERIFY(w.grid()->hasFocus());
        const QString titles = QStringLiteral("Unit/Character\tWS\tBS\tS\tT\tW\tI\tA\tLd\tSv\tEquipment\tCost\n");
        QTest::keySequence(w.grid(), QKeySequence::Copy);
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->text(), titles + QStringLiteral("<Nob>\t4\t\t\t\t\t\t\t\t\t<Nob> gear\t20\n"));
        QCOMPARE(data->html(), QStringLiteral("<table>\n<tr><th>Unit/Character</th><th>WS</th><th>BS</th><th>S</th>"
                                              "<th>T</th><th>W</th><th>I</th><th>A</th><th>Ld</th><th>Sv</th>"
                                              "<th>Equipment</th><th>Cost</th></tr>\n"
                                              "<tr><td>&lt;Nob&gt;</td><td>4</td><td></td><td></td><td></td>"
                                              "<td></td><td></td><td></td><td></td><td></td><td>&lt;Nob&gt; gear</td>"
                                              "<td>20</td></tr>\n</table>\n"));

        trigger(w, "CopyText1");
        const QString date = army_date(w);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Da Boyz\nby Snikrot, %1\n\nHQ\nWarboss (60 pts): Warboss gear\n"
                                "  <Nob> (20 pts): <Nob> gear\n\nHQ: 80 pts, 1 slot\nTotal: 80 pts, 1 slot\n"
                                "needs 2 more Troops\n")
                     .arg(date));
    }

    // Shift and Ctrl extend the selection and Ctrl+A takes every filled row;
    // Copy Rows copies what is selected in grid order, while the row
    // operations and Paste keep to the current row.
    void selectingRowsToCopy()
    {
        TOrks w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        widgets::ArmyGrid *grid = w.grid();
        const QStringList names{"A", "B", "C", "D"};
        for (const QString &name : names)
            w.pasteRow(makeRow(name, QStringLiteral("10"), QStringLiteral("cu")));
        w.pasteRow(armylist::Row{});
        w.pasteRow(makeRow(QStringLiteral("F"), QStringLiteral("10"), QStringLiteral("cu")));
        auto firstCells = [] {
            QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
            for (QString &line : lines)
                line = line.section(u'\t', 0, 0);
            return lines.join(u',');
        };
        auto clickRow = [grid](int row, Qt::KeyboardModifiers modifiers) {
            const QPoint at = grid->visualRect(grid->model()->index(row - 1, 1)).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, at);
        };
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        grid->setCurrentArmyRow(1);  // rows 1 to 6 in view

        clickRow(3, {});
        clickRow(1, Qt::ShiftModifier);
        QCOMPARE(grid->currentArmyRow(), 1);
        trigger(w, "CopyRows1");
        QCOMPARE(firstCells(), QStringLiteral("Unit/Character,A,B,C"));

        clickRow(4, Qt::ControlModifier);
        QCOMPARE(grid->currentArmyRow(), 4);
        QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(grid->currentArmyRow(), 5);
        trigger(w, "CopyRows1");
        QCOMPARE(firstCells(), QStringLiteral("Unit/Character,A,B,C,D,"));

        // Ctrl+A: the filled rows, not the empty row 5 nor rows 7 to 40.
        QTest::keySequence(grid, QKeySequence::SelectAll);
        QCOMPARE(grid->currentArmyRow(), 5);
        QCOMPARE(grid->selectionModel()->selectedRows().size(), 5);
        QTest::keySequence(grid, QKeySequence::Copy);
        QCOMPARE(firstCells(), QStringLiteral("Unit/Character,A,B,C,D,F"));

        // A row operation acts on the current row only, and leaves it the one selected row.
        clickRow(2, {});
        clickRow(3, Qt::ShiftModifier);
        trigger(w, "DeleteRow1");
        QCOMPARE(grid->cellText(1, 2), QStringLiteral("B"));
        QCOMPARE(grid->cellText(1, 3), QStringLiteral("D"));
        QCOMPARE(grid->currentArmyRow(), 3);
        w.pasteRow(makeRow(QStringLiteral("P"), QStringLiteral("10"), QStringLiteral("cu")));
        QCOMPARE(grid->cellText(1, 3), QStringLiteral("P"));
        QCOMPARE(grid->cellText(1, 2), QStringLiteral("B"));
        QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(grid->selectionModel()->selectedRows().value(0).row(), 3);
    }

private:
    static QString army_date(const TOrks &w) { return w.findChild<QDateEdit *>(QStringLiteral("Date"))->text(); }

    QTemporaryDir config_;
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
