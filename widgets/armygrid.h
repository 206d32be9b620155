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

    // Moves the whole row (all 13 cells) from one place to another, as a drag does.
    void moveArmyRow(int from, int to);

    void setTitles(const QStringList &titles);
    void setColumnWidthOf(int column, int width);

Q_SIGNALS:
    void rowMoved(int from, int to);

private:
    void onHeaderSectionMoved(int logical, int oldVisual, int newVisual);
};
