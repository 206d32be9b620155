#pragma once
// The changes a user makes to the army list, one undo command per kind. Each
// makes its change in redo() (QUndoStack::push runs it) and puts back exactly
// what it changed in undo(): the cells it wrote, the current row when it moved
// it, the header field it edited, the file and saved state it replaced. None
// of them asks the user anything; the caller decides whether a change may be
// made (canInsertRow) before pushing it.

#include "armylist/armylist.h"
#include "armylist/armylistmodel.h"

#include <QUndoCommand>
#include <QVariant>

#include <functional>

namespace armylist {

// Inserting or duplicating a row pushes row 40 off the list: allowed only
// while row 40 holds no entry (a code left by a clear does not count).
bool canInsertRow(const ArmyListModel &model);

// Writes an entry's row (all 13 cells) and its recipe (empty: none) at the
// current row and moves the current row on to the next, unless it is row 40.
class PasteCommand : public QUndoCommand
{
public:
    PasteCommand(ArmyListModel *model, const Row &row, const QString &recipe = {},
                 QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    ArmyListModel *model_;
    Row row_;
    QString recipe_;
    int at_;
    Row before_;
    QString recipeBefore_;
    int currentBefore_ = 1;
};

// Writes a unit edited in the catalogue over row `at` (1..40, clamped), with
// its new recipe, and makes that row current. undo() puts back the row, its
// recipe and the current row as they were.
class ReplaceRowCommand : public QUndoCommand
{
public:
    ReplaceRowCommand(ArmyListModel *model, int at, const Row &row, const QString &recipe,
                      QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    ArmyListModel *model_;
    int at_;
    Row row_;
    QString recipe_;
    Row before_;
    QString recipeBefore_;
    int currentBefore_ = 1;
};

// A change of the rows alone, made by one of the editing rules: redo() keeps
// the rows and their recipes as they were and applies the rule to both,
// undo() puts them back (the model signals only the cells that differ). A
// change that changes nothing is dropped from the stack. The kinds below
// differ only in their rule and text.
class RowsEditCommand : public QUndoCommand
{
public:
    void redo() override;
    void undo() override;

protected:
    RowsEditCommand(ArmyListModel *model, const QString &text, std::function<void(Rows &, Recipes &)> edit,
                    QUndoCommand *parent);

private:
    ArmyListModel *model_;
    std::function<void(Rows &, Recipes &)> edit_;
    Rows before_;
    Recipes recipesBefore_;
};

// "Clear selected": empties columns 1 to 12 of one row; its code stays, its
// recipe goes.
class ClearRowCommand : public RowsEditCommand
{
public:
    ClearRowCommand(ArmyListModel *model, int row, QUndoCommand *parent = nullptr);
};

// "Clear all": empties columns 1 to 12 of every row; every code stays, every
// recipe goes.
class ClearAllCommand : public RowsEditCommand
{
public:
    explicit ClearAllCommand(ArmyListModel *model, QUndoCommand *parent = nullptr);
};

// An empty row at `at`; the rows from there move down and row 40 drops off.
// The current row stays where it is, on the new empty row when it was `at`.
class InsertRowCommand : public RowsEditCommand
{
public:
    InsertRowCommand(ArmyListModel *model, int at, QUndoCommand *parent = nullptr);
};

// A copy of row `at` at `at` + 1; the rows below move down and row 40 drops
// off. The current row stays where it is, on the original when it was `at`,
// so that the copy is the row just below it.
class DuplicateRowCommand : public RowsEditCommand
{
public:
    DuplicateRowCommand(ArmyListModel *model, int at, QUndoCommand *parent = nullptr);
};

// Removes row `at`; the rows below move up and an empty row enters at 40.
// The current row stays where it is, on the row that moved up into `at`.
class DeleteRowCommand : public RowsEditCommand
{
public:
    DeleteRowCommand(ArmyListModel *model, int at, QUndoCommand *parent = nullptr);
};

// Moves a whole row from one place to another (a drag, "Move Up", "Move
// Down"); the current row follows the moved row to `to`.
class MoveRowCommand : public QUndoCommand
{
public:
    MoveRowCommand(ArmyListModel *model, int from, int to, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    ArmyListModel *model_;
    int from_;
    int to_;
    int currentBefore_ = 1;
};

// "Open" and "New": the whole document replaced, with its file path. "New"
// starts again at row 1; "Open" keeps the current row. undo() puts back the
// document, the path, the current row and the saved state as they were.
class ReplaceListCommand : public QUndoCommand
{
public:
    enum class Kind { Open, New };
    // How the new list stands against what is saved.
    enum class Mark {
        Saved,       // a file read whole, or a new list over a saved one
        AsBefore,    // a file read in part: compared with what was saved before
        Changed,     // changed until saved: a date that could not be read, or a
                     // new list over unsaved changes (closing still asks about them)
    };
    ReplaceListCommand(ArmyListModel *model, Kind kind, Document document, Mark mark,
                       const QString &filePath = QString(), QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    ArmyListModel *model_;
    Kind kind_;
    Document document_;
    Mark mark_;
    QString filePath_;

    Document documentBefore_;
    QString filePathBefore_;
    int currentBefore_ = 1;
    ArmyListModel::SavedMark savedBefore_;
};

// Typing in a header field, or setting the list's points limit or chart.
// Consecutive edits of the same field make one undo step (first old value,
// last new value), so that typing or spinning the limit is one step; a step
// that ends where it began is dropped from the stack. Choosing a chart is a
// step of its own each time. Name and author take a QString, the date a
// QDate, the limit an int (0: none) and the chart an int of armylist::Chart.
class HeaderEditCommand : public QUndoCommand
{
public:
    enum class Field { Name, Author, Date, PointsLimit, Chart };
    HeaderEditCommand(ArmyListModel *model, Field field, const QVariant &value,
                      QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;
    // One id per field, so that only edits of the same field merge.
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

    Field field() const { return field_; }

    // What the command needs to know of a field: its step's name, its id (-1: never merged),
    // and how it is read from and written to the model.
    struct FieldDecl {
        const char *text;
        int id;
        QVariant (*read)(const ArmyListModel &model);
        void (*write)(ArmyListModel &model, const QVariant &value);
    };

private:
    ArmyListModel *model_;
    Field field_;
    const FieldDecl &decl_;
    QVariant old_;
    QVariant new_;
};

} // namespace armylist
