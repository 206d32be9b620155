#pragma once
// The army grid: the list's 40 rows shown as a table. Row 0 (the titles) and
// column 0 (the drag handle) are the view's headers; army row r and column c
// live at table row r-1, table column c-1.

#include "armylist/armylist.h"

#include <QTableWidget>

class ArmyGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit ArmyGrid(QWidget *parent = nullptr);

    QString cellText(int column, int row) const;
    void setCellText(int column, int row, const QString &text);

    army::Row row(int row) const;
    void setRow(int row, const army::Row &cells);
    army::Rows rows() const;
    // Writes columns first..last of every row, leaving the others as they are.
    void setRows(const army::Rows &rows, int firstColumn = 1, int lastColumn = army::kColumns);

    // The current row, 1..40; it is never 0 and never unset.
    int currentArmyRow() const;
    void setCurrentArmyRow(int row);

    // Moves the whole row (all 13 cells) from one place to another.
    void moveArmyRow(int from, int to);

    void setTitles(const QStringList &titles);
    // A column's width is the width of its cells; the grid line right of them
    // comes on top, as Qt draws it inside the section.
    void setColumnWidthOf(int column, int width);
    int columnWidthOf(int column) const;

Q_SIGNALS:
    // The user dragged row `from` at its handle onto row `to`; the owner of the
    // list moves it (moveArmyRow) and makes it current.
    void rowMoveRequested(int from, int to);
    // The popup menu is asked for: a right click, the Menu key or Shift+F10
    // (then at the current row). `globalPos` is where it opens.
    void popupMenuRequested(const QPoint &globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Only the left button picks a row (or starts a drag at its handle): a
    // right click opens the popup menu on the current row without moving it.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // The grid has no search: typed letters do not move the current row.
    void keyboardSearch(const QString &search) override;

private:
    QPoint currentRowMenuPosition() const;
    void onHeaderSectionMoved(int logical, int oldVisual, int newVisual);
};
