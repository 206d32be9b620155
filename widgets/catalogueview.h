#pragma once
// The catalogue as the main window shows it: the nested page controls, one
// page per entry, each made from the entry's declaration the first time it is
// shown; every option change recomputes its entry's points, every "Paste"
// emits the entry's row for whoever owns the army list to write.

#include "armylist/armylist.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class QStyle;
class QTabWidget;
class QWidget;

namespace catalogue {
struct EntryDecl;
struct PageNode;
}

namespace widgets {

class EntryPage;

class Catalogue : public QObject
{
    Q_OBJECT
public:
    // The page control is made as a child of `parent`, on its first page,
    // whose entries are made at once; the others wait until they are shown.
    explicit Catalogue(QWidget *parent);
    ~Catalogue() override;

    QTabWidget *pageControl() const { return pageControl_; }
    // The page at a path of captions, such as {"HQ", "Warboss", "Nob(s)"},
    // with the page controls above it made, as going there would make them.
    QWidget *page(const QStringList &path);
    // Makes the entries of every page not shown yet, as showing each would.
    void buildAllPages();
    // Shows the page the entry stands on, its tab chosen at every level, and
    // returns it with its controls made; null for an entry it does not show.
    QWidget *showEntry(const catalogue::EntryDecl &decl);

    // Shows the page of the entry a recipe names at every level, its
    // controls set as the recipe says: false, with nothing changed, when the
    // recipe is not one the catalogue can read.
    bool showRecipe(const QString &recipe);
    // Clicks "Paste" of the entry on show: the page's only entry, or, where a
    // page holds several, the one the focus is in.
    void pasteShownEntry();

Q_SIGNALS:
    // "Paste" was clicked on an entry: its row, the cost as the points field
    // reads, and its recipe (catalogue/recipe.h; empty where it cannot be kept).
    void pasteRequested(const armylist::Row &row, const QString &recipe);
    // Page controls or an entry's controls were made.
    void pagesMade();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct EntryPageSlot {
        QTabWidget *pages = nullptr;  // the page control the page stands in
        std::vector<const catalogue::EntryDecl *> entries;
        bool built = false;
    };

    void addPages();
    void buildTop(QWidget *topPage);
    void watchPageControl(QTabWidget *pages);
    QTabWidget *addPageControl(QWidget *parent, const QString &name, QRect geometry, bool hotTrack);
    void addEntryPage(QTabWidget *pages, const QString &caption, const QString &path);
    void buildShown(QTabWidget *pages);
    void buildShown(QWidget *shown);
    void build(QWidget *page);
    void addEntry(const catalogue::EntryDecl &decl, QWidget *page);
    // The entry's page, made and shown at every level; its made entry.
    EntryPage *revealEntry(const catalogue::EntryDecl &decl);

    QTabWidget *pageControl_;
    QStyle *boxStyle_;
    QHash<QString, QWidget *> pages_;
    // The top pages whose page controls are not made yet.
    QHash<QWidget *, const catalogue::PageNode *> topPages_;
    // Each entry page's entries, by the page's path of captions.
    QHash<QString, std::vector<const catalogue::EntryDecl *>> entriesOnPage_;
    QHash<QWidget *, EntryPageSlot> entryPages_;
    std::vector<std::unique_ptr<EntryPage>> entries_;
};

} // namespace widgets
