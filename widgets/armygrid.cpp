#include "widgets/armygrid.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace {
constexpr int kRowHeight = 14;
constexpr int kDefaultColumnWidth = 18;
constexpr int kHandleWidth = 8;
} // namespace

ArmyGrid::ArmyGrid(QWidget *parent)
    : QTableWidget(army::kRows, army::kColumns, parent)
{
    QFont gridFont(QStringLiteral("Arial"));
    gridFont.setPixelSize(9);
    setFont(gridFont);

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setCornerButtonEnabled(false);
    setShowGrid(true);
    setWordWrap(false);
    setTabKeyNavigation(false);

    QHeaderView *vertical = verticalHeader();
    vertical->setMinimumSectionSize(1);
    vertical->setDefaultSectionSize(kRowHeight);
    vertical->setSectionResizeMode(QHeaderView::Fixed);
    vertical->setFixedWidth(kHandleWidth);
    vertical->setSectionsMovable(true);  // rows are dragged at their handle
    vertical->setHighlightSections(false);

    QHeaderView *horizontal = horizontalHeader();
    horizontal->setMinimumSectionSize(1);
    horizontal->setDefaultSectionSize(kDefaultColumnWidth);
    horizontal->setFixedHeight(kRowHeight + 1);
    horizontal->setSectionResizeMode(QHeaderView::Fixed);
    horizontal->setHighlightSections(false);
    horizontal->setSectionsClickable(false);
    horizontal->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Every cell holds an item, so reading a cell never meets a null.
    for (int r = 0; r < army::kRows; ++r) {
        auto *handle = new QTableWidgetItem(QString());
        setVerticalHeaderItem(r, handle);
        for (int c = 0; c < army::kColumns; ++c) {
            auto *item = new QTableWidgetItem(QString());
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            setItem(r, c, item);
        }
    }
    for (int c = 0; c < army::kColumns; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));

    connect(vertical, &QHeaderView::sectionMoved, this, &ArmyGrid::onHeaderSectionMoved);
    setCurrentArmyRow(1);
}

QString ArmyGrid::cellText(int column, int row) const
{
    return item(row - 1, column - 1)->text();
}

void ArmyGrid::setCellText(int column, int row, const QString &text)
{
    QTableWidgetItem *cell = item(row - 1, column - 1);
    if (cell->text() != text)
        cell->setText(text);
}

army::Row ArmyGrid::row(int row) const
{
    army::Row cells;
    for (int c = 1; c <= army::kColumns; ++c)
        army::cell(cells, c) = cellText(c, row);
    return cells;
}

void ArmyGrid::setRow(int row, const army::Row &cells)
{
    for (int c = 1; c <= army::kColumns; ++c)
        setCellText(c, row, army::cell(cells, c));
}

army::Rows ArmyGrid::rows() const
{
    army::Rows all;
    for (int r = 1; r <= army::kRows; ++r)
        all[r - 1] = row(r);
    return all;
}

void ArmyGrid::setRows(const army::Rows &rows, int firstColumn, int lastColumn)
{
    for (int r = 1; r <= army::kRows; ++r)
        for (int c = firstColumn; c <= lastColumn; ++c)
            setCellText(c, r, army::cell(rows, c, r));
}

int ArmyGrid::currentArmyRow() const
{
    const int r = currentRow();
    return r < 0 ? 1 : r + 1;
}

void ArmyGrid::setCurrentArmyRow(int row)
{
    row = std::clamp(row, 1, army::kRows);
    const int column = std::max(currentColumn(), 0);
    setCurrentCell(row - 1, column, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollToItem(item(row - 1, column), QAbstractItemView::EnsureVisible);
}

void ArmyGrid::moveArmyRow(int from, int to)
{
    from = std::clamp(from, 1, army::kRows);
    to = std::clamp(to, 1, army::kRows);
    if (from == to)
        return;
    army::Rows all = rows();
    auto first = all.begin() + (std::min(from, to) - 1);
    auto last = all.begin() + std::max(from, to);
    if (from < to)
        std::rotate(first, first + 1, last);
    else
        std::rotate(first, last - 1, last);
    setRows(all);
}

void ArmyGrid::setTitles(const QStringList &titles)
{
    for (int c = 1; c <= army::kColumns && c <= titles.size(); ++c)
        horizontalHeaderItem(c - 1)->setText(titles[c - 1]);
}

void ArmyGrid::setColumnWidthOf(int column, int width)
{
    if (column == 0)
        verticalHeader()->setFixedWidth(width);
    else
        setColumnWidth(column - 1, width);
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
    moveArmyRow(oldVisual + 1, newVisual + 1);
    setCurrentArmyRow(newVisual + 1);
    Q_EMIT rowMoved(oldVisual + 1, newVisual + 1);
}
