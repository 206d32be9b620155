// The main window as a user meets it: start-up state, menus, dialogs, the
// totals after grid changes, the two clears, dragging a row, help and about.
#include "app/Unit1.h"
#include "app/Unit3.h"
#include "widgets/armygrid.h"
#include "armylist/datetext.h"
#include "testsupport.h"

#include <QAction>
#include <QDateEdit>
#include <QFileDialog>
#include <QPointer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "armylisttesting.h"

using namespace armylisttesting;

namespace {


void putRow(ArmyGrid *grid, int row, const QString &name, const QString &cost, const QString &code)
{
    grid->setCellText(1, row, name);
    grid->setCellText(11, row, name + QStringLiteral(" gear"));
    grid->setCellText(12, row, cost);
    grid->setCellText(13, row, code);
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startUpState()
    {
        TOrks w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Gorvane: Orks"));
        QCOMPARE(w.centralWidget()->size(), QSize(594, 425));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));

        auto *pages = w.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        QVERIFY(pages);
        QStringList captions;
        for (int i = 0; i < pages->count(); ++i)
            captions << pages->tabText(i);
        QCOMPARE(captions, (QStringList{"HQ", "Elite", "Troops", "Fast Attack", "Heavy Support",
                                        "Special Characters", "Custom"}));
        QCOMPARE(pages->currentIndex(), 0);

        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("ArmyName"))->text(), QString());
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("Author"))->text(), QString());
        QCOMPARE(w.findChild<QDateEdit *>(QStringLiteral("Date"))->date(), QDate::currentDate());

        auto *grid = w.findChild<ArmyGrid *>(QStringLiteral("ArmyGrid"));
        QVERIFY(grid);
        QCOMPARE(grid->rowCount(), 40);
        QCOMPARE(grid->columnCount(), 13);
        QStringList titles;
        for (int c = 0; c < 12; ++c)
            titles << grid->horizontalHeaderItem(c)->text();
        QCOMPARE(titles, (QStringList{"Unit/Character", "WS", "BS", "S", "T", "W", "I", "A", "Ld",
                                      "Sv", "Equipment", "Cost"}));
        QCOMPARE(grid->columnWidth(0), 92);
        QCOMPARE(grid->columnWidth(1), 18);
        QCOMPARE(grid->columnWidth(10), 258);
        QCOMPARE(grid->columnWidth(11), 24);
        QCOMPARE(grid->rowHeight(0), 14);
        QCOMPARE(grid->currentArmyRow(), 1);
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        for (int r = 1; r <= 40; ++r)
            for (int c = 1; c <= 13; ++c)
                QVERIFY(grid->cellText(c, r).isEmpty());

        QCOMPARE(testsupport::totalsOf(w), QStringList(12, QStringLiteral("0")));

        auto *calc = w.findChild<QPushButton *>(QStringLiteral("Calc"));
        QVERIFY(calc && !calc->isVisible() && !calc->isEnabled());
    }

    void menusAndButtons()
    {
        TOrks w;
        const QList<std::pair<QString, QString>> items{
            {"Load1", "Open..."},         {"Save1", "Save As..."},
            {"SaveAsHTMfile1", "Export to HTM-file..."},
            {"SaveAsSKVfile1", "Export to SKV-file..."},
            {"Exit1", "Exit"},            {"Index1", "Print Army..."},
            {"Index2", "Content"},        {"About2", "About"},
            {"Delete1", "Clear selected"}, {"Clearall1", "Clear all"}};
        for (const auto &[name, caption] : items) {
            auto *action = w.findChild<QAction *>(name);
            QVERIFY2(action, qPrintable(name));
            QCOMPARE(action->text(), caption);
        }
        for (const char *separator : {"N1", "N2", "N3", "N4"})
            QVERIFY(w.findChild<QAction *>(QLatin1String(separator))->isSeparator());
        QCOMPARE(w.findChild<QMenu *>(QStringLiteral("Files1"))->title(), QStringLiteral("File"));
        QCOMPARE(w.findChild<QMenu *>(QStringLiteral("Help1"))->title(), QStringLiteral("Tools"));
        QCOMPARE(w.findChild<QMenu *>(QStringLiteral("Help2"))->title(), QStringLiteral("Help"));
        QVERIFY(w.findChild<QMenuBar *>(QStringLiteral("MainMenu1")));

        const QList<std::pair<QString, QString>> buttons{
            {"BitBtn1", "Save"}, {"BitBtn2", "HTM"}, {"BitBtn3", "Print"}, {"BitBtn4", "SKV"}};
        for (const auto &[name, caption] : buttons) {
            auto *button = w.findChild<QPushButton *>(name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->text(), caption);
            QVERIFY(!button->icon().isNull());
        }
    }

    void fileDialogs_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("save");
        QTest::newRow("open") << "Load1" << "OpenDialog" << "Open GVR armylist" << "GVR armylist (*.gvr)" << "gvr" << false;
        QTest::newRow("save") << "Save1" << "SaveDialog" << "Save GVR armylist" << "GVR armylist (*.gvr)" << "gvr" << true;
        QTest::newRow("html") << "SaveAsHTMfile1" << "HTMSaveDialog" << "Export to HTM-file" << "HTM file (*.htm)" << "htm" << true;
        QTest::newRow("skv") << "SaveAsSKVfile1" << "SKVSaveDialog" << "Export to SKV-file" << "; formatted file (*.skv)" << "skv" << true;
    }

    // Each dialog is made when its command first runs; it is read while it is open.
    void fileDialogs()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QFETCH(bool, save);
        TOrks w;
        QPointer<QFileDialog> seen;
        for (int time = 0; time < 2; ++time) {
            QPointer<QFileDialog> shown;
            testsupport::answerNextDialog([&shown](QWidget *modal) {
                shown = qobject_cast<QFileDialog *>(modal);
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
            });
            w.findChild<QAction *>(menuItem)->trigger();
            QVERIFY(shown);
            QCOMPARE(shown->objectName(), name);
            QCOMPARE(shown->parent(), &w);
            QCOMPARE(shown->windowTitle(), title);
            QCOMPARE(shown->nameFilters(), QStringList{filter});
            QCOMPARE(shown->defaultSuffix(), suffix);
            QCOMPARE(shown->acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            QCOMPARE(shown->testOption(QFileDialog::DontConfirmOverwrite), save);
            if (seen)
                QCOMPARE(shown, seen);  // made once and kept
            seen = shown;
        }
    }

    void totalsFollowTheGrid()
    {
        TOrks w;
        ArmyGrid *grid = w.grid();
        putRow(grid, 1, "Warboss", "115", "HQ");
        putRow(grid, 2, "- Nob", "45", "hq");
        putRow(grid, 3, "16 Sluggaboyz", "144", "T");
        putRow(grid, 5, "Custom", "12", "cu");
        w.CalcClick();
        QCOMPARE(testsupport::totalsOf(w), (QStringList{"160", "0", "144", "0", "0", "316",
                                           "1", "0", "1", "0", "0", "2"}));
    }

    void badCostKeepsTheLabels()
    {
        TOrks w;
        ArmyGrid *grid = w.grid();
        putRow(grid, 1, "Warboss", "60", "HQ");
        w.CalcClick();
        const QStringList before = testsupport::totalsOf(w);
        putRow(grid, 2, "Cyborks", "lots", "hq");
        const army::Rows rowsBefore = grid->rows();

        QString text, title;
        testsupport::acceptNextMessage(&text, &title);
        w.CalcClick();
        QCOMPARE(text, QStringLiteral("'lots' is not a valid integer value"));
        QCOMPARE(title, QStringLiteral("Gorvane: Orks"));
        QCOMPARE(testsupport::totalsOf(w), before);
        QVERIFY(grid->rows() == rowsBefore);
    }

    void clearSelectedAndClearAll()
    {
        TOrks w;
        ArmyGrid *grid = w.grid();
        w.findChild<QLineEdit *>(QStringLiteral("ArmyName"))->setText(QStringLiteral("Waaagh"));
        putRow(grid, 1, "Warboss", "60", "HQ");
        putRow(grid, 2, "16 Sluggaboyz", "144", "T");
        putRow(grid, 3, "- Nob", "20", "t");
        w.CalcClick();

        grid->setCurrentArmyRow(2);
        w.Delete1Click();
        for (int c = 1; c <= 12; ++c)
            QCOMPARE(grid->cellText(c, 2), QString());
        QCOMPARE(grid->cellText(13, 2), QStringLiteral("T"));
        QCOMPARE(grid->currentArmyRow(), 2);
        QCOMPARE(testsupport::totalsOf(w), (QStringList{"60", "0", "20", "0", "0", "80",
                                           "1", "0", "0", "0", "0", "1"}));

        w.Clearall1Click();
        for (int r = 1; r <= 40; ++r)
            for (int c = 1; c <= 12; ++c)
                QCOMPARE(grid->cellText(c, r), QString());
        QCOMPARE(grid->cellText(13, 1), QStringLiteral("HQ"));
        QCOMPARE(grid->cellText(13, 3), QStringLiteral("t"));
        QCOMPARE(grid->currentArmyRow(), 2);
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("ArmyName"))->text(), QStringLiteral("Waaagh"));
        QCOMPARE(testsupport::totalsOf(w), QStringList(12, QStringLiteral("0")));
    }

    void contextMenuRunsTheClears()
    {
        TOrks w;
        putRow(w.grid(), 1, "Warboss", "60", "HQ");
        w.CalcClick();
        w.findChild<QAction *>(QStringLiteral("Clearall1"))->trigger();
        QCOMPARE(w.grid()->cellText(1, 1), QString());
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("Total"))->text(), QStringLiteral("0"));
    }

    void draggingARowMovesItsData()
    {
        TOrks w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ArmyGrid *grid = w.grid();
        putRow(grid, 1, "Warboss", "60", "HQ");
        putRow(grid, 2, "- Nob", "20", "hq");
        putRow(grid, 3, "16 Sluggaboyz", "144", "T");
        putRow(grid, 4, "8 Stormboyz", "120", "E");

        // Drag row 1 by its handle down onto row 3, as a user does with the mouse.
        QHeaderView *handles = grid->verticalHeader();
        QWidget *viewport = handles->viewport();
        const QPoint start(handles->width() / 2, handles->sectionViewportPosition(0) + 7);
        const QPoint end(handles->width() / 2, handles->sectionViewportPosition(2) + 10);
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        for (int y = start.y(); y <= end.y(); y += 3) {
            QMouseEvent move(QEvent::MouseMove, QPointF(start.x(), y), viewport->mapToGlobal(QPointF(start.x(), y)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);

        // The data itself moved: the view shows the rows in table order again.
        QCOMPARE(handles->logicalIndex(0), 0);
        QCOMPARE(grid->cellText(1, 1), QStringLiteral("- Nob"));
        QCOMPARE(grid->cellText(1, 2), QStringLiteral("16 Sluggaboyz"));
        QCOMPARE(grid->cellText(1, 3), QStringLiteral("Warboss"));
        QCOMPARE(grid->cellText(11, 3), QStringLiteral("Warboss gear"));
        QCOMPARE(grid->cellText(13, 3), QStringLiteral("HQ"));
        QCOMPARE(grid->cellText(1, 4), QStringLiteral("8 Stormboyz"));
        QCOMPARE(grid->currentArmyRow(), 3);
        QCOMPARE(army::cell(w.document().rows, 1, 3), QStringLiteral("Warboss"));
    }

    void moveRowUpAndDown()
    {
        ArmyGrid grid;
        for (int r = 1; r <= 5; ++r)
            grid.setCellText(1, r, QString::number(r));
        grid.moveArmyRow(5, 2);
        QStringList order;
        for (int r = 1; r <= 5; ++r)
            order << grid.cellText(1, r);
        QCOMPARE(order, (QStringList{"1", "5", "2", "3", "4"}));
        grid.moveArmyRow(1, 40);
        QCOMPARE(grid.cellText(1, 40), QStringLiteral("1"));
        QCOMPARE(grid.cellText(1, 1), QStringLiteral("5"));
    }

    void helpMessage()
    {
        TOrks w;
        QString text, title;
        testsupport::acceptNextMessage(&text, &title);
        w.Index2Click();
        QCOMPARE(text, QStringLiteral("Not help is available as of yet. Check https://gorvane.example.org/ "
                                      "for the latest information."));
        QCOMPARE(title, QStringLiteral("Gorvane: Orks"));
    }

    void aboutBox()
    {
        TOrks w;
        TForm3 about;
        w.attachForms(nullptr, &about);
        w.show();
        w.About2Click();
        w.About2Click();
        QVERIFY(about.isVisible());
        QCOMPARE(about.size(), QSize(258, 281));
        QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
        int shown = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            shown += qobject_cast<TForm3 *>(top) && top->isVisible();
        QCOMPARE(shown, 1);
        QVERIFY(w.isVisible());  // not modal: the main window stays usable
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("Credits"));
        for (int i = 3; i <= 8; ++i)
            QVERIFY(!about.findChild<QLabel *>(QStringLiteral("Label%1").arg(i))->text().isEmpty());

        QTest::mouseClick(about.findChild<QLabel *>(QStringLiteral("Image1")), Qt::LeftButton);
        QVERIFY(!about.isVisible());
        w.About2Click();
        QVERIFY(about.isVisible());
        QTest::mouseClick(about.findChild<QLabel *>(QStringLiteral("Label5")), Qt::LeftButton);
        QVERIFY(!about.isVisible());
    }

    void exitClosesWithoutAsking()
    {
        TOrks w;
        w.show();
        putRow(w.grid(), 1, "Warboss", "60", "HQ");
        w.findChild<QAction *>(QStringLiteral("Exit1"))->trigger();
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
