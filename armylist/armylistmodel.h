#pragma once
// The army list as a model: the document (40 x 13 texts and the header
// fields), the current row, the totals derived from it, the file it belongs
// to and what counts as saved. Views only show it; every change goes through
// the undo commands (listcommands.h), which call the setters here.
//
// Army row r, column c (both 1-based) is model row r-1, column c-1. The
// column titles are the horizontal header; the vertical header is the drag
// handle and has no text.
//
// Every setter emits only what really changed: dataChanged over the changed
// cells (one rectangle per run of changed cells, runs with the same columns in
// consecutive rows joined), one signal per header field (nameChanged,
// authorChanged, dateChanged, pointsLimitChanged, chartChanged), currentRowChanged, totalsChanged when a sum, a
// count or the cannot-sum state differs, filePathChanged, modifiedChanged when
// the mark flips, and listChanged once after any change of the document.

#include "armylist/armylist.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QString>

namespace armylist {

class ArmyListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // What decides the modified mark: the document as last saved or opened,
    // and whether the list counts as changed whatever it holds (a list opened
    // with a date that could not be read is not what its file says).
    struct SavedMark {
        Document snapshot;
        bool changedAnyway = false;
    };

    // An empty list with a null date, current row 1, no file, not modified.
    explicit ArmyListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // Display, edit and accessible text: the cell's text.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Selectable and enabled, never editable: only commands write cells.
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A cell set by a program (a script or a test filling a list), as a
    // table model's cells can be; the view offers no editing, and what a user
    // changes goes through the undo commands.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // The column titles; for assistive tools also "Category" for column 13 and
    // the row numbers.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Rows 1..40 and columns 1..13, as armylist::cell counts them.
    const QString &cellText(int column, int row) const;
    const Row &row(int row) const;
    const Rows &rows() const { return document_.rows; }
    // How row 1..40 was built in the catalogue; empty when it remembers nothing.
    const QString &recipe(int row) const;
    const Recipes &recipes() const { return document_.recipes; }
    const Document &document() const { return document_; }
    const QString &name() const { return document_.name; }
    const QString &author() const { return document_.author; }
    QDate date() const { return document_.date; }
    int pointsLimit() const { return document_.pointsLimit; }
    Chart chart() const { return document_.chart; }
    // 1..40: where the next paste writes.
    int currentRow() const { return currentRow_; }
    // The file the list was opened from or saved to; empty for none.
    const QString &filePath() const { return filePath_; }

    const TotalsResult &totalsResult() const { return totals_; }
    // The twelve totals captions: each number as text, or "?" for all of them
    // while some cost is not a whole number.
    QString slotsCaption(Category category) const;
    QString pointsCaption(Category category) const;
    QString totalSlotsCaption() const;
    QString totalPointsCaption() const;
    // The first cost that is not a whole number; empty while the totals sum.
    const QString &badCost() const { return totals_.badCost; }

    // Row and column numbers must be in range; the commands make sure of it.
    // Cells set without a recipe are no longer what the row's recipe built:
    // a row whose cells change forgets its recipe. A recipe changed alone is
    // a change of the list too (listChanged, the modified mark).
    void setRow(int row, const Row &cells);
    void setRow(int row, const Row &cells, const QString &recipe);
    void setRows(Rows rows);
    void setRows(Rows rows, Recipes recipes);
    void setDocument(Document document);
    void setName(const QString &name);
    void setAuthor(const QString &author);
    void setDate(QDate date);
    // Clamped to 0..kMaxPointsLimit; 0 is no limit.
    void setPointsLimit(int limit);
    void setChart(Chart chart);
    // Clamped to 1..40.
    void setCurrentRow(int row);
    void setFilePath(const QString &path);

    // The list as it is now counts as saved.
    void markSaved();
    // The list counts as changed until it is next saved.
    void markChanged();
    bool isModified() const { return modified_; }
    const SavedMark &savedMark() const { return saved_; }
    void setSavedMark(SavedMark mark);
    // The document and what counts as saved together, so that the modified
    // mark is decided once for both (opening a list, and undoing that).
    void replaceDocument(Document document, SavedMark mark);

Q_SIGNALS:
    void nameChanged(const QString &name);
    void authorChanged(const QString &author);
    void dateChanged(QDate date);
    void pointsLimitChanged(int limit);
    void chartChanged(armylist::Chart chart);
    void currentRowChanged(int row);
    void totalsChanged();
    void filePathChanged(const QString &path);
    void modifiedChanged(bool modified);
    // After any change of the document: a cell or a header field.
    void listChanged();

private:
    struct HeaderChanges {
        bool name = false;
        bool author = false;
        bool date = false;
        bool limit = false;
        bool chart = false;
        bool any() const { return name || author || date || limit || chart; }
    };
    // Store their part of the document; storeRows also emits dataChanged over
    // the cells that differ and tells whether a cost or a code did.
    HeaderChanges storeHeader(Document &document);
    void announceHeader(HeaderChanges changes);
    bool storeRows(Rows rows, bool &costsTouched);
    // Stores the recipes; true when one differs.
    bool storeRecipes(Recipes recipes);
    void replace(Document &&document, SavedMark *mark);
    // Totals (when a cost or code changed), the modified mark, listChanged.
    void documentChanged(bool costsTouched);
    template <typename T, typename Changed>
    void setHeaderField(T Document::*field, const T &value, Changed changed);
    void recomputeTotals();
    void updateModified();

    Document document_;
    int currentRow_ = 1;
    TotalsResult totals_;
    QString filePath_;
    SavedMark saved_;
    bool modified_ = false;
};

} // namespace armylist
