#include "widgets/catalogueview.h"

#include "catalogue/entries.h"
#include "catalogue/pagetree.h"
#include "catalogue/recipe.h"
#include "widgets/compactstyle.h"
#include "widgets/entrypage.h"
#include "widgets/pricedelegate.h"
#include "widgets/screenorder.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace widgets {

namespace {

bool hasFocusableAncestorBelow(const QWidget *widget, const QWidget *top)
{
    for (const QWidget *p = widget->parentWidget(); p && p != top; p = p->parentWidget())
        if (p->focusPolicy() != Qt::NoFocus)
            return true;
    return false;
}

// Widgets made after the window join the end of its focus chain. Tab should
// reach a page's controls after the tabs of its page control and before what
// follows the catalogue, as when every page was made at start-up.
void followInFocusChain(QWidget *anchor, const QWidget *page)
{
    QWidget *previous = anchor;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (widget->focusPolicy() == Qt::NoFocus || hasFocusableAncestorBelow(widget, page))
            continue;  // a focusable widget's inner parts move with it
        QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace

Catalogue::Catalogue(QWidget *parent)
    : QObject(parent)
{
    pageControl_ = addPageControl(parent, QStringLiteral("PageControl1"), {}, true);
    // The pages show the window's own font, so that it is looked up and its
    // glyphs drawn once. Box captions sit on the frame line, so that the
    // controls' places inside the boxes are below it.
    boxStyle_ = new CompactStyle(false, pageControl_);

    for (const catalogue::EntryDecl &decl : catalogue::allEntries())
        entriesOnPage_[decl.page.join(u'/')].push_back(&decl);

    addPages();

    // The page controls below a top page, and an entry page's controls, are
    // made when they are first shown: when a page control shows them or a page
    // above them, or, should they be shown any other way, before their first
    // paint.
    watchPageControl(pageControl_);
    buildShown(pageControl_);
}

Catalogue::~Catalogue() = default;

// The seven top pages; an entry page itself where a top page has no pages
// below it.
void Catalogue::addPages()
{
    using catalogue::PageNode;
    for (const PageNode &top : catalogue::pageTree()) {
        if (top.children.empty()) {
            addEntryPage(pageControl_, top.caption, top.caption);  // its entries stand on the page itself
            continue;
        }
        auto *topPage = new QWidget(pageControl_);
        topPage->setObjectName(QStringLiteral("Page:") + top.caption);
        pageControl_->addTab(topPage, catalogue::translated(top.caption));
        pages_.insert(top.caption, topPage);
        topPages_.insert(topPage, &top);
        topPage->installEventFilter(this);
    }
    pageControl_->setCurrentIndex(0);
}

// The page controls on a top page: a second-level one, whose every page holds
// a third-level one with a page per entry, each on its first page.
void Catalogue::buildTop(QWidget *topPage)
{
    const catalogue::PageNode *top = topPages_.take(topPage);
    if (!top)
        return;
    topPage->removeEventFilter(this);
    // The second-level headers of "Custom" do not light up under the pointer.
    const bool hotTrack = top->caption != QLatin1String("Custom");
    QTabWidget *second = addPageControl(topPage, QStringLiteral("Pages:") + top->caption,
                                        QRect(0, 0, 473, 204), hotTrack);
    for (const catalogue::PageNode &group : top->children) {
        const QString groupPath = top->caption + u'/' + group.caption;
        auto *groupPage = new QWidget(second);
        groupPage->setObjectName(QStringLiteral("Page:") + groupPath);
        second->addTab(groupPage, catalogue::translated(group.caption));
        QTabWidget *third = addPageControl(groupPage, QStringLiteral("Pages:") + groupPath,
                                           QRect(0, 0, 465, 175), true);
        for (const catalogue::PageNode &entry : group.children)
            addEntryPage(third, entry.caption, groupPath + u'/' + entry.caption);
        third->setCurrentIndex(0);
        watchPageControl(third);
    }
    second->setCurrentIndex(0);
    watchPageControl(second);
    if (topPage->isVisible())
        second->show();
    followInFocusChain(pageControl_, topPage);
    Q_EMIT pagesMade();
}

void Catalogue::watchPageControl(QTabWidget *pages)
{
    connect(pages, &QTabWidget::currentChanged, this, [this, pages] { buildShown(pages); });
}

QWidget *Catalogue::page(const QStringList &path)
{
    if (!path.isEmpty())
        if (QWidget *top = pages_.value(path.first()); top && topPages_.contains(top))
            buildTop(top);
    return pages_.value(path.join(u'/'));
}

void Catalogue::buildAllPages()
{
    for (QWidget *top : topPages_.keys())
        buildTop(top);
    for (auto it = entryPages_.cbegin(); it != entryPages_.cend(); ++it)
        build(it.key());
}

QWidget *Catalogue::showEntry(const catalogue::EntryDecl &decl)
{
    QWidget *entryPage = page(decl.page);
    if (!entryPage)
        return nullptr;
    for (QWidget *shown = entryPage; shown && shown != pageControl_; shown = shown->parentWidget()) {
        QWidget *stack = shown->parentWidget();
        if (auto *pages = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr)
            pages->setCurrentWidget(shown);
    }
    build(entryPage);
    return entryPage;
}

bool Catalogue::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        auto *page = static_cast<QWidget *>(watched);
        buildTop(page);
        buildShown(page);
    }
    return QObject::eventFilter(watched, event);
}

QTabWidget *Catalogue::addPageControl(QWidget *parent, const QString &name, QRect geometry, bool hotTrack)
{
    auto *pages = new QTabWidget(parent);
    pages->setObjectName(name);
    if (!geometry.isNull())
        pages->setGeometry(geometry);
    CompactStyle::apply(pages->findChild<QTabBar *>(), hotTrack);
    return pages;
}

void Catalogue::addEntryPage(QTabWidget *pages, const QString &caption, const QString &path)
{
    auto *entryPage = new QWidget(pages);
    entryPage->setObjectName(QStringLiteral("Page:") + path);
    pages->addTab(entryPage, catalogue::translated(caption));
    pages_.insert(path, entryPage);
    EntryPageSlot &slot = entryPages_[entryPage];
    slot.pages = pages;
    slot.entries = entriesOnPage_.value(path);
    entryPage->installEventFilter(this);
}

// Down the page controls from `pages`, each on its current page, to the entry
// page shown there, making what is not made yet on the way.
void Catalogue::buildShown(QTabWidget *pages)
{
    buildShown(pages->currentWidget());
}

void Catalogue::buildShown(QWidget *shown)
{
    while (shown && !entryPages_.contains(shown)) {
        buildTop(shown);
        auto *inner = shown->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly);
        shown = inner ? inner->currentWidget() : nullptr;
    }
    if (shown)
        build(shown);
}

void Catalogue::build(QWidget *page)
{
    const auto slot = entryPages_.find(page);
    if (slot == entryPages_.end() || slot->built)
        return;
    slot->built = true;
    page->removeEventFilter(this);
    for (const catalogue::EntryDecl *decl : slot->entries)
        addEntry(*decl, page);
    // Widgets made on a page already shown wait for a show of their own.
    if (page->isVisible())
        for (QWidget *widget : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            widget->show();
    // Tab reads the page as the eye does; an entry alone on its page ends with its "Paste".
    QWidget *paste = slot->entries.size() == 1 ? page->findChild<QWidget *>(slot->entries.front()->pasteName())
                                               : nullptr;
    followScreenOrder(slot->pages, page, paste);
    Q_EMIT pagesMade();
}

void Catalogue::addEntry(const catalogue::EntryDecl &decl, QWidget *page)
{
    auto entry = std::make_unique<EntryPage>(decl, page, boxStyle_);
    const EntryPage *e = entry.get();
    if (e->points())
        e->onOptionChanged(this, [e] {
            e->adjustRanges();  // first, so that the price reads the values as adjusted
            e->points()->setText(catalogue::pointsText(e->decl(), e->state()));
        });
    connect(e->paste(), &QPushButton::clicked, this, [this, e] {
        const catalogue::EntryState state = e->state();
        armylist::Row row = e->decl().row(state);
        // The cost is the points field exactly as it reads, typed text included.
        const QString points = e->points() ? e->points()->text() : QString();
        if (e->points())
            armylist::cell(row, armylist::kCostColumn) = points;
        Q_EMIT pasteRequested(row, catalogue::writeRecipe(e->decl(), state,
                                                          e->points() ? std::optional(points) : std::nullopt));
    });
    showOptionPrices(*e, this);
    entries_.push_back(std::move(entry));
}

EntryPage *Catalogue::revealEntry(const catalogue::EntryDecl &decl)
{
    QWidget *entryPage = page(decl.page);
    if (!entryPage)
        return nullptr;
    // From the entry's page up, each page control shows the page below it.
    for (QWidget *shown = entryPage; shown;) {
        QWidget *stack = shown->parentWidget();
        auto *pages = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        if (!pages)
            break;
        pages->setCurrentWidget(shown);
        shown = pages == pageControl_ ? nullptr : pages->parentWidget();
    }
    build(entryPage);
    for (const auto &entry : entries_)
        if (&entry->decl() == &decl)
            return entry.get();
    return nullptr;
}

bool Catalogue::showRecipe(const QString &recipe)
{
    const std::optional<catalogue::Recipe> read = catalogue::readRecipe(recipe);
    if (!read)
        return false;
    EntryPage *entry = revealEntry(*read->entry);
    return entry && entry->setState(read->state, read->typedPoints);
}

void Catalogue::pasteShownEntry()
{
    QWidget *shown = pageControl_->currentWidget();
    while (shown && !entryPages_.contains(shown)) {
        auto *inner = shown->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly);
        shown = inner ? inner->currentWidget() : nullptr;
    }
    if (!shown)
        return;
    build(shown);
    std::vector<EntryPage *> onPage;
    for (const auto &entry : entries_)
        if (shown->isAncestorOf(entry->paste()))
            onPage.push_back(entry.get());
    EntryPage *chosen = onPage.size() == 1 ? onPage.front() : nullptr;
    if (!chosen) {
        // Several characters share the page, each in a box of his own: the
        // one the focus is in.
        const QWidget *focus = QApplication::focusWidget();
        for (EntryPage *entry : onPage) {
            QWidget *box = entry->paste();
            while (box && box->parentWidget() != shown)
                box = box->parentWidget();
            if (box && focus && box->isAncestorOf(focus))
                chosen = entry;
        }
    }
    if (chosen)
        chosen->paste()->click();
}

} // namespace widgets
