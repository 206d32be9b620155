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

ClearRowCommand::ClearRowCommand(ArmyListModel *model, int row, QUndoCommand *parent)
    : QUndoCommand(commandText("Clear selected"), parent), model_(model), row_(clampRow(row))
{
}

void ClearRowCommand::redo()
{
    before_ = model_->row(row_);
    Row cleared = before_;
    clearCells(cleared);
    setObsolete(cleared == before_);
    model_->setRow(row_, cleared);
}

void ClearRowCommand::undo()
{
    model_->setRow(row_, before_);
}

ClearAllCommand::ClearAllCommand(ArmyListModel *model, QUndoCommand *parent)
    : QUndoCommand(commandText("Clear all"), parent), model_(model)
{
}

void ClearAllCommand::redo()
{
    before_ = model_->rows();
    Rows cleared = before_;
    clearAll(cleared);
    setObsolete(cleared == before_);
    model_->setRows(std::move(cleared));
}

void ClearAllCommand::undo()
{
    model_->setRows(before_);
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
    : QUndoCommand(commandText("Insert Row"), parent), model_(model), at_(clampRow(at))
{
}

void InsertRowCommand::redo()
{
    dropped_ = model_->row(kRows);
    Rows rows = model_->rows();
    insertRow(rows, at_);
    setObsolete(rows == model_->rows());
    model_->setRows(std::move(rows));
}

void InsertRowCommand::undo()
{
    Rows rows = model_->rows();
    deleteRow(rows, at_);
    rows.back() = dropped_;
    model_->setRows(std::move(rows));
}

DuplicateRowCommand::DuplicateRowCommand(ArmyListModel *model, int at, QUndoCommand *parent)
    : QUndoCommand(commandText("Duplicate Row"), parent), model_(model), at_(clampRow(at))
{
}

void DuplicateRowCommand::redo()
{
    dropped_ = model_->row(kRows);
    Rows rows = model_->rows();
    duplicateRow(rows, at_);
    setObsolete(rows == model_->rows());
    model_->setRows(std::move(rows));
}

void DuplicateRowCommand::undo()
{
    if (at_ == kRows)  // nothing was copied: row 40 has no row below it
        return;
    Rows rows = model_->rows();
    deleteRow(rows, at_ + 1);
    rows.back() = dropped_;
    model_->setRows(std::move(rows));
}

DeleteRowCommand::DeleteRowCommand(ArmyListModel *model, int at, QUndoCommand *parent)
    : QUndoCommand(commandText("Delete Row"), parent), model_(model), at_(clampRow(at))
{
}

void DeleteRowCommand::redo()
{
    deleted_ = model_->row(at_);
    Rows rows = model_->rows();
    deleteRow(rows, at_);
    setObsolete(rows == model_->rows());
    model_->setRows(std::move(rows));
}

void DeleteRowCommand::undo()
{
    // The row that entered empty at 40 drops off again as the others move down.
    Rows rows = model_->rows();
    insertRow(rows, at_);
    rows[at_ - 1] = deleted_;
    model_->setRows(std::move(rows));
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
