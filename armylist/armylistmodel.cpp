/*
 * Holds the army list and tells its listeners exactly what changed. An edit is stored first,
 * compared with what was there, and announced by a signal for each part that differs;
 * documentChanged() then brings the totals and the modified mark up to date and emits
 * listChanged() last. Whether the list is modified is decided by comparing it with the snapshot in
 * saved_, so going back to the saved content clears the mark. The model's own methods count rows
 * from 1, while the Qt model interface counts from 0.
 */
#include "armylist/armylistmodel.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <utility>

namespace armylist {

namespace {

// A rectangle of changed cells in model coordinates (0-based, inclusive).
struct Span {
    int top;
    int bottom;
    int left;
    int right;
};

// The changed cells of model rows first..last as rectangles that hold no
// unchanged cell: each run of changed cells in a row, joined with the run of
// the same columns in the row above. A paste is one rectangle, a moved block
// of full rows is one rectangle, and "Clear all" is one per block of filled rows.
template <typename Changed>
QList<Span> changedSpans(int first, int last, Changed changed)
{
    QList<Span> spans;
    // Indexes rather than pointers, because appending to spans may move its elements.
    QList<qsizetype> open;  // indexes in spans of the rectangles reaching the row above
    QList<qsizetype> next;
    for (int r = first; r <= last; ++r) {
        next.clear();
        for (int c = 0; c < kColumns; ++c) {
            if (!changed(r, c))
                continue;
            int right = c;
            while (right + 1 < kColumns && changed(r, right + 1))
                ++right;
            // Only a run with the very same columns extends a rectangle. With columns 0 to 4
            // changed in rows 2 and 3, the result is one span; if row 3 changed only in columns 0
            // to 2, it gets a span of its own.
            const auto above = std::find_if(open.begin(), open.end(), [&](qsizetype i) {
                return spans[i].left == c && spans[i].right == right;
            });
            if (above != open.end()) {
                spans[*above].bottom = r;
                next << *above;
            } else {
                spans << Span{r, r, c, right};
                next << spans.size() - 1;
            }
            c = right + 1;  // the cell after a run is unchanged, or past the end
        }
        // A rectangle not extended in this row drops out here, so an unchanged row between two
        // equal runs keeps them apart.
        std::swap(open, next);
    }
    return spans;
}

// Only these two columns feed computeTotals(), so an edit elsewhere in a row can skip the recount.
// A further column used there has to be compared here too.
bool costOrCodeDiffers(const Row &a, const Row &b)
{
    return cell(a, kCostColumn) != cell(b, kCostColumn) ||
           cell(a, kCodeColumn) != cell(b, kCodeColumn);
}

bool sameTotals(const TotalsResult &a, const TotalsResult &b)
{
    // A different bad cost counts as a change even though every caption stays "?", since badCost
    // itself is part of the result.
    if (a.totals.has_value() != b.totals.has_value() || a.badCost != b.badCost)
        return false;
    if (!a.totals)
        return true;
    return a.totals->points == b.totals->points && a.totals->slots == b.totals->slots &&
           a.totals->other == b.totals->other;
}

} // namespace

// The totals are computed from document_ in the initialiser list, so document_ has to be declared
// before totals_ in the class.
ArmyListModel::ArmyListModel(QObject *parent)
    : QAbstractTableModel(parent), totals_(computeTotals(document_.rows))
{
    saved_.snapshot = document_;
}

int ArmyListModel::rowCount(const QModelIndex &parent) const
{
    // A cell has no children; a table model must answer 0 for a valid parent.
    return parent.isValid() ? 0 : kRows;
}

int ArmyListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant ArmyListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
        return document_.rows[index.row()][index.column()];
    default:
        return {};
    }
}

bool ArmyListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        (role != Qt::EditRole && role != Qt::DisplayRole))
        return false;
    Row cells = document_.rows[index.row()];
    cells[index.column()] = value.toString();
    // Going through setRow() gives a single cell the same signals and recipe rule as a whole row:
    // a changed cell makes the row forget its recipe, an equal value changes nothing.
    setRow(index.row() + 1, cells);
    return true;
}

Qt::ItemFlags ArmyListModel::flags(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    // Without ItemIsEditable a view opens no editor of its own on a cell, although setData()
    // accepts values.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

QVariant ArmyListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // What a screen reader says for a header: the code column, which shows no
    // title, is the category; the handles, which show nothing, are the row numbers.
    if (role == Qt::AccessibleTextRole) {
        if (orientation == Qt::Vertical)
            return section >= 0 && section < kRows ? QVariant(QString::number(section + 1)) : QVariant();
        if (section == kCodeColumn - 1)
            return QCoreApplication::translate("armylist", "Category");
        role = Qt::DisplayRole;
    }
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < kColumns ? QVariant(columnTitles().at(section))
                                                  : QVariant();
    // An empty string replaces the row number that the base class would show.
    return section >= 0 && section < kRows ? QVariant(QString()) : QVariant();
}

const QString &ArmyListModel::cellText(int column, int row) const
{
    Q_ASSERT(column >= 1 && column <= kColumns && row >= 1 && row <= kRows);
    // The reference points into the stored document, so its text follows later edits; a caller
    // that needs the old text must copy it.
    return cell(document_.rows, column, row);
}

const Row &ArmyListModel::row(int row) const
{
    Q_ASSERT(row >= 1 && row <= kRows);
    return document_.rows[row - 1];
}

const QString &ArmyListModel::recipe(int row) const
{
    Q_ASSERT(row >= 1 && row <= kRows);
    return document_.recipes[row - 1];
}

QString ArmyListModel::slotsCaption(Category category) const
{
    // `category` indexes an array of CategoryCount entries, so CategoryCount itself is not a valid
    // argument.
    return totals_.totals ? QString::number(totals_.totals->slots[category]) : unknownTotalCaption();
}

QString ArmyListModel::pointsCaption(Category category) const
{
    return totals_.totals ? QString::number(totals_.totals->points[category]) : unknownTotalCaption();
}

QString ArmyListModel::totalSlotsCaption() const
{
    return totals_.totals ? QString::number(totals_.totals->totalSlots()) : unknownTotalCaption();
}

QString ArmyListModel::totalPointsCaption() const
{
    // The namespace is needed: inside the class the plain name finds this method, not the free
    // function.
    return armylist::totalPointsCaption(totals_);
}

void ArmyListModel::setRow(int row, const Row &cells)
{
    Q_ASSERT(row >= 1 && row <= kRows);
    // The comparison must come before the cells are stored. A row set to what it already holds
    // keeps its recipe; any other content clears it, as the recipe no longer describes the cells.
    setRow(row, cells, document_.rows[row - 1] == cells ? document_.recipes[row - 1] : QString());
}

void ArmyListModel::setRow(int row, const Row &cells, const QString &recipe)
{
    Q_ASSERT(row >= 1 && row <= kRows);
    Row &stored = document_.rows[row - 1];
    const Row before = std::exchange(stored, cells);
    const bool recipeChanged = std::exchange(document_.recipes[row - 1], recipe) != recipe;
    const QList<Span> spans =
        changedSpans(row - 1, row - 1, [&](int, int c) { return before[c] != stored[c]; });
    // A recipe that changes alone emits no dataChanged, as no cell shows it, but still counts as a
    // change of the list.
    if (spans.isEmpty() && !recipeChanged)
        return;
    // Listeners to dataChanged already read the new cells here, but the totals are still the old
    // ones until documentChanged() runs.
    for (const Span &s : spans)
        Q_EMIT dataChanged(index(s.top, s.left), index(s.bottom, s.right));
    documentChanged(costOrCodeDiffers(before, stored));
}

// Stores the rows, emits dataChanged itself and returns whether a cell changed. costsTouched is
// only ever raised, so a true passed in stays true; the caller must then call documentChanged().
bool ArmyListModel::storeRows(Rows rows, bool &costsTouched)
{
    const Rows before = std::exchange(document_.rows, std::move(rows));
    const Rows &after = document_.rows;
    const QList<Span> spans =
        changedSpans(0, kRows - 1, [&](int r, int c) { return before[r][c] != after[r][c]; });
    for (const Span &s : spans)
        Q_EMIT dataChanged(index(s.top, s.left), index(s.bottom, s.right));
    if (!spans.isEmpty() && !costsTouched) {
        for (int r = 0; r < kRows && !costsTouched; ++r)
            costsTouched = costOrCodeDiffers(before[r], after[r]);
    }
    return !spans.isEmpty();
}

// Emits nothing; the caller has to report the change through documentChanged().
bool ArmyListModel::storeRecipes(Recipes recipes)
{
    if (recipes == document_.recipes)
        return false;
    document_.recipes = std::move(recipes);
    return true;
}

void ArmyListModel::setRows(Rows rows)
{
    // Rows are compared by position, before anything is stored. A row moved to another place
    // therefore loses its recipe unless the caller passes the recipes along with the rows.
    Recipes recipes = document_.recipes;
    for (int r = 0; r < kRows; ++r)
        if (rows[r] != document_.rows[r])
            recipes[r].clear();
    setRows(std::move(rows), std::move(recipes));
}

void ArmyListModel::setRows(Rows rows, Recipes recipes)
{
    bool costsTouched = false;
    // Recipes go in first because storeRows() emits signals, and a listener may read a row's
    // recipe then.
    const bool recipesChanged = storeRecipes(std::move(recipes));
    // storeRows() has to stand on the left of ||, or a changed recipe would skip storing the rows.
    if (storeRows(std::move(rows), costsTouched) || recipesChanged)
        documentChanged(costsTouched);
}

ArmyListModel::HeaderChanges ArmyListModel::storeHeader(Document &document)
{
    // The comparison has to precede the moves below, which take the name and author out of
    // `document`. Its rows and recipes are left for the caller to store.
    const HeaderChanges changes{document.name != document_.name,
                                document.author != document_.author,
                                document.date != document_.date,
                                document.pointsLimit != document_.pointsLimit,
                                document.chart != document_.chart};
    document_.name = std::move(document.name);
    document_.author = std::move(document.author);
    document_.date = document.date;
    document_.pointsLimit = document.pointsLimit;
    document_.chart = document.chart;
    return changes;
}

void ArmyListModel::announceHeader(HeaderChanges changes)
{
    if (changes.name)
        Q_EMIT nameChanged(document_.name);
    if (changes.author)
        Q_EMIT authorChanged(document_.author);
    if (changes.date)
        Q_EMIT dateChanged(document_.date);
    if (changes.limit)
        Q_EMIT pointsLimitChanged(document_.pointsLimit);
    if (changes.chart)
        Q_EMIT chartChanged(document_.chart);
}

void ArmyListModel::setDocument(Document document)
{
    // With no mark given the old snapshot stays, so the new list shows as modified if it differs
    // from what was last marked saved.
    replace(std::move(document), nullptr);
}

void ArmyListModel::replaceDocument(Document document, SavedMark mark)
{
    replace(std::move(document), &mark);
}

void ArmyListModel::replace(Document &&document, SavedMark *mark)
{
    // Everything is stored before the first signal, so that no listener sees
    // half of the new list. The mark goes with it, so that the modified mark
    // is decided once, against the new snapshot.
    if (mark)
        saved_ = std::move(*mark);
    const HeaderChanges header = storeHeader(document);
    bool costsTouched = false;
    const bool recipes = storeRecipes(std::move(document.recipes));
    // Rows are stored last because storeRows() emits dataChanged as it goes; by then the header
    // and recipes are already new.
    const bool cells = storeRows(std::move(document.rows), costsTouched) || recipes;
    announceHeader(header);
    // An equal document can still come with a new mark. Then only the modified state is decided
    // again, and listChanged is not emitted.
    if (cells || header.any())
        documentChanged(costsTouched);
    else
        updateModified();
}

// A header field set alone: stored, announced with its own signal, and the
// list counts as changed.
template <typename T, typename Changed>
void ArmyListModel::setHeaderField(T Document::*field, const T &value, Changed changed)
{
    // Setting the value already held ends here, so an editor that hands an announced value back
    // starts no loop.
    if (document_.*field == value)
        return;
    document_.*field = value;
    Q_EMIT(this->*changed)(document_.*field);
    // No header field enters the totals, hence false.
    documentChanged(false);
}

void ArmyListModel::setName(const QString &name)
{
    setHeaderField(&Document::name, name, &ArmyListModel::nameChanged);
}

void ArmyListModel::setAuthor(const QString &author)
{
    setHeaderField(&Document::author, author, &ArmyListModel::authorChanged);
}

void ArmyListModel::setDate(QDate date)
{
    setHeaderField(&Document::date, date, &ArmyListModel::dateChanged);
}

void ArmyListModel::setPointsLimit(int limit)
{
    // Clamping comes before the comparison: -5 becomes 0, and 120000 becomes 99999, which is no
    // change if the limit is already 99999.
    setHeaderField(&Document::pointsLimit, std::clamp(limit, 0, kMaxPointsLimit),
                   &ArmyListModel::pointsLimitChanged);
}

void ArmyListModel::setChart(Chart chart)
{
    setHeaderField(&Document::chart, chart, &ArmyListModel::chartChanged);
}

void ArmyListModel::setCurrentRow(int row)
{
    // Row 0 becomes 1 and row 41 becomes 40. The current row is not part of the document, so
    // moving it leaves the modified mark alone.
    row = std::clamp(row, 1, kRows);
    if (row == currentRow_)
        return;
    currentRow_ = row;
    Q_EMIT currentRowChanged(currentRow_);
}

void ArmyListModel::setFilePath(const QString &path)
{
    if (path == filePath_)
        return;
    filePath_ = path;
    Q_EMIT filePathChanged(filePath_);
}

void ArmyListModel::markSaved()
{
    // The snapshot is a copy of the whole document, and the false also withdraws an earlier
    // markChanged().
    setSavedMark({document_, false});
}

void ArmyListModel::markChanged()
{
    if (saved_.changedAnyway)
        return;
    // The mark now holds whatever the content is: even editing back to the snapshot does not clear
    // it, only a new saved mark does.
    saved_.changedAnyway = true;
    updateModified();
}

void ArmyListModel::setSavedMark(SavedMark mark)
{
    saved_ = std::move(mark);
    updateModified();
}

void ArmyListModel::documentChanged(bool costsTouched)
{
    // The order matters: listChanged comes last so that its listeners read totals and a modified
    // state that already fit the new content.
    if (costsTouched)
        recomputeTotals();
    updateModified();
    Q_EMIT listChanged();
}

void ArmyListModel::recomputeTotals()
{
    TotalsResult totals = computeTotals(document_.rows);
    // Swapping two rows with different costs touches the cost column but leaves the sums as they
    // were, so no signal goes out.
    if (sameTotals(totals, totals_))
        return;
    totals_ = std::move(totals);
    Q_EMIT totalsChanged();
}

void ArmyListModel::updateModified()
{
    // The comparison covers cells, recipes and header fields alike. The signal below is sent only
    // when the answer flips, not on each edit of a list already modified.
    const bool modified = saved_.changedAnyway || document_ != saved_.snapshot;
    if (modified == modified_)
        return;
    modified_ = modified;
    Q_EMIT modifiedChanged(modified_);
}

} // namespace armylist
