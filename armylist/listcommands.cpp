#include "armylist/listcommands.h"

#include "armylist/editing.h"

#include <QCoreApplication>

#include <algorithm>

namespace armylist {

namespace {

QString commandText(const char *text)
{
    return QCoreApplication::translate("ListCommands", text);
}

int clampRow(int row)
{
    return std::clamp(row, 1, kRows);
}

// Ids for QUndoCommand::id(): only header edits merge, each field with its own kind.
enum CommandId { NameEditId = 1, AuthorEditId, DateEditId };

} // namespace

bool canInsertRow(const ArmyListModel &model)
{
    return canInsertRow(model.rows());
}

PasteCommand::PasteCommand(ArmyListModel *model, const Row &row, QUndoCommand *parent)
    : QUndoCommand(commandText("Paste"), parent), model_(model), row_(row), at_(model->currentRow())
{
}

void PasteCommand::redo()
{
    before_ = model_->row(at_);
    currentBefore_ = model_->currentRow();
    const int next = at_ < kRows ? at_ + 1 : at_;
    // A paste that changes nothing is no step to undo; QUndoStack drops it.
    setObsolete(before_ == row_ && currentBefore_ == next);
    model_->setRow(at_, row_);
    model_->setCurrentRow(next);
}

void PasteCommand::undo()
{
    model_->setRow(at_, before_);
    model_->setCurrentRow(currentBefore_);
}

RowsEditCommand::RowsEditCommand(ArmyListModel *model, const QString &text,
                                 std::function<void(Rows &)> edit, QUndoCommand *parent)
    : QUndoCommand(text, parent), model_(model), edit_(std::move(edit))
{
}

void RowsEditCommand::redo()
{
    before_ = model_->rows();
    Rows after = before_;
    edit_(after);
    setObsolete(after == before_);
    model_->setRows(std::move(after));
}

void RowsEditCommand::undo()
{
    model_->setRows(before_);
}

ClearRowCommand::ClearRowCommand(ArmyListModel *model, int row, QUndoCommand *parent)
    : RowsEditCommand(model, commandText("Clear selected"),
                      [row = clampRow(row)](Rows &rows) { clearCells(rows[row - 1]); }, parent)
{
}

ClearAllCommand::ClearAllCommand(ArmyListModel *model, QUndoCommand *parent)
    : RowsEditCommand(model, commandText("Clear all"), [](Rows &rows) { clearAll(rows); }, parent)
{
}

MoveRowCommand::MoveRowCommand(ArmyListModel *model, int from, int to, QUndoCommand *parent)
    : QUndoCommand(commandText("Move row"), parent), model_(model), from_(clampRow(from)),
      to_(clampRow(to))
{
}

void MoveRowCommand::redo()
{
    currentBefore_ = model_->currentRow();
    setObsolete(from_ == to_ && currentBefore_ == to_);
    Rows rows = model_->rows();
    moveRow(rows, from_, to_);
    model_->setRows(std::move(rows));
    model_->setCurrentRow(to_);
}

void MoveRowCommand::undo()
{
    Rows rows = model_->rows();
    moveRow(rows, to_, from_);
    model_->setRows(std::move(rows));
    model_->setCurrentRow(currentBefore_);
}

InsertRowCommand::InsertRowCommand(ArmyListModel *model, int at, QUndoCommand *parent)
    : RowsEditCommand(model, commandText("Insert Row"),
                      [at = clampRow(at)](Rows &rows) { insertRow(rows, at); }, parent)
{
}

DuplicateRowCommand::DuplicateRowCommand(ArmyListModel *model, int at, QUndoCommand *parent)
    : RowsEditCommand(model, commandText("Duplicate Row"),
                      [at = clampRow(at)](Rows &rows) { duplicateRow(rows, at); }, parent)
{
}

DeleteRowCommand::DeleteRowCommand(ArmyListModel *model, int at, QUndoCommand *parent)
    : RowsEditCommand(model, commandText("Delete Row"),
                      [at = clampRow(at)](Rows &rows) { deleteRow(rows, at); }, parent)
{
}

ReplaceListCommand::ReplaceListCommand(ArmyListModel *model, Kind kind, Document document,
                                       const QString &filePath, bool readWhole, bool changedAnyway,
                                       QUndoCommand *parent)
    : QUndoCommand(kind == Kind::New ? commandText("New") : commandText("Open"), parent),
      model_(model), kind_(kind), document_(std::move(document)), filePath_(filePath),
      readWhole_(readWhole), changedAnyway_(changedAnyway)
{
}

void ReplaceListCommand::redo()
{
    documentBefore_ = model_->document();
    filePathBefore_ = model_->filePath();
    currentBefore_ = model_->currentRow();
    savedBefore_ = model_->savedMark();

    ArmyListModel::SavedMark mark =
        readWhole_ ? ArmyListModel::SavedMark{document_, false} : savedBefore_;
    mark.changedAnyway = mark.changedAnyway || changedAnyway_;
    model_->replaceDocument(document_, std::move(mark));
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

HeaderEditCommand::HeaderEditCommand(ArmyListModel *model, Field field, const QVariant &value,
                                     QUndoCommand *parent)
    : QUndoCommand(parent), model_(model), field_(field), old_(valueOf(field))
{
    switch (field) {
    case Field::Name:
        setText(commandText("Edit army name"));
        new_ = value.toString();
        break;
    case Field::Author:
        setText(commandText("Edit author"));
        new_ = value.toString();
        break;
    case Field::Date:
        setText(commandText("Edit date"));
        new_ = value.toDate();
        break;
    }
    // The stack drops an edit that changes nothing rather than keep an empty step.
    setObsolete(new_ == old_);
}

QVariant HeaderEditCommand::valueOf(Field field) const
{
    switch (field) {
    case Field::Name:
        return model_->name();
    case Field::Author:
        return model_->author();
    case Field::Date:
        return model_->date();
    }
    return {};
}

void HeaderEditCommand::apply(const QVariant &value)
{
    switch (field_) {
    case Field::Name:
        model_->setName(value.toString());
        break;
    case Field::Author:
        model_->setAuthor(value.toString());
        break;
    case Field::Date:
        model_->setDate(value.toDate());
        break;
    }
}

void HeaderEditCommand::redo()
{
    apply(new_);
}

void HeaderEditCommand::undo()
{
    apply(old_);
}

int HeaderEditCommand::id() const
{
    switch (field_) {
    case Field::Name:
        return NameEditId;
    case Field::Author:
        return AuthorEditId;
    case Field::Date:
        return DateEditId;
    }
    return -1;
}

bool HeaderEditCommand::mergeWith(const QUndoCommand *other)
{
    // Equal ids mean another edit of the same field.
    const auto *edit = static_cast<const HeaderEditCommand *>(other);
    if (edit->field_ != field_)
        return false;
    new_ = edit->new_;
    setObsolete(new_ == old_);
    return true;
}

} // namespace armylist
