// Editing a unit after it was pasted, as a user does: "Edit Unit" shows the
// entry's page with its controls as they were at Paste, the next Paste of
// that entry writes over the edited row as one undo step, and editing ends on
// Escape, another entry's Paste or any other change. And Ctrl+Return, which
// pastes the entry on show from anywhere in the window.
#include "app/editunitcontroller.h"
#include "app/mainwindow.h"
#include "armylist/armylistmodel.h"
#include "armylist/editing.h"
#include "catalogue/entries.h"
#include "catalogue/recipe.h"
#include "files/armylistfile.h"
#include "widgets/armygrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include "entrytesting.h"

#include <QTest>
#include <QUndoStack>

#include <algorithm>

#include "entrywindowtesting.h"
#include "gridtesting.h"
#include "testsupport.h"

using namespace catalogue;

namespace {

// Sets the entry's controls to a state through their widgets, as a user
// would; twice, since a range may widen only once the others are set.
void setControls(const QWidget *w, const EntryDecl &decl, const EntryState &state)
{
    for (int round = 0; round < 2; ++round) {
        for (const ControlDecl *c : controlsOf(decl)) {
            QWidget *widget = w->findChild<QWidget *>(c->name);
            QVERIFY2(widget, qPrintable(c->name));
            if (auto *list = qobject_cast<QListWidget *>(widget)) {
                const QStringList ticked = state.ticked(c->name);
                for (int i = 0; i < list->count(); ++i)
                    list->item(i)->setCheckState(ticked.contains(c->items[i]) ? Qt::Checked : Qt::Unchecked);
            } else if (auto *count = qobject_cast<QSpinBox *>(widget)) {
                count->setValue(state.value(c->name));
            } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
                combo->setCurrentIndex(state.value(c->name));
            } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
                check->setChecked(state.checked(c->name));
            } else if (auto *slider = qobject_cast<QSlider *>(widget)) {
                slider->setValue(state.value(c->name));
            } else if (auto *pages = qobject_cast<QTabWidget *>(widget)) {
                pages->setCurrentIndex(state.value(c->name));
            } else if (auto *radios = qobject_cast<QGroupBox *>(widget)) {
                radios->findChild<QButtonGroup *>()->button(state.value(c->name))->click();
            } else {
                QFAIL(qPrintable(c->name));
            }
        }
    }
}

QPushButton *pasteOf(const QWidget *w, const EntryDecl &decl)
{
    return w->findChild<QPushButton *>(decl.pasteName());
}

// The captions of the tabs shown, from the top page control down.
QStringList shownPath(const QWidget *w)
{
    QStringList path;
    auto *pages = w->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    while (pages && pages->objectName().startsWith(QStringLiteral("Page"))) {
        path << pages->tabText(pages->currentIndex());
        pages = pages->currentWidget()->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly);
    }
    return path;
}

QStringList translatedPath(const EntryDecl &decl)
{
    QStringList path;
    for (const QString &caption : decl.page)
        path << translated(caption);
    return path;
}

QString statusOf(TOrks &w)
{
    return w.statusBar()->currentMessage();
}

// A double click as the platform delivers it: the first click, then the
// double click (QTest sends the latter alone).
void doubleClick(widgets::ArmyGrid *grid, QPoint at)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
}

QAction *editAction(const TOrks &w)
{
    return w.findChild<QAction *>(QStringLiteral("EditUnit1"));
}

} // namespace

class TestEditUnit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editRoundTrips_data();
    void editRoundTrips();
    void actionSaysWhyItIsDisabled();
    void startedByDoubleClickAndReturn();
    void endsOnOtherPastesAndChanges();
    void openedFileRemembersItsUnits();
    void ctrlReturnPastesFromAnywhere();
};

void TestEditUnit::editRoundTrips_data()
{
    QTest::addColumn<QString>("prefix");
    for (const EntryDecl &decl : allEntries())
        QTest::newRow(qPrintable(decl.prefix)) << decl.prefix;
}

// Every entry: a unit pasted far from its start and one at its start; each
// edited shows its controls as they were, and an edit pasted is the row a
// fresh paste of that state writes, undone in one step.
void TestEditUnit::editRoundTrips()
{
    QFETCH(QString, prefix);
    const EntryDecl &decl = *findEntry(prefix);
    TOrks w;
    armylist::ArmyListModel *list = w.listModel();
    QVERIFY(entrytesting::showEntry(&w, prefix));
    const EntryState far = entrytesting::farState(decl);
    const EntryState start = EntryState::initial(decl);

    setControls(&w, decl, far);
    pasteOf(&w, decl)->click();
    const armylist::Row farRow = list->row(1);
    const QString farRecipe = list->recipe(1);
    QCOMPARE(farRecipe, writeRecipe(decl, far));
    setControls(&w, decl, start);
    pasteOf(&w, decl)->click();
    const armylist::Row startRow = list->row(2);
    const QString startRecipe = list->recipe(2);
    QCOMPARE(startRecipe, writeRecipe(decl, start));
    QVERIFY(recipeBuildsRow(farRecipe, farRow));
    QVERIFY(recipeBuildsRow(startRecipe, startRow));

    // Away from the entry, then back through "Edit Unit" on row 1.
    const QString elsewhere = decl.page.first() == QLatin1String("HQ") ? QStringLiteral("Troops") : QStringLiteral("HQ");
    QVERIFY(entrytesting::showPage(&w, {translated(elsewhere)}));
    w.grid()->setCurrentArmyRow(1);
    QVERIFY(editAction(w)->isEnabled());
    testsupport::trigger(w, "EditUnit1");
    QVERIFY(w.editUnitController()->isEditing());
    QCOMPARE(shownPath(&w), translatedPath(decl));
    const QString name = translated(decl.frame ? decl.frame->name : decl.page.last());
    QCOMPARE(statusOf(w), QStringLiteral("Editing row 1 (%1): Paste replaces it \u00b7 Esc cancels").arg(name));

    // Escape ends it with the list untouched; the controls still show row 1's
    // unit, so a Paste elsewhere writes its twin.
    const int steps = w.undoStack()->count();
    testsupport::trigger(w, "CancelEditUnit");
    QVERIFY(!w.editUnitController()->isEditing());
    QCOMPARE(statusOf(w), QString());
    QCOMPARE(w.undoStack()->count(), steps);
    w.grid()->setCurrentArmyRow(3);
    pasteOf(&w, decl)->click();
    QCOMPARE(list->row(3), farRow);
    QCOMPARE(list->recipe(3), farRecipe);

    // Row 2 edited into the far unit: written over row 2, which stays current.
    w.grid()->setCurrentArmyRow(2);
    testsupport::trigger(w, "EditUnit1");
    QVERIFY(w.editUnitController()->isEditing());
    setControls(&w, decl, far);
    w.grid()->setCurrentArmyRow(6);  // moving about the grid is no change of the list
    QVERIFY(w.editUnitController()->isEditing());
    pasteOf(&w, decl)->click();
    QVERIFY(!w.editUnitController()->isEditing());
    QCOMPARE(statusOf(w), QString());
    QCOMPARE(list->row(2), farRow);
    QCOMPARE(list->recipe(2), farRecipe);
    QCOMPARE(list->currentRow(), 2);
    QVERIFY(!armylist::hasEntry(list->row(6)));
    QCOMPARE(list->row(4), armylist::Row{});

    w.undoStack()->undo();
    QCOMPARE(list->row(2), startRow);
    QCOMPARE(list->recipe(2), startRecipe);
    QCOMPARE(list->row(3), farRow);
    QCOMPARE(list->currentRow(), 6);
}

void TestEditUnit::actionSaysWhyItIsDisabled()
{
    TOrks w;
    QAction *edit = editAction(w);
    QVERIFY(edit);
    QVERIFY(w.findChild<QMenu *>(QStringLiteral("Edit1"))->actions().contains(edit));
    QVERIFY(w.findChild<QMenu *>(QStringLiteral("PopupMenu1"))->actions().contains(edit));
    QCOMPARE(edit->text().remove(u'&'), QStringLiteral("Edit Unit"));

    QVERIFY(!edit->isEnabled());
    QCOMPARE(edit->toolTip(), QStringLiteral("Row 1 is empty: there is no unit to edit"));

    // A row that did not come from the catalogue here remembers nothing.
    w.pasteRow(gridtesting::makeRow(QStringLiteral("Warboss"), QStringLiteral("60"), QStringLiteral("HQ")));
    w.grid()->setCurrentArmyRow(1);
    QVERIFY(!edit->isEnabled());
    QVERIFY2(edit->toolTip().startsWith(QStringLiteral("Row 1 does not remember how it was built")),
             qPrintable(edit->toolTip()));
    testsupport::trigger(w, "EditUnit1");
    QVERIFY(!w.editUnitController()->isEditing());

    const EntryDecl &warboss = *findEntry(QStringLiteral("HQWB"));
    QVERIFY(entrytesting::showEntry(&w, warboss.prefix));
    w.grid()->setCurrentArmyRow(2);
    pasteOf(&w, warboss)->click();
    QCOMPARE(w.grid()->currentArmyRow(), 3);
    QVERIFY(!edit->isEnabled());
    w.grid()->setCurrentArmyRow(2);
    QVERIFY(edit->isEnabled());
    // A cell changed by a program leaves the row remembering nothing.
    gridtesting::setCellText(w.grid(), 11, 2, QStringLiteral("Something else"));
    QVERIFY(!edit->isEnabled());
}

void TestEditUnit::startedByDoubleClickAndReturn()
{
    TOrks w;
    QVERIFY(testsupport::showActive(w));
    const EntryDecl &warboss = *findEntry(QStringLiteral("HQWB"));
    QVERIFY(entrytesting::showEntry(&w, warboss.prefix));
    pasteOf(&w, warboss)->click();
    QVERIFY(entrytesting::showPage(&w, {translated(QStringLiteral("Troops"))}));

    widgets::ArmyGrid *grid = w.grid();
    const QRect cell = grid->visualRect(grid->model()->index(0, 0));
    doubleClick(grid, cell.center());
    QVERIFY(w.editUnitController()->isEditing());
    // The status bar that says so takes nothing from the window's layout.
    QTRY_VERIFY(w.statusBar()->isVisible());
    QTRY_COMPARE(w.centralWidget()->size(), QSize(594, 425));
    QVERIFY(!w.statusBar()->geometry().intersects(w.centralWidget()->geometry()));
    QCOMPARE(w.editUnitController()->editedRow(), 1);
    QCOMPARE(shownPath(&w), translatedPath(warboss));

    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.editUnitController()->isEditing());
    QVERIFY(entrytesting::showPage(&w, {translated(QStringLiteral("Troops"))}));
    grid->setFocus();
    grid->setCurrentArmyRow(1);
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(w.editUnitController()->isEditing());
    QCOMPARE(shownPath(&w), translatedPath(warboss));

    // On a row that remembers nothing, neither starts anything.
    QTest::keyClick(&w, Qt::Key_Escape);
    grid->setCurrentArmyRow(5);
    QTest::keyClick(grid, Qt::Key_Return);
    doubleClick(grid, grid->visualRect(grid->model()->index(4, 0)).center());
    QVERIFY(!w.editUnitController()->isEditing());
}

void TestEditUnit::endsOnOtherPastesAndChanges()
{
    TOrks w;
    armylist::ArmyListModel *list = w.listModel();
    const EntryDecl &warboss = *findEntry(QStringLiteral("HQWB"));
    const EntryDecl &bigMek = *findEntry(QStringLiteral("HQBM"));
    QVERIFY(entrytesting::showEntry(&w, warboss.prefix));
    pasteOf(&w, warboss)->click();
    pasteOf(&w, warboss)->click();
    const armylist::Row warbossRow = list->row(1);

    // Another entry's Paste pastes into the current row, as always.
    w.grid()->setCurrentArmyRow(1);
    testsupport::trigger(w, "EditUnit1");
    QVERIFY(entrytesting::showEntry(&w, bigMek.prefix));
    w.grid()->setCurrentArmyRow(4);
    pasteOf(&w, bigMek)->click();
    QVERIFY(!w.editUnitController()->isEditing());
    QCOMPARE(list->row(1), warbossRow);
    QCOMPARE(armylist::cell(list->row(4), 1), QStringLiteral("Big Mek"));
    QCOMPARE(list->currentRow(), 5);

    // Any other change of the list ends editing: a row operation, undo, the
    // army's name.
    const std::function<void()> changes[] = {
        [&] { testsupport::trigger(w, "InsertRow1"); },
        [&] { w.undoStack()->undo(); },
        [&] { w.findChild<QLineEdit *>(QStringLiteral("ArmyName"))->setText(QStringLiteral("Waaagh")); },
    };
    for (const auto &change : changes) {
        int remembering = 1;
        while (list->recipe(remembering).isEmpty())
            ++remembering;
        w.grid()->setCurrentArmyRow(remembering);
        testsupport::trigger(w, "EditUnit1");
        QVERIFY(w.editUnitController()->isEditing());
        change();
        QVERIFY(!w.editUnitController()->isEditing());
        QCOMPARE(statusOf(w), QString());
    }
    // Once it ended, the entry's Paste pastes into the current row again.
    const armylist::Rows rows = list->rows();
    w.grid()->setCurrentArmyRow(8);
    QVERIFY(entrytesting::showEntry(&w, warboss.prefix));
    pasteOf(&w, warboss)->click();
    QCOMPARE(list->row(8), warbossRow);
    for (int r = 1; r <= 7; ++r)
        QCOMPARE(list->row(r), rows[r - 1]);
}

// Saved and opened again, the rows remember how they were built.
void TestEditUnit::openedFileRemembersItsUnits()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("units.gvr"));
    const EntryDecl &nob = *findEntry(QStringLiteral("HQWBNob"));
    QString recipe;
    {
        TOrks w;
        QVERIFY(entrytesting::showEntry(&w, nob.prefix));
        setControls(&w, nob, entrytesting::farState(nob));
        pasteOf(&w, nob)->click();
        recipe = w.listModel()->recipe(1);
        QVERIFY(w.save(path));
    }
    QVERIFY(testsupport::contentsOf(path).contains(QStringLiteral("UNIT 1 %1\r\n").arg(recipe).toUtf8()));
    TOrks w;
    w.openFile(path);
    QCOMPARE(w.listModel()->recipe(1), recipe);
    w.grid()->setCurrentArmyRow(1);
    testsupport::trigger(w, "EditUnit1");
    QVERIFY(w.editUnitController()->isEditing());
    QCOMPARE(shownPath(&w), translatedPath(nob));
    QCOMPARE(w.findChild<QSpinBox *>(QStringLiteral("HQWBNobCount"))->value(),
             entrytesting::farState(nob).value(QStringLiteral("HQWBNobCount")));
}

void TestEditUnit::ctrlReturnPastesFromAnywhere()
{
    TOrks w;
    QVERIFY(testsupport::showActive(w));
    armylist::ArmyListModel *list = w.listModel();
    const EntryDecl &warboss = *findEntry(QStringLiteral("HQWB"));
    QVERIFY(entrytesting::showEntry(&w, warboss.prefix));
    const armylist::Row warbossRow = [&] {
        armylist::Row row = warboss.row(EntryState::initial(warboss));
        armylist::cell(row, armylist::kCostColumn) = pointsText(warboss, EntryState::initial(warboss));
        return row;
    }();

    auto *name = w.findChild<QLineEdit *>(QStringLiteral("ArmyName"));
    QWidget *places[] = {name, w.grid(), w.findChild<QWidget *>(QStringLiteral("HQWBList")),
                         w.findChild<QWidget *>(QStringLiteral("HQWBAmmoRunt"))};
    int row = 1;
    for (QWidget *place : places) {
        place->setFocus();
        QTest::keyClick(place, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(list->row(row), warbossRow);
        QCOMPARE(list->recipe(row), QStringLiteral("HQWB 0: 1:0 2:0"));
        ++row;
    }
    QCOMPARE(name->text(), QString());
    QTest::keyClick(w.grid(), Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(list->row(row), warbossRow);

    // The named characters share a page: the one the focus is in is pasted,
    // and none while the focus is outside them all.
    const EntryDecl *first = nullptr;
    const EntryDecl *second = nullptr;
    for (const EntryDecl &decl : allEntries()) {
        if (!decl.frame)
            continue;
        if (!first)
            first = &decl;
        else if (!second && decl.page == first->page)
            second = &decl;
    }
    QVERIFY(first && second);
    QVERIFY(entrytesting::showEntry(&w, first->prefix));
    w.grid()->setCurrentArmyRow(20);
    w.grid()->setFocus();
    QTest::keyClick(w.grid(), Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(!armylist::hasEntry(list->row(20)));
    pasteOf(&w, *second)->setFocus();
    QTest::keyClick(pasteOf(&w, *second), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(armylist::cell(list->row(20), armylist::kCostColumn), QString::number(second->frame->cost));
    QCOMPARE(list->recipe(20), second->prefix);
}

QTEST_MAIN(TestEditUnit)
#include "tst_editunit.moc"
