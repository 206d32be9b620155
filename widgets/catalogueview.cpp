#include "widgets/catalogueview.h"

#include "catalogue/entries.h"
#include "catalogue/pagetree.h"
#include "widgets/compactstyle.h"
#include "widgets/entrypage.h"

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
    // A small font, so that the captions fit the fixed layout; box captions
    // sit on the frame line, so that the controls' places inside the boxes
    // are below it.
    QFont font = pageControl_->font();
    font.setFamilies({QStringLiteral("Liberation Sans")});
    font.setPixelSize(11);
    pageControl_->setFont(font);
    boxStyle_ = new CompactStyle(false, pageControl_);

    addPages();

    for (const catalogue::EntryDecl &decl : catalogue::allEntries()) {
        QWidget *host = page(decl.page);
        Q_ASSERT_X(host, "Catalogue", qPrintable(decl.prefix));
        if (host)
            entryPages_[host].entries.push_back(&decl);
    }

    // An entry page is made when it is first shown: when a page control shows
    // it or a page above it, or, should it be shown any other way, before its
    // first paint.
    const QList<QTabWidget *> pageControls = pageControl_->findChildren<QTabWidget *>() << pageControl_;
    for (QTabWidget *pages : pageControls)
        connect(pages, &QTabWidget::currentChanged, this, [this, pages] { buildShown(pages); });
    buildShown(pageControl_);
}

Catalogue::~Catalogue() = default;

// The page tree: a page control on every page that has pages below it, each
// on its first page.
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
        // The second-level headers of "Custom" do not light up under the pointer.
        const bool hotTrack = top.caption != QLatin1String("Custom");
        QTabWidget *second = addPageControl(topPage, QStringLiteral("Pages:") + top.caption,
                                            QRect(0, 0, 473, 204), hotTrack);
        for (const PageNode &group : top.children) {
            const QString groupPath = top.caption + u'/' + group.caption;
            auto *groupPage = new QWidget(second);
            groupPage->setObjectName(QStringLiteral("Page:") + groupPath);
            second->addTab(groupPage, catalogue::translated(group.caption));
            QTabWidget *third = addPageControl(groupPage, QStringLiteral("Pages:") + groupPath,
                                               QRect(0, 0, 465, 175), true);
            for (const PageNode &entry : group.children)
                addEntryPage(third, entry.caption, groupPath + u'/' + entry.caption);
            third->setCurrentIndex(0);
        }
        second->setCurrentIndex(0);
    }
    pageControl_->setCurrentIndex(0);
}

QWidget *Catalogue::page(const QStringList &path) const
{
    return pages_.value(path.join(u'/'));
}

void Catalogue::buildAllPages()
{
    for (auto it = entryPages_.cbegin(); it != entryPages_.cend(); ++it)
        build(it.key());
}

bool Catalogue::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show)
        build(static_cast<QWidget *>(watched));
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
    entryPages_[entryPage].pages = pages;
    entryPage->installEventFilter(this);
}

// Down the page controls on the page `pages` shows, each on its current page,
// to the entry page shown there.
void Catalogue::buildShown(QTabWidget *pages)
{
    QWidget *shown = pages->currentWidget();
    while (shown && !entryPages_.contains(shown)) {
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
    followInFocusChain(slot->pages, page);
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
        armylist::Row row = e->decl().row(e->state());
        // The cost is the points field exactly as it reads, typed text included.
        if (e->points())
            armylist::cell(row, armylist::kCostColumn) = e->points()->text();
        Q_EMIT pasteRequested(row);
    });
    entries_.push_back(std::move(entry));
}

} // namespace widgets
