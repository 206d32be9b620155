// The army-list model and its undo commands, driven through a QUndoStack the
// way the window drives them: what each change writes, what undo puts back,
// the totals and the modified mark that follow, and the signals a view sees.
#include "armylist/armylistmodel.h"
#include "armylist/editing.h"
#include "armylist/listcommands.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <map>

using namespace armylist;

// Lets a Mark travel through the test table of replaceList, whose values are stored as QVariant.
// The macro has to stand outside every namespace, which is why the type is written with its full
// name here.
Q_DECLARE_METATYPE(armylist::ReplaceListCommand::Mark)

namespace {

// A row that tells where it came from: every cell carries the name, so a
// row that moved whole is told from one stitched together.
Row entry(const QString &name, const QString &cost = QStringLiteral("10"),
          const QString &code = QStringLiteral("T"))
{
    // Example: entry("A") gives "A1" in column 1, "A2" in column 2 and so on to column 11, then
    // cost "10" and code "T". Two entries with different names therefore differ in columns 1 to 11
    // but share cost and code unless the caller passes others, and the signal tests count on that.
    Row row;
    for (int c = 1; c <= kColumns; ++c)
        cell(row, c) = name + QString::number(c);
    // The loop has already filled these two columns with name text, so they must be overwritten
    // after it. A cost such as "A12" would be no whole number and would spoil every total.
    cell(row, kCostColumn) = cost;
    cell(row, kCodeColumn) = code;
    return row;
}

// The rows a layout names: the names before "|" fill rows 1 onwards, the
// names after it end at row 40; "-" and everything unnamed is an empty row.
Rows layout(const QString &text)
{
    const QStringList halves = text.split(u'|');
    const QStringList top = halves[0].split(u' ', Qt::SkipEmptyParts);
    // value(1) yields an empty string when the text has no "|", so "A B" is a valid layout with
    // nothing at the bottom; halves[1] would be out of range there.
    const QStringList bottom = halves.value(1).split(u' ', Qt::SkipEmptyParts);
    Rows rows;
    // Takes the row as counted from 1. A "-" writes nothing but still uses up its place, so "A -
    // B" puts B in row 3.
    auto put = [&rows](int r, const QString &name) {
        if (name != u"-")
            rows[r - 1] = entry(name);
    };
    for (int i = 0; i < top.size(); ++i)
        put(i + 1, top[i]);
    // The bottom names are right-aligned on the last row. With "Y Z" the size is 2, so Y goes to
    // 40 - 2 + 1 = 39 and Z to 40; "Z -" puts Z in row 39 and leaves row 40 empty.
    for (int i = 0; i < bottom.size(); ++i)
        put(kRows - bottom.size() + 1 + i, bottom[i]);
    return rows;
}

// Column 1 of every row, for a readable failure.
QStringList namesOf(const Rows &rows)
{
    // The tests compare these lists before the full rows, so that a misplaced row fails on a list
    // of short names. An entry "A" shows up as "A1", an empty row as an empty string.
    QStringList names;
    for (const Row &row : rows)
        names << cell(row, kNameColumn);
    return names;
}

using Cell = std::pair<int, int>;  // army row, column

// The cells a spy on dataChanged saw, counted once each; `area` adds up the
// rectangles, so a cell announced twice shows as area > cells.size().
QSet<Cell> announcedCells(const QSignalSpy &spy, int *area = nullptr)
{
    // Reads the first two arguments of each recorded signal as the corners of a rectangle, both
    // corners included. It covers what the spy has gathered since its last clear(), so a test that
    // looks at one change must clear the spy first.
    QSet<Cell> cells;
    int total = 0;
    for (const QList<QVariant> &args : spy) {
        const auto topLeft = args.at(0).value<QModelIndex>();
        const auto bottomRight = args.at(1).value<QModelIndex>();
        for (int r = topLeft.row(); r <= bottomRight.row(); ++r)
            for (int c = topLeft.column(); c <= bottomRight.column(); ++c) {
                // Model indexes count from 0 and army rows and columns from 1, hence the + 1 on
                // both. The set swallows repeats while total does not: a cell inside two
                // rectangles adds 1 to the set and 2 to the area.
                cells.insert({r + 1, c + 1});
                ++total;
            }
    }
    if (area)
        *area = total;
    return cells;
}

// The expected side of a comparison with announcedCells, in the same numbering from 1. Both column
// bounds are included, and without them the whole row is meant.
QSet<Cell> cellsOf(int row, int firstColumn = 1, int lastColumn = kColumns)
{
    QSet<Cell> cells;
    for (int c = firstColumn; c <= lastColumn; ++c)
        cells.insert({row, c});
    return cells;
}

// Puts the captions in one fixed order: points for each category, total points, slots for each
// category, total slots. The expected lists in the totals tests are written in this order, so a
// change here changes the meaning of all of them.
QStringList captions(const ArmyListModel &model)
{
    QStringList texts;
    for (int c = 0; c < CategoryCount; ++c)
        texts << model.pointsCaption(Category(c));
    texts << model.totalPointsCaption();
    for (int c = 0; c < CategoryCount; ++c)
        texts << model.slotsCaption(Category(c));
    texts << model.totalSlotsCaption();
    return texts;
}

// Twelve texts are five categories and a total, once for points and once for slots. A new category
// would make captions() longer than these lists and fail each comparison with them.
const QStringList kAllZero(12, QStringLiteral("0"));
// A single cost that cannot be read turns all twelve captions into "?", the slots included, and
// not just the category the row belongs to.
const QStringList kCannotSum(12, QStringLiteral("?"));

// A model with rows put in place directly (not through a command) and that
// state counted as saved, and the stack the tests push onto.
struct Fixture {
    // The model is declared before the stack so that it is destroyed after it: the commands on the
    // stack were given a pointer to this model.
    ArmyListModel model;
    QUndoStack stack;

    explicit Fixture(const Rows &rows = {}, int currentRow = 1)
    {
        // These calls bypass the stack, so a test begins with nothing to undo. markSaved() comes
        // last, since the rows set before it would otherwise count as an unsaved change and
        // isModified() would not start out false.
        model.setRows(rows);
        model.setCurrentRow(currentRow);
        model.markSaved();
    }
};

} // namespace



// Qt Test runs each private slot as a test of its own; a slot whose name ends in _data fills the
// table for the slot of the same name, which then runs once per table row. Each test builds its
// own model, so no state passes from one to the next and their order does not matter.
class TestArmyListModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tableShowsArmyRowsAndColumns()
    {
        Fixture f;
        ArmyListModel &m = f.model;
        QCOMPARE(m.rowCount(), kRows);
        QCOMPARE(m.columnCount(), kColumns);
        QCOMPARE(m.rowCount(m.index(0, 0)), 0);  // a table: cells have no children

        Row row = entry(QStringLiteral("Warboss"), QStringLiteral("115"), QStringLiteral("HQ"));
        // setRow() and cellText() count from 1, while index() counts from 0: army row 3 is model
        // row 2. Every cell is read through both to hold the two numberings together.
        m.setRow(3, row);
        for (int c = 1; c <= kColumns; ++c) {
            const QModelIndex index = m.index(3 - 1, c - 1);
            QCOMPARE(m.data(index).toString(), cell(row, c));
            QCOMPARE(m.data(index, Qt::EditRole).toString(), cell(row, c));
            QCOMPARE(m.data(index, Qt::AccessibleTextRole).toString(), cell(row, c));
            QCOMPARE(m.cellText(c, 3), cell(row, c));
            QVERIFY(!(m.flags(index) & Qt::ItemIsEditable));
            QVERIFY(m.flags(index) & Qt::ItemIsSelectable);
            QVERIFY(m.flags(index) & Qt::ItemIsEnabled);
        }
        QStringList titles;
        for (int c = 0; c < kColumns; ++c)
            titles << m.headerData(c, Qt::Horizontal).toString();
        // The thirteenth title, over the code column, is empty on purpose of the comparison: the
        // column exists and holds text, but has no heading.
        QCOMPARE(titles, (QStringList{"Unit/Character", "WS", "BS", "S", "T", "W", "I", "A", "Ld", "Sv",
                                      "Equipment", "Cost", ""}));
        // Model rows 1 and 3 are the neighbours of army row 3. They must still be empty, which
        // catches a write that is off by one in either direction.
        QCOMPARE(m.data(m.index(1, 0)).toString(), QString());
        QCOMPARE(m.data(m.index(3, 0)).toString(), QString());
        QCOMPARE(m.row(3), row);
        // The row headers are valid but blank. QAbstractItemModel itself answers with the section
        // number, so the model has to override this for the handles to stay without text.
        for (int r = 0; r < kRows; ++r) {
            const QVariant handle = m.headerData(r, Qt::Vertical);
            QVERIFY(handle.isValid());
            QCOMPARE(handle.toString(), QString());
        }
    }

    void paste_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("next");
        QTest::newRow("first row") << 1 << 2;
        QTest::newRow("a middle row") << 17 << 18;
        QTest::newRow("row 39 moves on to the last") << 39 << 40;
        QTest::newRow("the last row stays current") << 40 << 40;
    }
    void paste()
    {
        QFETCH(int, start);
        QFETCH(int, next);
        // Rows 1 to 3, 39 and 40 are filled and the rest are empty, so the table covers a paste
        // over an existing entry (1, 39, 40) as well as one into an empty row (17).
        Fixture f(layout(QStringLiteral("A B C | Y Z")), start);
        const Rows before = f.model.rows();
        const Row warboss = entry(QStringLiteral("Warboss"), QStringLiteral("115"), QStringLiteral("HQ"));

        // push() takes ownership of the command and runs its redo() at once, so the paste has
        // already happened when the next line is reached.
        f.stack.push(new PasteCommand(&f.model, warboss));
        QCOMPARE(f.stack.undoText(), QStringLiteral("Paste"));
        Rows expected = before;
        expected[start - 1] = warboss;
        QCOMPARE(namesOf(f.model.rows()), namesOf(expected));
        QCOMPARE(f.model.rows(), expected);
        QCOMPARE(f.model.currentRow(), next);

        // The next paste lands on the new current row: on 40 it overwrites it.
        const Row nob = entry(QStringLiteral("Nob"), QStringLiteral("20"), QStringLiteral("hq"));
        // From start 39 the first paste moves to 40 and this one fills row 40. From start 40 the
        // current row has not moved, so the Nob replaces the Warboss just pasted, and the undo
        // below must bring that Warboss back rather than the original Z.
        f.stack.push(new PasteCommand(&f.model, nob));
        QCOMPARE(f.model.row(next), nob);
        f.stack.undo();
        QCOMPARE(f.model.rows(), expected);
        QCOMPARE(f.model.currentRow(), next);

        // The current row belongs to the step: undo returns it to where the paste was made, and
        // redo moves it on again.
        f.stack.undo();
        QCOMPARE(f.model.rows(), before);
        QCOMPARE(f.model.currentRow(), start);
        f.stack.redo();
        QCOMPARE(f.model.rows(), expected);
        QCOMPARE(f.model.currentRow(), next);
    }

    void clearsKeepTheCodes()
    {
        Rows rows;
        rows[0] = entry(QStringLiteral("Warboss"), QStringLiteral("60"), QStringLiteral("HQ"));
        rows[1] = entry(QStringLiteral("Boyz"), QStringLiteral("144"), QStringLiteral("T"));
        rows[2] = entry(QStringLiteral("Nob"), QStringLiteral("20"), QStringLiteral("t"));
        // The current row is 4, outside the filled rows. The clears below name their row or take
        // them all, so the current row must neither steer them nor be moved by them.
        Fixture f(rows, 4);
        f.model.setName(QStringLiteral("Waaagh"));
        // 60 + 144 + 20 = 224. The Nob's lower-case "t" sends its 20 points to Troops but takes no
        // slot there.
        QCOMPARE(f.model.totalPointsCaption(), QStringLiteral("224"));

        f.stack.push(new ClearRowCommand(&f.model, 2));
        QCOMPARE(f.stack.undoText(), QStringLiteral("Clear selected"));
        // What a cleared row looks like: twelve empty cells and the code it had before.
        Row cleared;
        cell(cleared, kCodeColumn) = QStringLiteral("T");
        QCOMPARE(f.model.row(2), cleared);
        QCOMPARE(f.model.row(1), rows[0]);
        QCOMPARE(f.model.row(3), rows[2]);
        // With the Boyz gone only the Nob's 20 points remain in Troops. The slot count drops to 0,
        // as the cleared row's leftover "T" does not count and the Nob's "t" never did.
        QCOMPARE(f.model.pointsCaption(Troops), QStringLiteral("20"));
        QCOMPARE(f.model.slotsCaption(Troops), QStringLiteral("0"));
        QCOMPARE(f.model.currentRow(), 4);

        f.stack.push(new ClearAllCommand(&f.model));
        QCOMPARE(f.stack.undoText(), QStringLiteral("Clear all"));
        for (int r = 1; r <= kRows; ++r) {
            // hasEntry() disregards the code column, so a row that kept its code still counts as
            // having no entry.
            QVERIFY2(!hasEntry(f.model.row(r)), qPrintable(QString::number(r)));
            QCOMPARE(f.model.cellText(kCodeColumn, r), cell(rows, kCodeColumn, r));
        }
        QCOMPARE(captions(f.model), kAllZero);
        QCOMPARE(f.model.name(), QStringLiteral("Waaagh"));
        QCOMPARE(f.model.currentRow(), 4);

        // Undo goes back one step at a time: first to the list with row 2 still cleared, then to
        // the full list. Clear all must therefore remember the rows as it found them.
        f.stack.undo();
        QCOMPARE(f.model.row(2), cleared);
        QCOMPARE(f.model.row(1), rows[0]);
        f.stack.undo();
        QCOMPARE(f.model.rows(), rows);
        QCOMPARE(f.model.totalPointsCaption(), QStringLiteral("224"));
        QCOMPARE(f.model.slotsCaption(Troops), QStringLiteral("1"));
    }

    // Whole rows moving: a drag, Insert Row, Duplicate Row, Delete Row. The
    // list starts as A..E in rows 1 to 5 and Z in row 40, with row 3 current.
    void rowEdits_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("text");

        // A move takes the row out and closes the gap before setting it down, so b is the row
        // where it ends up: B leaves row 2, C and D move up, B lands in row 4. The current row
        // follows the moved one.
        QTest::newRow("move down") << "move" << 2 << 4 << "A C D B E | Z" << 4 << "Move Row";
        QTest::newRow("move up to the top") << "move" << 5 << 1 << "E A B C D | Z" << 1 << "Move Row";
        QTest::newRow("move one down") << "move" << 3 << 4 << "A B D C E | Z" << 4 << "Move Row";
        // Moving row 1 to 40 shifts all the other rows up by one, which is why Z ends in row 39
        // although it was not the row being moved.
        QTest::newRow("move to the last row") << "move" << 1 << 40 << "B C D E | Z A" << 40 << "Move Row";
        QTest::newRow("move the last row up") << "move" << 40 << 2 << "A Z B C D E |" << 2 << "Move Row";
        // The list has a fixed number of rows, so an insert pushes the last one out: Z is gone
        // from the expected layout, and undo has to bring it back. The current row number stays 3,
        // whatever entry now stands there.
        QTest::newRow("insert") << "insert" << 2 << 0 << "A - B C D E |" << 3 << "Insert Row";
        QTest::newRow("insert at the top") << "insert" << 1 << 0 << "- A B C D E |" << 3 << "Insert Row";
        QTest::newRow("insert at the last row") << "insert" << 40 << 0 << "A B C D E |" << 3 << "Insert Row";
        // A duplicate opens a row below the source and fills it with a copy, so it too pushes row
        // 40 out. Duplicating the empty row 39 copies emptiness into row 40 and Z is lost until
        // undo.
        QTest::newRow("duplicate") << "duplicate" << 2 << 0 << "A B B C D E |" << 3 << "Duplicate Row";
        QTest::newRow("duplicate the first row") << "duplicate" << 1 << 0 << "A A B C D E |" << 3
                                                 << "Duplicate Row";
        QTest::newRow("duplicate row 39") << "duplicate" << 39 << 0 << "A B C D E | -" << 3
                                          << "Duplicate Row";
        // Nothing to copy into: no step is recorded.
        QTest::newRow("duplicate the last row") << "duplicate" << 40 << 0 << "A B C D E | Z" << 3 << "";
        // A delete closes the gap from below and leaves row 40 empty: Z moves up to 39, which the
        // layout writes as "Z -".
        QTest::newRow("delete") << "delete" << 2 << 0 << "A C D E | Z -" << 3 << "Delete Row";
        QTest::newRow("delete the first row") << "delete" << 1 << 0 << "B C D E | Z -" << 3 << "Delete Row";
        QTest::newRow("delete the last row") << "delete" << 40 << 0 << "A B C D E |" << 3 << "Delete Row";
    }
    void rowEdits()
    {
        QFETCH(QString, operation);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, expected);
        QFETCH(int, current);
        QFETCH(QString, text);

        const Rows start = layout(QStringLiteral("A B C D E | Z"));
        Fixture f(start, 3);
        // The table names an operation, and this map turns the name into a command. The lambdas
        // build it only when called, so just the chosen command is created; b is used by the move
        // alone and is 0 in the other table rows.
        const std::map<QString, std::function<QUndoCommand *()>> make{
            {QStringLiteral("move"), [&] { return new MoveRowCommand(&f.model, a, b); }},
            {QStringLiteral("insert"), [&] { return new InsertRowCommand(&f.model, a); }},
            {QStringLiteral("duplicate"), [&] { return new DuplicateRowCommand(&f.model, a); }},
            {QStringLiteral("delete"), [&] { return new DeleteRowCommand(&f.model, a); }},
        };
        // at() throws on a misspelled operation instead of adding an empty function to the map,
        // which is const in any case.
        f.stack.push(make.at(operation)());
        QCOMPARE(f.stack.undoText(), text);

        const Rows after = layout(expected);
        QCOMPARE(namesOf(f.model.rows()), namesOf(after));
        QCOMPARE(f.model.rows(), after);
        QCOMPARE(f.model.currentRow(), current);

        // In the case that records no step the stack is empty. QUndoStack ignores undo() and
        // redo() then, so the same checks hold with the list unchanged throughout.
        f.stack.undo();
        QCOMPARE(namesOf(f.model.rows()), namesOf(start));
        QCOMPARE(f.model.rows(), start);
        QCOMPARE(f.model.currentRow(), 3);
        // Being back at the saved rows is enough for the list to count as unmodified, although the
        // step can still be redone.
        QVERIFY(!f.model.isModified());

        f.stack.redo();
        QCOMPARE(f.model.rows(), after);
        QCOMPARE(f.model.currentRow(), current);
    }

    void canInsertRowWhileRow40HoldsNoEntry_data()
    {
        QTest::addColumn<int>("column");  // the one filled cell of row 40; 0 for none
        QTest::addColumn<bool>("allowed");
        QTest::newRow("row 40 empty") << 0 << true;
        QTest::newRow("only a code left by a clear") << kCodeColumn << true;
        QTest::newRow("a name") << kNameColumn << false;
        QTest::newRow("a profile value") << 5 << false;
        QTest::newRow("a cost") << kCostColumn << false;
    }
    void canInsertRowWhileRow40HoldsNoEntry()
    {
        QFETCH(int, column);
        QFETCH(bool, allowed);
        Rows rows = layout(QStringLiteral("A B C"));
        // cell() accepts the whole set of rows with column and row counted from 1. Column 0 is no
        // column, which leaves it free to mean that row 40 stays empty.
        if (column)
            cell(rows, column, kRows) = QStringLiteral("x");
        Fixture f(rows);
        // This check is what guards row 40. InsertRowCommand does not refuse by itself: in
        // rowEdits it runs with Z in row 40 and drops it.
        QCOMPARE(canInsertRow(f.model), allowed);
    }

    // "Open" and "New" over a list that was saved as old.gvr and changed
    // since: one more row pasted, with row 3 current.
    void replaceList_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<ReplaceListCommand::Mark>("mark");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("text");

        using Mark = ReplaceListCommand::Mark;
        // Mark sets the state after the replacement: Saved leaves the list unmodified, Changed
        // makes it modified whatever it holds, and AsBefore keeps the state it had, which is
        // modified here because of the pasted row. Opening keeps current row 5, while New goes to
        // row 1.
        QTest::newRow("open, read whole") << false << Mark::Saved << "new.gvr" << 5 << false << "Open";
        QTest::newRow("open, date unreadable") << false << Mark::Changed << "new.gvr" << 5 << true << "Open";
        QTest::newRow("open, read in part") << false << Mark::AsBefore << "new.gvr" << 5 << true << "Open";
        QTest::newRow("new") << true << Mark::Saved << "" << 1 << false << "New";
        QTest::newRow("new over unsaved changes") << true << Mark::Changed << "" << 1 << true << "New";
    }
    void replaceList()
    {
        QFETCH(bool, isNew);
        QFETCH(ReplaceListCommand::Mark, mark);
        QFETCH(QString, path);
        QFETCH(int, current);
        QFETCH(bool, modified);
        QFETCH(QString, text);

        Fixture f(layout(QStringLiteral("A B")), 3);
        f.model.setName(QStringLiteral("Old army"));
        f.model.setFilePath(QStringLiteral("old.gvr"));
        f.model.markSaved();
        // The paste lands in row 3 and makes the list differ from what was saved, so the
        // replacement happens over unsaved work.
        f.stack.push(new PasteCommand(&f.model, entry(QStringLiteral("Unsaved"))));
        QCOMPARE(f.model.currentRow(), 4);
        // Moved directly and not by a command, so that 5 differs from the 4 the paste left behind.
        // Undoing the replacement must return to 5, which shows that the command notes the current
        // row when it is applied.
        f.model.setCurrentRow(5);
        QVERIFY(f.model.isModified());
        const Document before = f.model.document();

        Document opened;
        opened.name = QStringLiteral("New army");
        opened.author = QStringLiteral("Someone");
        opened.date = QDate(2024, 2, 29);
        opened.rows = layout(QStringLiteral("P Q"));
        cell(opened.rows, kCostColumn, 1) = QStringLiteral("75");
        cell(opened.rows, kCodeColumn, 1) = QStringLiteral("HS");
        const auto kind = isNew ? ReplaceListCommand::Kind::New : ReplaceListCommand::Kind::Open;
        // The contents come from the caller for both kinds, so even "New" gets the filled document
        // here. The kind decides the undo text and whether the current row returns to 1.
        f.stack.push(new ReplaceListCommand(&f.model, kind, opened, mark, path));
        QCOMPARE(f.stack.undoText(), text);
        QCOMPARE(f.model.document(), opened);
        QCOMPARE(f.model.filePath(), path);
        QCOMPARE(f.model.currentRow(), current);
        QCOMPARE(f.model.isModified(), modified);
        QCOMPARE(f.model.pointsCaption(HeavySupport), QStringLiteral("75"));
        // P costs 75 in Heavy Support and Q has the default 10 in Troops, giving 85. After the
        // undo, A, B and the unsaved row at 10 each give 30.
        QCOMPARE(f.model.totalPointsCaption(), QStringLiteral("85"));

        f.stack.undo();
        QCOMPARE(f.model.document(), before);
        QCOMPARE(f.model.filePath(), QStringLiteral("old.gvr"));
        QCOMPARE(f.model.currentRow(), 5);
        QVERIFY(f.model.isModified());
        QCOMPARE(f.model.totalPointsCaption(), QStringLiteral("30"));
        // The saved state came back with it: undoing the unsaved paste
        // leaves the list as it was saved.
        f.stack.undo();
        QVERIFY(!f.model.isModified());

        // The first redo pastes again, the second replaces the list. The modified state has to
        // come out as it did the first time, including a mark of Changed.
        f.stack.redo();
        f.stack.redo();
        QCOMPARE(f.model.document(), opened);
        QCOMPARE(f.model.isModified(), modified);
    }

    void headerEditsMergePerField()
    {
        Fixture f;
        const QDate today(2024, 5, 1);
        // Sets a known date without a step and saves it, so that undoing everything further down
        // has a fixed state to return to and isModified() can be false there.
        f.model.setDate(today);
        f.model.markSaved();
        using Field = HeaderEditCommand::Field;

        // Each push stands for one more typed letter. Edits of the same field in a row merge into
        // one step, so a single undo takes back the whole word and not its last letter.
        for (const char *typed : {"O", "Or", "Ork"})
            f.stack.push(new HeaderEditCommand(&f.model, Field::Name, QString::fromLatin1(typed)));
        QCOMPARE(f.stack.count(), 1);
        QCOMPARE(f.stack.undoText(), QStringLiteral("Edit Army Name"));
        QCOMPARE(f.model.name(), QStringLiteral("Ork"));

        f.stack.push(new HeaderEditCommand(&f.model, Field::Author, QStringLiteral("Me")));
        QCOMPARE(f.stack.undoText(), QStringLiteral("Edit Author"));
        // A command merges only with the one on top of the stack. The author edit lies between, so
        // this name edit starts a step of its own and its undo returns to "Ork", not to the empty
        // name.
        f.stack.push(new HeaderEditCommand(&f.model, Field::Name, QStringLiteral("Orks")));
        f.stack.push(new HeaderEditCommand(&f.model, Field::Date, today.addDays(1)));
        f.stack.push(new HeaderEditCommand(&f.model, Field::Date, today.addDays(2)));
        QCOMPARE(f.stack.undoText(), QStringLiteral("Edit Date"));
        QCOMPARE(f.stack.count(), 4);  // name, author, name again, date

        // The two date edits are one step, so undo skips the day in between and returns to the
        // date before the first of them.
        f.stack.undo();
        QCOMPARE(f.model.date(), today);
        f.stack.undo();
        QCOMPARE(f.model.name(), QStringLiteral("Ork"));
        QCOMPARE(f.model.author(), QStringLiteral("Me"));
        f.stack.undo();
        QCOMPARE(f.model.author(), QString());
        f.stack.undo();
        QCOMPARE(f.model.name(), QString());
        QVERIFY(!f.model.isModified());
        while (f.stack.canRedo())
            f.stack.redo();
        QCOMPARE(f.model.name(), QStringLiteral("Orks"));
        QCOMPARE(f.model.author(), QStringLiteral("Me"));
        QCOMPARE(f.model.date(), today.addDays(2));
    }

    void headerEditsThatEndWhereTheyBeganLeaveNoStep()
    {
        Fixture f;
        f.model.setName(QStringLiteral("Waaagh"));
        using Field = HeaderEditCommand::Field;

        // Setting the name to what it already is leaves nothing on the stack.
        f.stack.push(new HeaderEditCommand(&f.model, Field::Name, QStringLiteral("Waaagh")));
        QCOMPARE(f.stack.count(), 0);

        // The first edit is a real step. The second merges into it, and since the result equals
        // the name before both, the step disappears: the count is 0, not 1.
        f.stack.push(new HeaderEditCommand(&f.model, Field::Name, QStringLiteral("Waaag")));
        f.stack.push(new HeaderEditCommand(&f.model, Field::Name, QStringLiteral("Waaagh")));
        QCOMPARE(f.stack.count(), 0);
        QCOMPARE(f.model.name(), QStringLiteral("Waaagh"));

        // Below an earlier step the merged edit is dropped the same way, and
        // that step is still the one undo takes back.
        f.stack.push(new PasteCommand(&f.model, entry(QStringLiteral("A"))));
        f.stack.push(new HeaderEditCommand(&f.model, Field::Name, QStringLiteral("W")));
        f.stack.push(new HeaderEditCommand(&f.model, Field::Name, QStringLiteral("Waaagh")));
        // The one step left is the paste. Had the empty name edit stayed, the undo below would
        // seem to do nothing and row 1 would still be filled.
        QCOMPARE(f.stack.count(), 1);
        f.stack.undo();
        QVERIFY(!hasEntry(f.model.row(1)));
        QCOMPARE(f.model.name(), QStringLiteral("Waaagh"));
    }

    void headerAndGridUndoAreIndependent()
    {
        const Row a = entry(QStringLiteral("A"));
        using Field = HeaderEditCommand::Field;
        {
            // The paste first, then the name: undoing the name must leave the grid and the current
            // row alone. The second block turns the order round, so that a command which stored
            // and restored the whole list would be caught either way.
            Fixture f;
            f.stack.push(new PasteCommand(&f.model, a));
            f.stack.push(new HeaderEditCommand(&f.model, Field::Name, QStringLiteral("Ork")));
            f.stack.undo();
            QCOMPARE(f.model.name(), QString());
            QCOMPARE(f.model.row(1), a);
            QCOMPARE(f.model.currentRow(), 2);
            f.stack.undo();
            QVERIFY(!hasEntry(f.model.row(1)));
            QCOMPARE(f.model.currentRow(), 1);
            f.stack.redo();
            f.stack.redo();
            QCOMPARE(f.model.name(), QStringLiteral("Ork"));
            QCOMPARE(f.model.row(1), a);
            QCOMPARE(f.model.currentRow(), 2);
        }
        {
            Fixture f;
            f.stack.push(new HeaderEditCommand(&f.model, Field::Name, QStringLiteral("Ork")));
            f.stack.push(new PasteCommand(&f.model, a));
            f.stack.undo();
            QCOMPARE(f.model.name(), QStringLiteral("Ork"));
            QVERIFY(!hasEntry(f.model.row(1)));
            QCOMPARE(f.model.currentRow(), 1);
        }
    }

    void modifiedMarkFlipsOnlyWhenItChanges()
    {
        Fixture f(layout(QStringLiteral("A")), 2);
        QSignalSpy flips(&f.model, &ArmyListModel::modifiedChanged);
        QVERIFY(!f.model.isModified());

        f.stack.push(new PasteCommand(&f.model, entry(QStringLiteral("B"))));
        QVERIFY(f.model.isModified());
        f.stack.push(new PasteCommand(&f.model, entry(QStringLiteral("C"))));
        // Two changes but one signal: the second paste finds the list already modified. In the
        // same way the first undo is silent, as B is still unsaved, and only the second undo flips
        // the mark back.
        QCOMPARE(flips.count(), 1);
        QCOMPARE(flips.at(0).at(0).toBool(), true);
        f.stack.undo();
        QVERIFY(f.model.isModified());
        QCOMPARE(flips.count(), 1);
        f.stack.undo();
        QVERIFY(!f.model.isModified());
        QCOMPARE(flips.count(), 2);
        QCOMPARE(flips.at(1).at(0).toBool(), false);

        // Saved in between: the change is what is saved, and its undo is a change.
        f.stack.redo();
        // Saving moves the reference point to the state with B in it. From here undo leads away
        // from the saved list and redo leads back to it.
        f.model.markSaved();
        QVERIFY(!f.model.isModified());
        f.stack.undo();
        QVERIFY(f.model.isModified());
        f.stack.redo();
        QVERIFY(!f.model.isModified());
        // Two flips came before; the redo, the save, the undo and the last redo add one each,
        // making 6.
        QCOMPARE(flips.count(), 6);

        // Changed regardless of what it holds, until the next save.
        flips.clear();
        // The rows equal the saved ones here, so comparing contents would say unmodified.
        // markChanged() overrides that, and a second call is silent because the mark is already
        // set.
        f.model.markChanged();
        QVERIFY(f.model.isModified());
        f.model.markChanged();
        QCOMPARE(flips.count(), 1);
        f.model.markSaved();
        QVERIFY(!f.model.isModified());
        QCOMPARE(flips.count(), 2);
    }

    void totals_data()
    {
        QTest::addColumn<QList<Row>>("rows");
        // points HQ, E, T, FA, HS, total; slots HQ, E, T, FA, HS, total
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("badCost");

        auto row = [](const char *cost, const char *code) {
            return entry(QStringLiteral("unit"), QString::fromLatin1(cost), QString::fromLatin1(code));
        };
        QTest::newRow("empty list") << QList<Row>{} << kAllZero << QString();
        // HQ has 60 + 20 = 80 points. The "cu" row belongs to no category but counts in the total:
        // 80 + 120 + 272 + 50 + 75 + 5 = 602. Slots go to upper-case codes with a cost, so neither
        // "hq" nor the HQ row without a cost takes one, and HQ shows 1.
        QTest::newRow("every category, attached and other rows")
            << QList<Row>{row("60", "HQ"), row("20", "hq"), row("120", "E"), row("144", "T"),
                          row("128", "T"), row("50", "FA"), row("75", "HS"), row("5", "cu"),
                          row("", "HQ")}
            << QStringList{"80", "120", "272", "50", "75", "602", "1", "1", "2", "1", "1", "6"}
            << QString();
        // "5O" ends in a letter. It is reported rather than "7x" because it stands in the higher
        // row: one bad cost is named, the first from the top.
        QTest::newRow("a cost that is not a whole number")
            << QList<Row>{row("60", "HQ"), row("5O", "T"), row("7x", "T")} << kCannotSum
            << QStringLiteral("5O");
    }
    void totals()
    {
        QFETCH(QList<Row>, rows);
        QFETCH(QStringList, expected);
        QFETCH(QString, badCost);
        Fixture f;
        // Each paste moves the current row on, so the rows fill 1, 2, 3 and so on without setting
        // it.
        for (const Row &row : rows)
            f.stack.push(new PasteCommand(&f.model, row));
        QCOMPARE(captions(f.model), expected);
        QCOMPARE(f.model.badCost(), badCost);
        // The sums are absent, not zero, when a cost cannot be read; "0" and "?" are thereby kept
        // apart.
        QCOMPARE(f.model.totalsResult().totals.has_value(), badCost.isEmpty());
    }

    void totalsRecoverWhenTheBadCostGoes()
    {
        Fixture f;
        QSignalSpy totalsSpy(&f.model, &ArmyListModel::totalsChanged);
        f.stack.push(new PasteCommand(&f.model, entry(QStringLiteral("A"), QStringLiteral("60"),
                                                      QStringLiteral("HQ"))));
        QCOMPARE(totalsSpy.count(), 1);
        f.stack.push(new PasteCommand(&f.model, entry(QStringLiteral("B"), QStringLiteral("5O"))));
        QCOMPARE(captions(f.model), kCannotSum);
        QCOMPARE(f.model.badCost(), QStringLiteral("5O"));
        QCOMPARE(totalsSpy.count(), 2);

        // Clearing the row removes the bad cost, and the sums return without further help. Its
        // code "T" stays behind but takes no slot, so the Troops count is 0.
        f.stack.push(new ClearRowCommand(&f.model, 2));
        QCOMPARE(captions(f.model),
                 (QStringList{"60", "0", "0", "0", "0", "60", "1", "0", "0", "0", "0", "1"}));
        QCOMPARE(f.model.badCost(), QString());
        QCOMPARE(totalsSpy.count(), 3);
        f.stack.undo();
        QCOMPARE(captions(f.model), kCannotSum);

        // Changes that leave every sum as it was do not announce new totals.
        f.stack.redo();
        totalsSpy.clear();
        // None of the three steps changes a sum: a move keeps the same entries, a name is not in
        // the totals, and a row without a cost adds neither points nor a slot, although it has the
        // code "T".
        f.stack.push(new MoveRowCommand(&f.model, 1, 5));
        f.stack.push(new HeaderEditCommand(&f.model, HeaderEditCommand::Field::Name, QStringLiteral("Ork")));
        f.model.setCurrentRow(10);
        f.stack.push(new PasteCommand(&f.model, entry(QStringLiteral("C"), QString(), QStringLiteral("T"))));
        QCOMPARE(totalsSpy.count(), 0);
        QCOMPARE(f.model.totalPointsCaption(), QStringLiteral("60"));

        // A code alone decides where the points go.
        const int at = 5;
        QCOMPARE(f.model.cellText(kCodeColumn, at), QStringLiteral("HQ"));
        Row attached = f.model.row(at);
        // The entry moved from row 1 to row 5 has its code changed from "HQ" to "e" and nothing
        // else. Its 60 points go over to Elites, and as a lower-case code takes no slot the HQ
        // slot is given up without a new one.
        cell(attached, kCodeColumn) = QStringLiteral("e");
        f.model.setCurrentRow(at);
        f.stack.push(new PasteCommand(&f.model, attached));
        QCOMPARE(totalsSpy.count(), 1);
        QCOMPARE(captions(f.model),
                 (QStringList{"0", "60", "0", "0", "0", "60", "0", "0", "0", "0", "0", "0"}));
    }

    void changesAnnounceOnlyTheCellsThatChanged()
    {
        Fixture f(layout(QStringLiteral("A B C D")), 3);
        QSignalSpy data(&f.model, &ArmyListModel::dataChanged);
        QSignalSpy list(&f.model, &ArmyListModel::listChanged);
        QSignalSpy rowSpy(&f.model, &ArmyListModel::currentRowChanged);
        int area = 0;

        // A paste: the 13 cells of its row, in one rectangle.
        const Row warboss = entry(QStringLiteral("Warboss"), QStringLiteral("60"), QStringLiteral("HQ"));
        f.stack.push(new PasteCommand(&f.model, warboss));
        // The new row differs from C in all 13 cells, cost and code included, so the changed cells
        // form one unbroken run and need a single signal.
        QCOMPARE(data.count(), 1);
        QCOMPARE(announcedCells(data, &area), cellsOf(3));
        QCOMPARE(area, kColumns);
        QCOMPARE(list.count(), 1);
        QCOMPARE(rowSpy.count(), 1);
        QCOMPARE(rowSpy.at(0).at(0).toInt(), 4);

        // The same row again changes nothing and announces nothing.
        data.clear();
        list.clear();
        // The paste before this moved the current row to 4. It has to go back to 3 each time, or
        // the next paste would hit D's row.
        f.model.setCurrentRow(3);
        f.stack.push(new PasteCommand(&f.model, warboss));
        QCOMPARE(data.count(), 0);
        QCOMPARE(list.count(), 0);

        // A row that differs only in its equipment and cost.
        Row upgraded = warboss;
        cell(upgraded, kEquipmentColumn) = QStringLiteral("Power claw");
        cell(upgraded, kCostColumn) = QStringLiteral("85");
        f.model.setCurrentRow(3);
        f.stack.push(new PasteCommand(&f.model, upgraded));
        // Equipment and cost are neighbouring columns, so both cells are counted once. The spy is
        // still empty from the clear above, as the identical paste announced nothing.
        QCOMPARE(announcedCells(data, &area), cellsOf(3, kEquipmentColumn, kCostColumn));
        QCOMPARE(area, 2);

        // Changed cells apart from each other: one rectangle each, nothing between.
        data.clear();
        // Columns 2, 4 and 6 change while 3 and 5 do not. A single rectangle from 2 to 6 would
        // give an area of 5; three signals with an area of 3 show that unchanged cells are left
        // out.
        Row profile = upgraded;
        cell(profile, 2) = QStringLiteral("5");
        cell(profile, 4) = QStringLiteral("6");
        cell(profile, 6) = QStringLiteral("3");
        f.model.setCurrentRow(3);
        f.stack.push(new PasteCommand(&f.model, profile));
        QCOMPARE(announcedCells(data, &area), (QSet<Cell>{{3, 2}, {3, 4}, {3, 6}}));
        QCOMPARE(data.count(), 3);
        QCOMPARE(area, 3);

        // A move: only the rows between the two places, and there only the
        // cells that differ (B took A's place with the same cost and code).
        data.clear();
        f.stack.push(new MoveRowCommand(&f.model, 1, 3));
        // Rows 1 to 3 go from A, B, Warboss to B, Warboss, A. Row 1 changes in columns 1 to 11
        // only; rows 2 and 3 change in all 13, since the Warboss differs from A and B in cost and
        // code too. D in row 4 is untouched.
        const QSet<Cell> moved = cellsOf(1, 1, kEquipmentColumn) + cellsOf(2) + cellsOf(3);
        QCOMPARE(announcedCells(data, &area), moved);
        QCOMPARE(area, moved.size());

        // Clear all: columns 1 to 12 of the filled rows, not their codes.
        data.clear();
        list.clear();
        f.stack.push(new ClearAllCommand(&f.model));
        QSet<Cell> cleared;
        for (int r = 1; r <= 4; ++r)
            cleared += cellsOf(r, 1, kCostColumn);
        QCOMPARE(announcedCells(data, &area), cleared);
        QCOMPARE(area, cleared.size());
        // However many cells a change touches, listChanged comes once for it.
        QCOMPARE(list.count(), 1);
    }

    void headerFieldsAnnounceThemselves()
    {
        Fixture f;
        QSignalSpy name(&f.model, &ArmyListModel::nameChanged);
        QSignalSpy author(&f.model, &ArmyListModel::authorChanged);
        QSignalSpy date(&f.model, &ArmyListModel::dateChanged);
        QSignalSpy data(&f.model, &ArmyListModel::dataChanged);
        QSignalSpy list(&f.model, &ArmyListModel::listChanged);
        QSignalSpy path(&f.model, &ArmyListModel::filePathChanged);

        // A header edit touches no cell but is still a change to the list, so listChanged comes
        // along with the field's own signal.
        f.stack.push(new HeaderEditCommand(&f.model, HeaderEditCommand::Field::Name, QStringLiteral("Ork")));
        QCOMPARE(name.count(), 1);
        QCOMPARE(name.at(0).at(0).toString(), QStringLiteral("Ork"));
        QCOMPARE(author.count(), 0);
        QCOMPARE(date.count(), 0);
        QCOMPARE(data.count(), 0);
        QCOMPARE(list.count(), 1);

        // A whole list: one signal for each field that differs, cells only where they differ.
        Document next = f.model.document();
        next.author = QStringLiteral("Me");
        next.date = QDate(2024, 1, 2);
        // Index 6 is army row 7. The name is left as it was, so only the author, the date and this
        // row differ from the list being replaced.
        next.rows[6] = entry(QStringLiteral("G"));
        name.clear();
        list.clear();
        f.stack.push(new ReplaceListCommand(&f.model, ReplaceListCommand::Kind::Open, next,
                                            ReplaceListCommand::Mark::Saved, QStringLiteral("army.gvr")));
        QCOMPARE(name.count(), 0);
        QCOMPARE(author.count(), 1);
        QCOMPARE(date.count(), 1);
        QCOMPARE(date.at(0).at(0).toDate(), QDate(2024, 1, 2));
        QCOMPARE(announcedCells(data), cellsOf(7));
        QCOMPARE(list.count(), 1);
        QCOMPARE(path.count(), 1);
        QCOMPARE(path.at(0).at(0).toString(), QStringLiteral("army.gvr"));
    }

    // Cells set through the table model's own interface, as a program driving
    // the grid does: the cell, the signal and the totals follow.
    void cellsSetThroughTheTableModel()
    {
        // No stack here: setData() writes straight to the model and leaves nothing to undo.
        ArmyListModel model;
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(model.index(2, kCostColumn - 1), QStringLiteral("45")));
        QVERIFY(model.setData(model.index(2, kCodeColumn - 1), QStringLiteral("T")));
        QCOMPARE(model.cellText(kCostColumn, 3), QStringLiteral("45"));
        QCOMPARE(model.data(model.index(2, kCodeColumn - 1)).toString(), QStringLiteral("T"));
        // Each setData() call announces its own cell, one signal per call, even though the two
        // cells are neighbours.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.first().at(0).toModelIndex(), model.index(2, kCostColumn - 1));
        QCOMPARE(model.pointsCaption(Troops), QStringLiteral("45"));
        // The row has a cost and a code but no name. That is enough for it to take a slot.
        QCOMPARE(model.slotsCaption(Troops), QStringLiteral("1"));
        QVERIFY(model.isModified());
        // A write under a role that is not for cell text, or to an invalid index, is refused with
        // false.
        QVERIFY(!model.setData(model.index(2, 0), QStringLiteral("x"), Qt::ToolTipRole));
        QVERIFY(!model.setData(QModelIndex(), QStringLiteral("x")));
        // The cells stay non-editable although setData() works on them: the flag keeps a view from
        // opening an editor, but does not stop a program from writing.
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc file has to be included
// after the class because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestArmyListModel)
#include "tst_armylistmodel.moc"
