// The army status in the window: the points limit box and the status line in
// the status bar, the "Force Organisation" choice, each a change of the list
// that undo puts back, and what a screen reader is told.
#include "app/mainwindow.h"
#include "armylist/armylistmodel.h"
#include "gridtesting.h"
#include "testsupport.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

QSpinBox *limitBox(const TOrks &w)
{
    return w.findChild<QSpinBox *>(QStringLiteral("PointsLimit1"));
}

QLabel *statusLabel(const TOrks &w)
{
    return w.findChild<QLabel *>(QStringLiteral("ArmyStatus1"));
}

bool warningShown(const TOrks &w)
{
    const auto *icon = w.findChild<QLabel *>(QStringLiteral("ArmyStatusIcon"));
    return icon && icon->isVisible() && !icon->pixmap().isNull();
}

QAction *action(const TOrks &w, const char *name)
{
    return w.findChild<QAction *>(QLatin1String(name));
}

// Types a limit into the box as a user does: select what is there, type.
void typeLimit(QSpinBox *box, const QString &text)
{
    box->setFocus();
    box->findChild<QLineEdit *>()->selectAll();
    QTest::keyClicks(box, text);
}

void paste(TOrks &w, const char *name, const char *cost, const char *code)
{
    w.pasteRow(gridtesting::makeRow(QLatin1String(name), QLatin1String(cost), QLatin1String(code)));
}

const QString dot = QStringLiteral(" \u00b7 ");

} // namespace

class TestArmyStatusWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        // The limit last set is kept in the settings: in a folder of the test's own.
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void init()
    {
        QVERIFY(QDir(config_.filePath(QStringLiteral("gorvane"))).removeRecursively());
    }

    void controlsInTheStatusBar()
    {
        TOrks w;
        QVERIFY(testsupport::showActive(w));
        QSpinBox *box = limitBox(w);
        QLabel *status = statusLabel(w);
        QVERIFY(box && status);
        QCOMPARE(box->parentWidget(), w.statusBar());
        QCOMPARE(status->parentWidget(), w.statusBar());
        QCOMPARE(box->minimum(), 0);
        QCOMPARE(box->maximum(), 99999);
        QCOMPARE(box->singleStep(), 50);
        QCOMPARE(box->text(), QStringLiteral("None"));
        QCOMPARE(box->accessibleName(), QStringLiteral("Points limit"));
        QCOMPARE(status->text(), QStringLiteral("0 pts") + dot + "needs 1 more HQ" + dot + "needs 2 more Troops");
        QVERIFY(warningShown(w));

        // A message in the status bar passes over, the status stays.
        w.statusBar()->showMessage(QStringLiteral("Saved."));
        QVERIFY(status->isVisible());
        QVERIFY(box->isVisible());

        // The chart is chosen in "Edit" > "Force Organisation", one of two.
        auto *edit = w.menuBar()->findChild<QMenu *>(QStringLiteral("Edit1"));
        QAction *standard = action(w, "ChartStandard1");
        QAction *none = action(w, "ChartNone1");
        QVERIFY(edit && standard && none);
        QMenu *charts = nullptr;
        for (QAction *a : edit->actions())
            if (a->menu() && a->menu()->actions().contains(standard))
                charts = a->menu();
        QVERIFY(charts);
        QCOMPARE(charts->title().remove(u'&'), QStringLiteral("Force Organisation"));
        QCOMPARE(charts->actions(), (QList<QAction *>{standard, none}));
        QCOMPARE(standard->text().remove(u'&'), QStringLiteral("Standard"));
        QCOMPARE(none->text().remove(u'&'), QStringLiteral("None"));
        QVERIFY(standard->isCheckable() && none->isCheckable());
        QVERIFY(standard->isChecked() && !none->isChecked());
    }

    // Typed or spun, the limit is one change of the list; the status follows
    // every change: a paste, a duplicated row, undo.
    void statusFollowsTheList()
    {
        TOrks w;
        QVERIFY(testsupport::showActive(w));
        QSpinBox *box = limitBox(w);
        QLabel *status = statusLabel(w);
        QUndoStack *undo = w.undoStack();

        typeLimit(box, QStringLiteral("1750"));
        QCOMPARE(box->value(), 1750);
        QCOMPARE(w.document().pointsLimit, 1750);
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(w.document().pointsLimit, 1800);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(undo->count(), 1);
        QVERIFY(w.listChanged());
        QVERIFY(w.isWindowModified());
        QCOMPARE(status->text(),
                 QStringLiteral("0 of 1,750 pts") + dot + "1,750 left" + dot + "needs 1 more HQ" + dot +
                     "needs 2 more Troops");

        paste(w, "Warboss", "60", "HQ");
        paste(w, "Nob", "15", "hq");
        paste(w, "Boyz", "800", "T");
        paste(w, "Boyz", "815", "T");
        QCOMPARE(status->text(), QStringLiteral("1,690 of 1,750 pts") + dot + "60 left" + dot + "Chart: legal");
        QVERIFY(!warningShown(w));

        w.listModel()->setCurrentRow(1);
        testsupport::trigger(w, "DuplicateRow1");
        QCOMPARE(status->text(), QStringLiteral("1,750 of 1,750 pts") + dot + "0 left" + dot + "Chart: legal");
        QVERIFY(!warningShown(w));
        testsupport::trigger(w, "DuplicateRow1");
        QCOMPARE(status->text(), QStringLiteral("1,810 of 1,750 pts") + dot + "60 over" + dot + "3 HQ, at most 2");
        QVERIFY(warningShown(w));
        QCOMPARE(status->accessibleName(), QStringLiteral("Army status"));
        QCOMPARE(status->accessibleDescription(), status->text());
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(status);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Army status"));
        QCOMPARE(face->text(QAccessible::Description), status->text());

        // "None": no chart to keep, only the points.
        testsupport::trigger(w, "ChartNone1");
        QVERIFY(action(w, "ChartNone1")->isChecked() && !action(w, "ChartStandard1")->isChecked());
        QCOMPARE(w.document().chart, armylist::Chart::None);
        QCOMPARE(status->text(), QStringLiteral("1,810 of 1,750 pts") + dot + "60 over");

        testsupport::trigger(w, "Undo1");
        QVERIFY(action(w, "ChartStandard1")->isChecked());
        QCOMPARE(status->text(), QStringLiteral("1,810 of 1,750 pts") + dot + "60 over" + dot + "3 HQ, at most 2");
        testsupport::trigger(w, "Undo1");
        QCOMPARE(status->text(), QStringLiteral("1,750 of 1,750 pts") + dot + "0 left" + dot + "Chart: legal");
        QVERIFY(!warningShown(w));
        while (undo->canUndo())
            undo->undo();
        QCOMPARE(box->value(), 0);
        QCOMPARE(box->text(), QStringLiteral("None"));
        QCOMPARE(status->text(), QStringLiteral("0 pts") + dot + "needs 1 more HQ" + dot + "needs 2 more Troops");
        QVERIFY(!w.listChanged());
        undo->redo();
        QCOMPARE(box->value(), 1750);

        // A cost that cannot be summed: "?", no verdict, and the warning.
        {
            testsupport::DialogAnswers answers;
            paste(w, "Cyborks", "lots", "hq");
        }
        QCOMPARE(status->text(), QStringLiteral("? of 1,750 pts"));
        QVERIFY(warningShown(w));
    }

    // The status bar goes below the specified layout: the window's smallest
    // size grows by its height and nothing else; a long verdict does not widen it.
    void layoutAboveStaysExact()
    {
        TOrks w;
        QVERIFY(testsupport::showActive(w));
        QCOMPARE(w.centralWidget()->size(), QSize(594, 425));
        QCOMPARE(w.minimumSize(), QSize(594, 443 + w.statusBar()->sizeHint().height()));
        for (const char *code : {"HQ", "HQ", "HQ", "E", "E", "E", "E", "FA", "FA", "FA", "FA", "HS", "HS", "HS", "HS"})
            paste(w, "Big unit with a name", "9999", code);
        typeLimit(limitBox(w), QStringLiteral("99999"));
        QVERIFY(statusLabel(w)->text().size() > 100);
        QCOMPARE(w.minimumSize(), QSize(594, 443 + w.statusBar()->sizeHint().height()));
        QCOMPARE(w.minimumSizeHint().width() <= 594, true);
        QCOMPARE(w.size(), w.minimumSize());
    }

    // A new list starts with the limit last set; a list opened from a file
    // has its own; a window started later starts with it, unchanged.
    void newListsStartWithTheLastLimit()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("nolimit.gvr"));
        {
            TOrks w;
            testsupport::DialogAnswers answers(path);
            testsupport::trigger(w, "Save1");
            QCOMPARE(answers.messages, QStringList());
        }
        {
            TOrks w;
            QVERIFY(testsupport::showActive(w));
            typeLimit(limitBox(w), QStringLiteral("2000"));
            QCOMPARE(w.document().pointsLimit, 2000);
            w.openFile(path);
            QCOMPARE(limitBox(w)->value(), 0);
            QCOMPARE(w.document().pointsLimit, 0);
            testsupport::trigger(w, "New1");
            QCOMPARE(limitBox(w)->value(), 2000);
            QVERIFY(!w.listChanged());
        }
        TOrks later;
        QCOMPARE(later.document().pointsLimit, 2000);
        QCOMPARE(limitBox(later)->value(), 2000);
        QVERIFY(!later.listChanged());
        QCOMPARE(later.windowTitle(), QStringLiteral("Gorvane: Orks"));
        QCOMPARE(statusLabel(later)->text(),
                 QStringLiteral("0 of 2,000 pts") + dot + "2,000 left" + dot + "needs 1 more HQ" + dot +
                     "needs 2 more Troops");
    }

private:
    QTemporaryDir config_;
};

QTEST_MAIN(TestArmyStatusWindow)
#include "tst_armystatus_window.moc"
