// The first start on a screen of its own: a fake 1920 x 1080 screen, made by
// the offscreen platform from a configuration file, so that the test does not
// depend on the machine's display.
#include "app/mainwindow.h"
#include "gridtesting.h"
#include "app/windowstate.h"
#include "widgets/armygrid.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QDir>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The specified layout and, below it, the window's status bar.
QSize smallest(TOrks &w)
{
    return QSize(594, 443 + w.statusBar()->sizeHint().height());
}

} // namespace

class TestFirstStart : public QObject
{
    Q_OBJECT
public:
    explicit TestFirstStart(const QString &config)
        : config_(config)
    {
        qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(QDir(config_ + QStringLiteral("/gorvane")).removeRecursively());
    }

    // With no size kept, the window opens showing all 40 rows, centred; the
    // specified layout stays its smallest size.
    void firstStartShowsEveryRow()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
        TOrks w;
        QVERIFY(!w.windowState()->restore());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(gridtesting::wholeRowsShown(w.grid()), 40);
        QCOMPARE(w.width(), 594);
        QCOMPARE(w.minimumSize(), smallest(w));
        const QRect available = w.screen()->availableGeometry();
        QVERIFY(available.contains(w.frameGeometry()));
        QVERIFY(qAbs(w.frameGeometry().center().x() - available.center().x()) <= 1);
        QVERIFY(qAbs(w.frameGeometry().center().y() - available.center().y()) <= 1);
        // Not taller than it needs: one more row of height would be left empty.
        QVERIFY(w.grid()->viewport()->height() < 40 * 14 + 14);
    }

    // A kept size still comes back, the smallest one included.
    void keptSizeComesBack()
    {
        {
            TOrks w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QTRY_COMPARE(w.size(), smallest(w));
            w.windowState()->save();
        }
        TOrks again;
        QVERIFY(again.windowState()->restore());
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QTRY_COMPARE(again.size(), smallest(again));
    }

private:
    QString config_;
};

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    QFile screen(dir.filePath(QStringLiteral("screen.json")));
    if (!screen.open(QIODevice::WriteOnly))
        return 1;
    screen.write(R"({"screens": [{"name": "Fake", "x": 0, "y": 0, "width": 1920, "height": 1080,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screen.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    TestFirstStart test(dir.path());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_firststart.moc"
