#include "widgets/armygrid.h"
#include "widgets/celldelegate.h"

#include "armylist/armylistmodel.h"

#include <QHeaderView>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

namespace widgets {

namespace {
constexpr int kRowHeight = 14;
constexpr int kDefaultColumnWidth = 18;
constexpr int kHandleWidth = 8;
constexpr int kBorder = 2;          // the sunken border round the grid
constexpr int kScrollBarWidth = 16;

// With these, the handle and columns 1 to 12 at their widths, each with its
// grid line, fill the grid's visible width exactly: column 13 starts at the
// right edge and is never seen while the grid is scrolled to its left.
class GridScrollBar : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;
    QSize sizeHint() const override { return {kScrollBarWidth, QScrollBar::sizeHint().height()}; }
};

// Every section has a fixed size and both headers a fixed width or height, so
// nothing is measured from the titles (Qt would measure each in bold, a font
// the grid never shows).
class FixedHeader : public QHeaderView
{
public:
    using QHeaderView::QHeaderView;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        return orientation() == Qt::Horizontal ? QSize(sectionSize(logicalIndex), kRowHeight + 1)
                                               : QSize(kHandleWidth + ArmyGrid::kGridLine, kRowHeight);
    }
};

bool leftButtonOnly(const QMouseEvent *event)
{
    return event->button() == Qt::LeftButton ||
           (event->button() == Qt::NoButton && !(event->buttons() & ~Qt::LeftButton));
}
} // namespace

ArmyGrid::ArmyGrid(QWidget *parent)
    : QTableView(parent)
{
    QFont gridFont(QStringLiteral("Arial"));
    gridFont.setPixelSize(9);
    setFont(gridFont);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(kBorder);
    setVerticalScrollBar(new GridScrollBar(Qt::Vertical, this));

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Shift and Ctrl extend the selection (for Copy Rows); every row operation
    // and Paste still act on the one current row.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setCornerButtonEnabled(false);
    setShowGrid(true);
    setWordWrap(false);
    setItemDelegate(new CellDelegate(this));  // lays out only what a cell can show
    setTabKeyNavigation(false);

    setHorizontalHeader(new FixedHeader(Qt::Horizontal, this));
    setVerticalHeader(new FixedHeader(Qt::Vertical, this));
    QHeaderView *vertical = verticalHeader();
    vertical->setMinimumSectionSize(1);
    vertical->setDefaultSectionSize(kRowHeight);
    vertical->setSectionResizeMode(QHeaderView::Fixed);
    vertical->setFixedWidth(kHandleWidth + kGridLine);
    vertical->setSectionsClickable(true);  // a click on a handle picks its row
    vertical->setSectionsMovable(true);    // rows are dragged at their handle
    vertical->setHighlightSections(false);

    QHeaderView *horizontal = horizontalHeader();
    horizontal->setMinimumSectionSize(1);
    horizontal->setDefaultSectionSize(kDefaultColumnWidth + kGridLine);
    horizontal->setFont(gridFont);  // the titles in the cells' font, not the window's
    horizontal->setFixedHeight(kRowHeight + 1);
    horizontal->setSectionResizeMode(QHeaderView::Fixed);
    horizontal->setHighlightSections(false);
    horizontal->setSectionsClickable(false);
    horizontal->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    connect(vertical, &QHeaderView::sectionMoved, this, &ArmyGrid::onHeaderSectionMoved);
}

void ArmyGrid::setListModel(armylist::ArmyListModel *model)
{
    if (list_)
        disconnect(list_, nullptr, this, nullptr);
    list_ = model;
    setModel(model);
    if (!model)
        return;
    connect(model, &armylist::ArmyListModel::currentRowChanged, this, &ArmyGrid::showCurrentRow);
    showCurrentRow(model->currentRow());
}

QString ArmyGrid::cellText(int column, int row) const
{
    return list_ ? list_->cellText(column, row) : QString();
}

armylist::Rows ArmyGrid::rows() const
{
    return list_ ? list_->rows() : armylist::Rows{};
}

int ArmyGrid::currentArmyRow() const
{
    return list_ ? list_->currentRow() : 1;
}

void ArmyGrid::setCurrentArmyRow(int row)
{
    if (list_)
        list_->setCurrentRow(row);
}

void ArmyGrid::showCurrentRow(int row)
{
    row = std::clamp(row, 1, armylist::kRows);
    const int column = std::max(currentIndex().column(), 0);
    const QModelIndex index = model()->index(row - 1, column);
    if (followingView_) {
        scrollTo(index, QAbstractItemView::EnsureVisible);
        return;
    }
    if (currentIndex() != index || !selectionModel()->isRowSelected(row - 1, {}))
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index, QAbstractItemView::EnsureVisible);
}

void ArmyGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // A row the user picks with the mouse or the keys becomes the list's current row.
    if (list_ && current.isValid() && current.row() + 1 != list_->currentRow()) {
        const QScopedValueRollback following(followingView_, true);
        list_->setCurrentRow(current.row() + 1);
    }
}

void ArmyGrid::setColumnWidthOf(int column, int width)
{
    if (column == 0)
        verticalHeader()->setFixedWidth(width + kGridLine);
    else
        setColumnWidth(column - 1, width + kGridLine);
}

void ArmyGrid::mousePressEvent(QMouseEvent *event)
{
    if (leftButtonOnly(event)) {
        QTableView::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::RightButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    // A row inside the selection keeps the selection (to copy what is
    // selected); any other row becomes the selection.
    const auto command = selectionModel()->isRowSelected(index.row(), {})
                             ? QItemSelectionModel::NoUpdate
                             : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    selectionModel()->setCurrentIndex(index, command);
}

void ArmyGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (leftButtonOnly(event))
        QTableView::mouseMoveEvent(event);
}

void ArmyGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (leftButtonOnly(event))
        QTableView::mouseReleaseEvent(event);
}

void ArmyGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (leftButtonOnly(event))
        QTableView::mouseDoubleClickEvent(event);
}

void ArmyGrid::keyboardSearch(const QString & /*search*/)
{
}

void ArmyGrid::selectAll()
{
    if (!list_)
        return;
    QItemSelection filled;
    for (int r = 1; r <= armylist::kRows; ++r) {
        const armylist::Row &cells = list_->row(r);
        const bool empty = std::all_of(cells.cbegin(), cells.cbegin() + armylist::kCostColumn,
                                       [](const QString &text) { return text.isEmpty(); });
        if (!empty)
            filled.select(model()->index(r - 1, 0), model()->index(r - 1, armylist::kColumns - 1));
    }
    selectionModel()->select(filled, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QPoint ArmyGrid::currentRowMenuPosition() const
{
    const QRect cell = visualRect(model()->index(currentArmyRow() - 1, 0));
    return viewport()->mapToGlobal(cell.isValid() ? cell.bottomLeft() : QPoint(0, 0));
}

void ArmyGrid::contextMenuEvent(QContextMenuEvent *event)
{
    Q_EMIT popupMenuRequested(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                          : currentRowMenuPosition());
    event->accept();
}

void ArmyGrid::keyPressEvent(QKeyEvent *event)
{
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
        Q_EMIT popupMenuRequested(currentRowMenuPosition());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ArmyGrid::onHeaderSectionMoved(int /*logical*/, int oldVisual, int newVisual)
{
    // The header only reorders what it shows; put it back and move the data
    // itself, so that the current row, saving and printing follow what the user sees.
    QHeaderView *vertical = verticalHeader();
    {
        const QSignalBlocker blocker(vertical);
        vertical->moveSection(newVisual, oldVisual);
    }
    Q_EMIT rowMoveRequested(oldVisual + 1, newVisual + 1);
}

} // namespace widgets
