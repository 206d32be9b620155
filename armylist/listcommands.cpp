/*
 * Turns changes of the list into steps that QUndoStack can run, take back and drop. Row edits copy
 * the model's rows and recipes, change the copies through the editing functions and hand both back
 * in one call, so that a row and its recipe stay together. What undo() needs is mostly read from
 * the model at the start of redo(), so undo() makes sense only after a redo(). The commands keep a
 * plain pointer to the model, which must outlive them.
 */
#include "armylist/listcommands.h"

#include "armylist/editing.h"

#include <QCoreApplication>

#include <algorithm>

namespace armylist {

namespace {

// Looks the text up when a command is made. The context must stay the same as in the
// QT_TRANSLATE_NOOP entries below, or their translations would not be found.
QString commandText(const char *text)
{
    return QCoreApplication::translate("ListCommands", text);
}

int clampRow(int row)
{
    return std::clamp(row, 1, kRows);
}

// Ids for QUndoCommand::id(): only header edits merge, each field with its own kind.
enum CommandId { NameEditId = 1, AuthorEditId, DateEditId, PointsLimitEditId, NoMerging = -1 };

} // namespace

bool canInsertRow(const ArmyListModel &model)
{
    // Passing Rows picks the overload from editing.h, so this does not call itself.
    return canInsertRow(model.rows());
}

// The target row is fixed here, from the row current at construction, so that a later redo writes
// to the same place wherever the current row has gone since.
PasteCommand::PasteCommand(ArmyListModel *model, const Row &row, const QString &recipe, QUndoCommand *parent)
    : QUndoCommand(commandText("Paste"), parent), model_(model), row_(row), recipe_(recipe),
      at_(model->currentRow())
{
}

void PasteCommand::redo()
{
    // The old state has to be read before setRow overwrites it; a redo after an undo reads it
    // afresh.
    before_ = model_->row(at_);
    recipeBefore_ = model_->recipe(at_);
    currentBefore_ = model_->currentRow();
    // From row 39 the current row goes on to 40; from row 40 it stays there.
    const int next = at_ < kRows ? at_ + 1 : at_;
    // A paste that changes nothing is no step to undo; QUndoStack drops it.
    setObsolete(before_ == row_ && recipeBefore_ == recipe_ && currentBefore_ == next);
    model_->setRow(at_, row_, recipe_);
    model_->setCurrentRow(next);
}

void PasteCommand::undo()
{
    model_->setRow(at_, before_, recipeBefore_);
    model_->setCurrentRow(currentBefore_);
}

ReplaceRowCommand::ReplaceRowCommand(ArmyListModel *model, int at, const Row &row, const QString &recipe,
                                     QUndoCommand *parent)
    : QUndoCommand(commandText("Edit unit"), parent), model_(model), at_(clampRow(at)), row_(row),
      recipe_(recipe)
{
}

void ReplaceRowCommand::redo()
{
    before_ = model_->row(at_);
    recipeBefore_ = model_->recipe(at_);
    currentBefore_ = model_->currentRow();
    // The current row counts as part of the change: writing an identical row while another row is
    // current still makes a step, since undo() has a current row to put back.
    setObsolete(before_ == row_ && recipeBefore_ == recipe_ && currentBefore_ == at_);
    model_->setRow(at_, row_, recipe_);
    model_->setCurrentRow(at_);
}

void ReplaceRowCommand::undo()
{
    model_->setRow(at_, before_, recipeBefore_);
    model_->setCurrentRow(currentBefore_);
}

// `edit` runs again at each redo, so it must give the same result for the same rows and must
// change nothing but its two arguments.
RowsEditCommand::RowsEditCommand(ArmyListModel *model, const QString &text,
                                 std::function<void(Rows &, Recipes &)> edit, QUndoCommand *parent)
    : QUndoCommand(text, parent), model_(model), edit_(std::move(edit))
{
}

void RowsEditCommand::redo()
{
    before_ = model_->rows();
    recipesBefore_ = model_->recipes();
    // The rule works on copies, which leaves the old arrays intact for both the comparison below
    // and undo().
    Rows after = before_;
    Recipes recipesAfter = recipesBefore_;
    edit_(after, recipesAfter);
    // Compared before the arrays are moved into the model, as they can't be relied on afterwards.
    setObsolete(after == before_ && recipesAfter == recipesBefore_);
    model_->setRows(std::move(after), std::move(recipesAfter));
}

void RowsEditCommand::undo()
{
    model_->setRows(before_, recipesBefore_);
}

// Clamping in the capture keeps row - 1 a valid index, which matters because this rule indexes the
// arrays directly.
ClearRowCommand::ClearRowCommand(ArmyListModel *model, int row, QUndoCommand *parent)
    : RowsEditCommand(model, commandText("Clear selected"),
                      [row = clampRow(row)](Rows &rows, Recipes &recipes) {
                          clearCells(rows[row - 1]);
                          recipes[row - 1].clear();
                      }, parent)
{
}

ClearAllCommand::ClearAllCommand(ArmyListModel *model, QUndoCommand *parent)
    : RowsEditCommand(model, commandText("Clear all"), [](Rows &rows, Recipes &recipes) {
                          clearAll(rows);
                          recipes.fill(QString());
                      }, parent)
{
}

MoveRowCommand::MoveRowCommand(ArmyListModel *model, int from, int to, QUndoCommand *parent)
    : QUndoCommand(commandText("Move Row"), parent), model_(model), from_(clampRow(from)),
      to_(clampRow(to))
{
}

void MoveRowCommand::redo()
{
    currentBefore_ = model_->currentRow();
    // Moving a row onto itself is still a step when another row was current, because the current
    // row then changes.
    setObsolete(from_ == to_ && currentBefore_ == to_);
    Rows rows = model_->rows();
    Recipes recipes = model_->recipes();
    moveRow(rows, from_, to_);
    moveRow(recipes, from_, to_);
    model_->setRows(std::move(rows), std::move(recipes));
    model_->setCurrentRow(to_);
}

// No copy of the rows is kept: the opposite move restores them. After 2 to 5, moving 5 to 2 brings
// the row back and pushes the others down again. This relies on the rows being as redo() left
// them, which the stack's order of undoing provides.
void MoveRowCommand::undo()
{
    Rows rows = model_->rows();
    Recipes recipes = model_->recipes();
    moveRow(rows, to_, from_);
    moveRow(recipes, to_, from_);
    model_->setRows(std::move(rows), std::move(recipes));
    model_->setCurrentRow(currentBefore_);
}

// The row that drops off the end comes back on undo, with its recipe, because the base class keeps
// both whole arrays.
InsertRowCommand::InsertRowCommand(ArmyListModel *model, int at, QUndoCommand *parent)
    : RowsEditCommand(model, commandText("Insert Row"),
                      [at = clampRow(at)](Rows &rows, Recipes &recipes) {
                          insertRow(rows, at);
                          insertRow(recipes, at);
                      }, parent)
{
}

// At row 40 neither array changes, so the base class marks the command obsolete and the stack
// drops it.
DuplicateRowCommand::DuplicateRowCommand(ArmyListModel *model, int at, QUndoCommand *parent)
    : RowsEditCommand(model, commandText("Duplicate Row"),
                      [at = clampRow(at)](Rows &rows, Recipes &recipes) {
                          duplicateRow(rows, at);
                          duplicateRow(recipes, at);
                      }, parent)
{
}

DeleteRowCommand::DeleteRowCommand(ArmyListModel *model, int at, QUndoCommand *parent)
    : RowsEditCommand(model, commandText("Delete Row"),
                      [at = clampRow(at)](Rows &rows, Recipes &recipes) {
                          deleteRow(rows, at);
                          deleteRow(recipes, at);
                      }, parent)
{
}

ReplaceListCommand::ReplaceListCommand(ArmyListModel *model, Kind kind, Document document, Mark mark,
                                       const QString &filePath, QUndoCommand *parent)
    : QUndoCommand(kind == Kind::New ? commandText("New") : commandText("Open"), parent),
      model_(model), kind_(kind), document_(std::move(document)), mark_(mark), filePath_(filePath)
{
}

void ReplaceListCommand::redo()
{
    // All four are read before the first change to the model, so that undo() gets the state as it
    // was before any part of the replacement.
    documentBefore_ = model_->document();
    filePathBefore_ = model_->filePath();
    currentBefore_ = model_->currentRow();
    savedBefore_ = model_->savedMark();

    // For AsBefore the earlier mark is carried over with its flag; otherwise the new document
    // itself becomes what later states are compared with.
    ArmyListModel::SavedMark saved =
        mark_ == Mark::AsBefore ? savedBefore_ : ArmyListModel::SavedMark{document_, false};
    // The flag is only ever added: a list already marked as changed stays so under AsBefore, and
    // Changed sets it even though the saved document equals the new one.
    saved.changedAnyway = saved.changedAnyway || mark_ == Mark::Changed;
    // The document is passed without a move, since a later redo needs it again.
    model_->replaceDocument(document_, std::move(saved));
    model_->setFilePath(filePath_);
    if (kind_ == Kind::New)
        model_->setCurrentRow(1);
}

void ReplaceListCommand::undo()
{
    model_->replaceDocument(documentBefore_, savedBefore_);
    model_->setFilePath(filePathBefore_);
    model_->setCurrentRow(currentBefore_);
}

namespace {

// Gives the field's entry in a table that lives as long as the program, so a command may hold a
// reference to it. The texts are only marked for translation here and translated when a command is
// made.
const HeaderEditCommand::FieldDecl &describe(HeaderEditCommand::Field field)
{
    // In the order of HeaderEditCommand::Field.
    static const HeaderEditCommand::FieldDecl fields[] = {
        {QT_TRANSLATE_NOOP("ListCommands", "Edit Army Name"), NameEditId,
         [](const ArmyListModel &m) { return QVariant(m.name()); },
         [](ArmyListModel &m, const QVariant &v) { m.setName(v.toString()); }},
        {QT_TRANSLATE_NOOP("ListCommands", "Edit Author"), AuthorEditId,
         [](const ArmyListModel &m) { return QVariant(m.author()); },
         [](ArmyListModel &m, const QVariant &v) { m.setAuthor(v.toString()); }},
        {QT_TRANSLATE_NOOP("ListCommands", "Edit Date"), DateEditId,
         [](const ArmyListModel &m) { return QVariant(m.date()); },
         [](ArmyListModel &m, const QVariant &v) { m.setDate(v.toDate()); }},
        {QT_TRANSLATE_NOOP("ListCommands", "Set points limit"), PointsLimitEditId,
         [](const ArmyListModel &m) { return QVariant(m.pointsLimit()); },
         [](ArmyListModel &m, const QVariant &v) { m.setPointsLimit(v.toInt()); }},
        {QT_TRANSLATE_NOOP("ListCommands", "Choose force organisation chart"), NoMerging,
         [](const ArmyListModel &m) { return QVariant(int(m.chart())); },
         [](ArmyListModel &m, const QVariant &v) {
             // Any number other than that of Chart::None gives Chart::Standard, so no value
             // outside these two reaches the model.
             m.setChart(v.toInt() == int(Chart::None) ? Chart::None : Chart::Standard);
         }},
    };
    // The enum value is the index, so a new field needs its entry at the same position as in the
    // enum.
    return fields[int(field)];
}

} // namespace

// The old value is read here, not in redo(), so the command should be pushed before the field
// changes again. Members are initialised in the order they are declared: decl_ has to stay ahead
// of old_, which is read through it.
HeaderEditCommand::HeaderEditCommand(ArmyListModel *model, Field field, const QVariant &value,
                                     QUndoCommand *parent)
    : QUndoCommand(parent), model_(model), field_(field), decl_(describe(field)), old_(decl_.read(*model)),
      new_(value)
{
    // Set in the body because the base class is constructed before decl_ exists.
    setText(commandText(decl_.text));
    // Kept as the field's own type (a text, a date), so that equal values compare equal.
    new_.convert(old_.metaType());
    // The stack drops an edit that changes nothing rather than keep an empty step.
    setObsolete(new_ == old_);
}

void HeaderEditCommand::redo()
{
    decl_.write(*model_, new_);
}

void HeaderEditCommand::undo()
{
    decl_.write(*model_, old_);
}

// The stack offers two commands for merging only when their ids are equal and not -1, which keeps
// chart choices apart.
int HeaderEditCommand::id() const
{
    return decl_.id;
}

bool HeaderEditCommand::mergeWith(const QUndoCommand *other)
{
    // Equal ids mean another edit of the same field.
    const auto *edit = static_cast<const HeaderEditCommand *>(other);
    if (edit->field_ != field_)
        return false;
    // The newer edit has already been applied, so only its value is taken over, while old_ stays
    // that of the first edit. A limit changed from 1000 to 1500 and back to 1000 ends with both
    // values at 1000, and the step becomes obsolete.
    new_ = edit->new_;
    setObsolete(new_ == old_);
    return true;
}

} // namespace armylist
