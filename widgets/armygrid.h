#pragma once
// The army grid: a view of the army-list model. Row 0 (the titles) and
// column 0 (the drag handle) are the view's headers; army row r and column c
// are model row r-1, column c-1. The grid holds no list of its own: it shows
// the model's cells and follows (and sets) the model's current row.

#include "armylist/armylist.h"
#include "armylist/armylistmodel.h"

#include <QPointer>
#include <QTableView>

namespace widgets {

class ArmyGrid : public QTableView
{
    Q_OBJECT
public:
    explicit ArmyGrid(QWidget *parent = nullptr);

    // The list shown; the grid's current row is the model's from then on.
    void setListModel(armylist::ArmyListModel *model);
    armylist::ArmyListModel *listModel() const { return list_; }

    // What the grid shows, read from its model (column 1..13, row 1..40).
    QString cellText(int column, int row) const;
    armylist::Rows rows() const;

    // The current row, 1..40; it is never 0 and never unset.
    int currentArmyRow() const;
    void setCurrentArmyRow(int row);

    // A column's width is the width of its cells (column 0 is the drag
    // handle); the grid line right of them comes on top, as Qt draws it inside
    // the section, so a section is `kGridLine` wider than its column.
    static constexpr int kGridLine = 1;
    void setColumnWidthOf(int column, int width);

Q_SIGNALS:
    // The user dragged row `from` at its handle onto row `to`; the owner of the
    // list moves it and makes it current.
    void rowMoveRequested(int from, int to);
    // The popup menu is asked for: a right click, the Menu key or Shift+F10
    // (then at the current row). `globalPos` is where it opens.
    void popupMenuRequested(const QPoint &globalPos);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // The left button picks a row, extends the selection with Shift or Ctrl,
    // or starts a drag at a handle. A right click on a row makes it the current
    // row first, so that the popup acts on the row clicked; below the last row
    // it keeps the current row.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // The grid has no search: typed letters do not move the current row.
    void keyboardSearch(const QString &search) override;

public Q_SLOTS:
    // Select All (Ctrl+A) selects every filled row; the current row stays.
    void selectAll() override;

private:
    void showCurrentRow(int row);
    QPoint currentRowMenuPosition() const;
    void onHeaderSectionMoved(int logical, int oldVisual, int newVisual);

    QPointer<armylist::ArmyListModel> list_;
    // True while the view itself hands a new current row to the list: the
    // selection the user is making then stays as it is.
    bool followingView_ = false;
};

} // namespace widgets
