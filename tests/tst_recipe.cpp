// A row's recipe: written and read back for every entry, refused when it is
// not whole, held to the row it builds; carried by the list's rows through
// every row operation and undo; and kept in the file as UNIT lines, taken
// back only for the rows they build exactly.
#include "armylisttesting.h"

#include "armylist/armylistmodel.h"
#include "armylist/datetext.h"
#include "armylist/listcommands.h"
#include "catalogue/entries.h"
#include "catalogue/recipe.h"
#include "files/armylistfile.h"

#include "entrytesting.h"

#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <functional>

using namespace catalogue;
using armylist::Row;

namespace {

// The row Paste writes for a state, cost as the points field reads it.
Row pastedRow(const EntryDecl &decl, const EntryState &state)
{
    Row row = decl.row(state);
    if (!decl.frame && decl.points)
        armylist::cell(row, armylist::kCostColumn) = pointsText(decl, state);
    return row;
}

QString recipeFor(const QString &prefix, const std::function<void(EntryState &)> &set = {})
{
    const EntryDecl *decl = findEntry(prefix);
    EntryState state = EntryState::initial(*decl);
    if (set)
        set(state);
    return writeRecipe(*decl, state);
}

Row rowFor(const QString &recipe)
{
    return rowOf(*readRecipe(recipe));
}

// A row that tells where it came from, and a recipe that names the same.
Row namedRow(const QString &name)
{
    Row row;
    for (int c = 1; c <= armylist::kColumns; ++c)
        armylist::cell(row, c) = name + QString::number(c);
    armylist::cell(row, armylist::kCostColumn) = QStringLiteral("10");
    return row;
}

QString recipeNamed(const QString &name)
{
    return QStringLiteral("recipe of ") + name;
}

} // namespace

class TestRecipe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyEntryRoundTrips_data();
    void everyEntryRoundTrips();
    void malformedIsRefused_data();
    void malformedIsRefused();
    void buildsOnlyItsOwnRow();
    void typedPointsAreKept();

    void rowOperationsCarryRecipes_data();
    void rowOperationsCarryRecipes();
    void pasteAndEditKeepRecipesWithUndo();
    void cellsSetWithoutRecipeForgetIt();

    void unitLinesWrittenAndRead();
    void unitLinesTakenOnlyWhenTheyBuildTheRow_data();
    void unitLinesTakenOnlyWhenTheyBuildTheRow();
    void unitLinesAbsent();
};

void TestRecipe::everyEntryRoundTrips_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("far");
    for (const EntryDecl &decl : allEntries()) {
        QTest::addRow("%s at start", qPrintable(decl.prefix)) << decl.prefix << false;
        QTest::addRow("%s far from start", qPrintable(decl.prefix)) << decl.prefix << true;
    }
}

// Written and read back, a recipe gives the same state, hence the same row.
void TestRecipe::everyEntryRoundTrips()
{
    QFETCH(QString, prefix);
    QFETCH(bool, far);
    const EntryDecl &decl = *findEntry(prefix);
    const EntryState state = far ? entrytesting::farState(decl) : EntryState::initial(decl);
    const QString text = writeRecipe(decl, state);
    QCOMPARE(writeRecipe(decl, state, decl.points ? pointsText(decl, state) : QString()), text);
    QVERIFY(text.startsWith(prefix));
    QVERIFY(!text.contains(u'\n') && !text.contains(u'\r') && !text.contains(QStringLiteral("  ")));
    const std::optional<Recipe> read = readRecipe(text);
    QVERIFY2(read, qPrintable(text));
    QCOMPARE(read->entry, &decl);
    QVERIFY(!read->typedPoints);
    QCOMPARE(writeRecipe(decl, read->state), text);
    QCOMPARE(rowOf(*read), pastedRow(decl, state));
    QVERIFY(recipeBuildsRow(text, pastedRow(decl, state)));
}

void TestRecipe::malformedIsRefused_data()
{
    QTest::addColumn<QString>("text");
    // The Warboss: 0 his wargear list (26 items), 1 and 2 his counters (0..3).
    QTest::newRow("empty") << QString();
    QTest::newRow("unknown entry") << QStringLiteral("HQXX 0: 1:0 2:0");
    QTest::newRow("prefix in lower case") << QStringLiteral("hqwb 0: 1:0 2:0");
    QTest::newRow("control twice") << QStringLiteral("HQWB 0: 1:0 1:1");
    QTest::newRow("no such control") << QStringLiteral("HQWB 0: 1:0 2:0 3:0");
    QTest::newRow("negative control") << QStringLiteral("HQWB -1:0");
    QTest::newRow("control with leading zero") << QStringLiteral("HQWB 01:1");
    QTest::newRow("no colon") << QStringLiteral("HQWB 1");
    QTest::newRow("no index") << QStringLiteral("HQWB :1");
    QTest::newRow("two blanks") << QStringLiteral("HQWB  1:1");
    QTest::newRow("trailing blank") << QStringLiteral("HQWB 1:1 ");
    QTest::newRow("count above range") << QStringLiteral("HQWB 1:4");
    QTest::newRow("count below range") << QStringLiteral("HQWB 1:-1");
    QTest::newRow("count not a number") << QStringLiteral("HQWB 1:x");
    QTest::newRow("count with plus") << QStringLiteral("HQWB 1:+1");
    QTest::newRow("count empty") << QStringLiteral("HQWB 1:");
    QTest::newRow("item past the list") << QStringLiteral("HQWB 0:26");
    QTest::newRow("items not ascending") << QStringLiteral("HQWB 0:3,1");
    QTest::newRow("item twice") << QStringLiteral("HQWB 0:3,3");
    QTest::newRow("item list with a gap") << QStringLiteral("HQWB 0:3,,5");
    QTest::newRow("typed points where none can be typed") << QStringLiteral("HQWB p:10");
    QTest::newRow("typed points too long") << QStringLiteral("HQPBCO 0:4 p:12345");
    QTest::newRow("typed points not digits") << QStringLiteral("HQPBCO 0:4 p:1e3");
    QTest::newRow("typed points twice") << QStringLiteral("HQPBCO 0:4 p:1 p:2");
    QTest::newRow("mob below its size") << QStringLiteral("HQPBCO 0:3");
    // The sniper bar reaches no further than the mob has models.
    QTest::newRow("beyond a range that follows the options") << [] {
        const EntryDecl *lootas = findEntry(QStringLiteral("HSL"));
        QString snipers;
        QString count;
        const auto controls = controlsOf(*lootas);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i]->kind == ControlKind::TrackBar)
                snipers = QString::number(i);
            if (controls[i]->kind == ControlKind::ModelCount)
                count = QString::number(i);
        }
        return QStringLiteral("HSL %1:4 %2:5").arg(count, snipers);
    }();
}

void TestRecipe::malformedIsRefused()
{
    QFETCH(QString, text);
    QVERIFY(!readRecipe(text));
    QVERIFY(!recipeBuildsRow(text, Row{}));
}

// Controls not named keep their start; a recipe builds its own row, no other.
void TestRecipe::buildsOnlyItsOwnRow()
{
    const EntryDecl &warboss = *findEntry(QStringLiteral("HQWB"));
    const Row plain = pastedRow(warboss, EntryState::initial(warboss));
    QVERIFY(recipeBuildsRow(QStringLiteral("HQWB"), plain));
    QVERIFY(recipeBuildsRow(QStringLiteral("HQWB 1:0"), plain));

    const QString clawed = recipeFor(QStringLiteral("HQWB"), [](EntryState &s) {
        s.tick(QStringLiteral("HQWBList"), {QStringLiteral("Power claw")});
    });
    const Row clawedRow = rowFor(clawed);
    QVERIFY(clawedRow != plain);
    QVERIFY(recipeBuildsRow(clawed, clawedRow));
    QVERIFY(!recipeBuildsRow(clawed, plain));
    Row otherCost = clawedRow;
    armylist::cell(otherCost, armylist::kCostColumn) = QStringLiteral("1");
    QVERIFY(!recipeBuildsRow(clawed, otherCost));
    Row otherCode = clawedRow;
    armylist::cell(otherCode, armylist::kCodeColumn).clear();
    QVERIFY(!recipeBuildsRow(clawed, otherCode));
    // The same state of another entry builds another row.
    QVERIFY(!recipeBuildsRow(QStringLiteral("HQBM"), plain));
}

// The one points field a user may type into: the typed points are part of
// how the row was built.
void TestRecipe::typedPointsAreKept()
{
    const EntryDecl &cyborks = *findEntry(QStringLiteral("HQPBCO"));
    EntryState six = EntryState::initial(cyborks);
    six.set(QStringLiteral("HQPBCOCount"), 6);
    QCOMPARE(writeRecipe(cyborks, six, QStringLiteral("78")), QStringLiteral("HQPBCO 0:6"));
    const QString typed = writeRecipe(cyborks, six, QStringLiteral("70"));
    QCOMPARE(typed, QStringLiteral("HQPBCO 0:6 p:70"));
    const std::optional<Recipe> read = readRecipe(typed);
    QVERIFY(read);
    QCOMPARE(read->typedPoints, std::optional<QString>(QStringLiteral("70")));
    QCOMPARE(armylist::cell(rowOf(*read), armylist::kCostColumn), QStringLiteral("70"));
    QCOMPARE(writeRecipe(cyborks, six, QString()), QStringLiteral("HQPBCO 0:6 p:"));
    // Points no field would take are not remembered at all.
    QCOMPARE(writeRecipe(cyborks, six, QStringLiteral("7 0")), QString());
}

void TestRecipe::rowOperationsCarryRecipes_data()
{
    using namespace armylist;
    using Make = std::function<QUndoCommand *(ArmyListModel *)>;
    QTest::addColumn<Make>("make");
    QTest::addColumn<QStringList>("after");  // the names of rows 1.. after the change; "" an empty row
    QTest::addColumn<QStringList>("remembering");  // the rows that keep a recipe

    const QStringList all{"A", "B", "C", "D"};
    QTest::newRow("insert") << Make([](ArmyListModel *m) { return new InsertRowCommand(m, 2); })
                            << QStringList{"A", "", "B", "C", "D"} << all;
    QTest::newRow("delete") << Make([](ArmyListModel *m) { return new DeleteRowCommand(m, 2); })
                            << QStringList{"A", "C", "D", "X"} << QStringList{"A", "C", "D"};
    QTest::newRow("duplicate") << Make([](ArmyListModel *m) { return new DuplicateRowCommand(m, 2); })
                               << QStringList{"A", "B", "B", "C", "D"} << all;
    QTest::newRow("move down") << Make([](ArmyListModel *m) { return new MoveRowCommand(m, 1, 3); })
                               << QStringList{"B", "C", "A", "D"} << all;
    QTest::newRow("move up") << Make([](ArmyListModel *m) { return new MoveRowCommand(m, 4, 2); })
                             << QStringList{"A", "D", "B", "C"} << all;
    QTest::newRow("clear one row") << Make([](ArmyListModel *m) { return new ClearRowCommand(m, 3); })
                                   << QStringList{"A", "B", "", "D"} << QStringList{"A", "B", "D"};
    QTest::newRow("clear all") << Make([](ArmyListModel *m) { return new ClearAllCommand(m); })
                               << QStringList{"", "", "", ""} << QStringList{};
}

// Each recipe goes where its row goes; undo and redo bring back both.
void TestRecipe::rowOperationsCarryRecipes()
{
    using namespace armylist;
    using Make = std::function<QUndoCommand *(ArmyListModel *)>;
    QFETCH(Make, make);
    QFETCH(QStringList, after);
    QFETCH(QStringList, remembering);

    ArmyListModel model;
    QUndoStack stack;
    // Rows 1..4 pasted with recipes, row 5 set by a program without one.
    for (const char *name : {"A", "B", "C", "D"})
        stack.push(new PasteCommand(&model, namedRow(name), recipeNamed(name)));
    model.setRow(5, namedRow(QStringLiteral("X")));
    model.setCurrentRow(1);
    const Document before = model.document();

    auto check = [&](const QStringList &names, const QStringList &withRecipe) {
        for (int r = 1; r <= names.size(); ++r) {
            const QString &name = names[r - 1];
            const QString recipe = model.recipe(r);
            if (name.isEmpty())
                QVERIFY2(cell(model.row(r), 1).isEmpty() && recipe.isEmpty(), qPrintable(QString::number(r)));
            else
                QCOMPARE(cell(model.row(r), 1), name + u'1');
            QCOMPARE(recipe, withRecipe.contains(name) ? recipeNamed(name) : QString());
        }
        // The row without a recipe never gains one, wherever it went.
        for (int r = 1; r <= kRows; ++r)
            if (cell(model.row(r), 1) == QStringLiteral("X1"))
                QCOMPARE(model.recipe(r), QString());
    };
    stack.push(make(&model));
    check(after, remembering);
    stack.undo();
    QCOMPARE(model.document(), before);
    stack.redo();
    check(after, remembering);
}

// A paste keeps its recipe and undo puts back the row's old one; an edit
// writes over the edited row, keeps it current, and is one undo step.
void TestRecipe::pasteAndEditKeepRecipesWithUndo()
{
    using namespace armylist;
    ArmyListModel model;
    QUndoStack stack;
    stack.push(new PasteCommand(&model, namedRow(QStringLiteral("A")), recipeNamed(QStringLiteral("A"))));
    stack.push(new PasteCommand(&model, namedRow(QStringLiteral("B")), recipeNamed(QStringLiteral("B"))));
    QCOMPARE(model.currentRow(), 3);

    // Pasting the same cells over a row that remembers nothing is a change.
    model.setRow(3, namedRow(QStringLiteral("C")));
    model.setCurrentRow(3);
    stack.push(new PasteCommand(&model, namedRow(QStringLiteral("C")), recipeNamed(QStringLiteral("C"))));
    QCOMPARE(stack.count(), 3);
    QCOMPARE(model.recipe(3), recipeNamed(QStringLiteral("C")));
    stack.undo();
    QCOMPARE(model.recipe(3), QString());
    QCOMPARE(model.currentRow(), 3);

    const Document before = model.document();
    model.setCurrentRow(7);
    stack.push(new ReplaceRowCommand(&model, 1, namedRow(QStringLiteral("A2")), recipeNamed(QStringLiteral("A2"))));
    QCOMPARE(cell(model.row(1), 1), QStringLiteral("A21"));
    QCOMPARE(model.recipe(1), recipeNamed(QStringLiteral("A2")));
    QCOMPARE(model.currentRow(), 1);
    QCOMPARE(model.recipe(2), recipeNamed(QStringLiteral("B")));
    stack.undo();
    QCOMPARE(model.document(), before);
    QCOMPARE(model.currentRow(), 7);
    stack.redo();
    QCOMPARE(model.recipe(1), recipeNamed(QStringLiteral("A2")));
}

// Cells set without a recipe are no longer what the recipe built; a recipe
// alone changing is a change of the list, as saving would write it.
void TestRecipe::cellsSetWithoutRecipeForgetIt()
{
    using namespace armylist;
    ArmyListModel model;
    model.setRow(1, namedRow(QStringLiteral("A")), recipeNamed(QStringLiteral("A")));
    model.setRow(2, namedRow(QStringLiteral("B")), recipeNamed(QStringLiteral("B")));
    model.markSaved();

    model.setRow(2, namedRow(QStringLiteral("B")));  // the same cells: nothing changed
    QCOMPARE(model.recipe(2), recipeNamed(QStringLiteral("B")));
    QVERIFY(!model.isModified());
    model.setData(model.index(1, 3), QStringLiteral("typed"));
    QCOMPARE(model.recipe(2), QString());
    QCOMPARE(model.recipe(1), recipeNamed(QStringLiteral("A")));

    Rows rows = model.rows();
    cell(rows, 2, 1) = QStringLiteral("changed");
    model.setRows(rows);
    QCOMPARE(model.recipe(1), QString());

    model.setRow(3, namedRow(QStringLiteral("C")));
    model.markSaved();
    int changes = 0;
    connect(&model, &ArmyListModel::listChanged, this, [&changes] { ++changes; });
    model.setRow(3, namedRow(QStringLiteral("C")), recipeNamed(QStringLiteral("C")));
    QCOMPARE(changes, 1);
    QVERIFY(model.isModified());
}

// Written after END, read back into the same rows; the recovery copy's
// writer (extras given) keeps them too.
void TestRecipe::unitLinesWrittenAndRead()
{
    armylist::Document document;
    document.date = QDate(2024, 3, 5);
    const QString warboss = recipeFor(QStringLiteral("HQWB"), [](EntryState &s) {
        s.tick(QStringLiteral("HQWBList"), {QStringLiteral("Power claw"), QStringLiteral("Bosspole")});
        s.set(QStringLiteral("HQWBAmmoRunt"), 2);
    });
    const QString cyborks = writeRecipe(*findEntry(QStringLiteral("HQPBCO")),
                                        EntryState::initial(*findEntry(QStringLiteral("HQPBCO"))).set(
                                            QStringLiteral("HQPBCOCount"), 5),
                                        QStringLiteral("60"));
    document.rows[0] = rowFor(warboss);
    document.recipes[0] = warboss;
    document.rows[2] = rowFor(cyborks);
    document.recipes[2] = cyborks;
    document.rows[3] = namedRow(QStringLiteral("Typed in"));  // no recipe
    document.pointsLimit = 1500;

    const QByteArray bytes = files::writeArmyList(document);
    const QByteArray after = bytes.sliced(bytes.indexOf("\r\nEND\r\n") + 7);
    QCOMPARE(QString::fromUtf8(after),
             QStringLiteral("DATE %1\r\nLIMIT 1500\r\nUNIT 1 %2\r\nUNIT 3 %3\r\n")
                 .arg(document.date.toString(Qt::ISODate), warboss, cyborks));

    armylist::Document present;
    present.recipes[3] = QStringLiteral("left over");
    const files::ReadResult read = files::readArmyList(bytes, present);
    QVERIFY(read.message.isEmpty());
    QCOMPARE(read.document.rows, document.rows);
    QCOMPARE(read.document.recipes, document.recipes);

    files::ExtraLines recovery = files::extraLinesOf(document);
    recovery.file = QStringLiteral("/tmp/list.gvr");
    const files::ReadResult recovered = files::readArmyList(files::writeArmyList(document, recovery), present);
    QCOMPARE(recovered.document.recipes, document.recipes);
    QCOMPARE(recovered.extras.file, QStringLiteral("/tmp/list.gvr"));
}

void TestRecipe::unitLinesTakenOnlyWhenTheyBuildTheRow_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("taken");
    const QString warboss = recipeFor(QStringLiteral("HQWB"), [](EntryState &s) {
        s.tick(QStringLiteral("HQWBList"), {QStringLiteral("Power claw")});
    });
    QTest::newRow("the row's own") << QStringLiteral("UNIT 2 ") + warboss << true;
    QTest::newRow("another row") << QStringLiteral("UNIT 3 ") + warboss << false;
    QTest::newRow("another state") << QStringLiteral("UNIT 2 HQWB") << false;
    QTest::newRow("another entry") << QStringLiteral("UNIT 2 HQBM 0:0") << false;
    QTest::newRow("unknown entry") << QStringLiteral("UNIT 2 HQZZ 0:0") << false;
    QTest::newRow("malformed recipe") << QStringLiteral("UNIT 2 ") + warboss + QStringLiteral(" 9:9") << false;
    QTest::newRow("row out of range") << QStringLiteral("UNIT 41 ") + warboss << false;
    QTest::newRow("row not a number") << QStringLiteral("UNIT two ") + warboss << false;
    QTest::newRow("no recipe") << QStringLiteral("UNIT 2") << false;
    QTest::newRow("lower-case key") << QStringLiteral("unit 2 ") + warboss << false;
}

// A UNIT line that does not build its row exactly is passed over without a
// word: the list opens as it would without it.
void TestRecipe::unitLinesTakenOnlyWhenTheyBuildTheRow()
{
    QFETCH(QString, line);
    QFETCH(bool, taken);
    armylist::Document document;
    document.date = QDate(2024, 3, 5);
    const QString warboss = recipeFor(QStringLiteral("HQWB"), [](EntryState &s) {
        s.tick(QStringLiteral("HQWBList"), {QStringLiteral("Power claw")});
    });
    document.rows[1] = rowFor(warboss);
    document.rows[2] = rowFor(QStringLiteral("HQWB"));
    QByteArray bytes = files::writeArmyList(document);
    bytes += line.toUtf8() + "\r\n";
    const files::ReadResult read = files::readArmyList(bytes, armylist::Document{});
    QVERIFY(read.message.isEmpty());
    QVERIFY(read.readWhole());
    QCOMPARE(read.document.rows, document.rows);
    armylist::Recipes expected;
    if (taken)
        expected[1] = warboss;
    QCOMPARE(read.document.recipes, expected);
}

// A list that remembers nothing writes no UNIT line; a file without them, an
// older version or one cut short leaves no row remembering what it held.
void TestRecipe::unitLinesAbsent()
{
    armylist::Document document;
    document.date = QDate(2024, 3, 5);
    document.rows[0] = rowFor(QStringLiteral("HQWB"));
    QVERIFY(!files::writeArmyList(document).contains("UNIT"));

    armylist::Document present;
    present.rows[0] = document.rows[0];
    present.recipes[0] = QStringLiteral("HQWB");
    present.rows[39] = namedRow(QStringLiteral("Z"));
    present.recipes[39] = recipeNamed(QStringLiteral("Z"));
    const QByteArray bytes = files::writeArmyList(document);
    QCOMPARE(files::readArmyList(bytes, present).document.recipes, armylist::Recipes{});

    // Version 40 is the older program's: a UNIT line after its END is not
    // Gorvane's, even where it would build the row.
    const QByteArray version40 =
        armylisttesting::joinLines(armylisttesting::fileLines(document, armylist::writtenDateText(document.date), 40)
                                   << QStringLiteral("UNIT 1 HQWB"));
    const files::ReadResult old = files::readArmyList(version40, present);
    QVERIFY(old.readWhole());
    QCOMPARE(old.document.rows[0], document.rows[0]);
    QCOMPARE(old.document.recipes[0], QString());
    QCOMPARE(files::readArmyList(bytes + "UNIT 1 HQWB\r\n", present).document.recipes[0], QStringLiteral("HQWB"));

    // A file that ends early leaves the rows after it as they were, recipes too.
    const QByteArray cut = bytes.first(bytes.indexOf("\r\nEND\r\n") - 40 * 13);
    const files::ReadResult read = files::readArmyList(cut, present);
    QVERIFY(read.cutShort);
    QCOMPARE(read.document.recipes[0], QString());
    QCOMPARE(read.document.recipes[39], recipeNamed(QStringLiteral("Z")));
}

QTEST_GUILESS_MAIN(TestRecipe)
#include "tst_recipe.moc"
