#include "widgets/catalogueview.h"

#include "widgets/compactstyle.h"
#include "catalogue/entries.h"
#include "widgets/entrypage.h"
#include "catalogue/pagetree.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

QTabWidget *makePageControl(QWidget *parent, const QString &name, QRect geometry, bool hotTrack)
{
    auto *pages = new QTabWidget(parent);
    pages->setObjectName(name);
    if (!geometry.isNull())
        pages->setGeometry(geometry);
    CompactStyle::apply(pages->findChild<QTabBar *>(), hotTrack);
    return pages;
}

} // namespace

Catalogue::Catalogue(QWidget *parent)
    : QObject(parent)
{
    using catalogue::PageNode;

    pageControl_ = makePageControl(parent, QStringLiteral("PageControl1"), {}, true);
    // Box captions sit on the frame line, so that the controls' places inside
    // the boxes are below it.
    pageControl_->setStyleSheet(QStringLiteral(
        "QWidget { font-family: \"Liberation Sans\"; font-size: 11px; }"
        "QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0px 2px; }"));
    for (const PageNode &top : catalogue::pageTree()) {
        auto *topPage = new QWidget(pageControl_);
        topPage->setObjectName(QStringLiteral("Page:") + top.caption);
        pageControl_->addTab(topPage, top.caption);
        if (top.children.empty()) {
            pages_.insert(top.caption, topPage);  // its entries stand on the page itself
            continue;
        }
        // The second-level headers of "Custom" do not light up under the pointer.
        const bool hotTrack = top.caption != QLatin1String("Custom");
        QTabWidget *second = makePageControl(topPage, QStringLiteral("Pages:") + top.caption,
                                         QRect(0, 0, 473, 204), hotTrack);
        for (const PageNode &group : top.children) {
            const QString groupPath = top.caption + u'/' + group.caption;
            auto *groupPage = new QWidget(second);
            groupPage->setObjectName(QStringLiteral("Page:") + groupPath);
            second->addTab(groupPage, group.caption);
            QTabWidget *third = makePageControl(groupPage, QStringLiteral("Pages:") + groupPath,
                                            QRect(0, 0, 465, 175), true);
            for (const PageNode &entry : group.children) {
                auto *entryPage = new QWidget(third);
                entryPage->setObjectName(QStringLiteral("Page:") + groupPath + u'/' + entry.caption);
                third->addTab(entryPage, entry.caption);
                pages_.insert(QStringList{top.caption, group.caption, entry.caption}.join(u'/'),
                              entryPage);
            }
            third->setCurrentIndex(0);
        }
        second->setCurrentIndex(0);
    }
    pageControl_->setCurrentIndex(0);

    for (const catalogue::EntryDecl &decl : catalogue::allEntries())
        addEntry(decl);
}

Catalogue::~Catalogue() = default;

QWidget *Catalogue::page(const QStringList &path) const
{
    return pages_.value(path.join(u'/'));
}

void Catalogue::addEntry(const catalogue::EntryDecl &decl)
{
    QWidget *host = page(decl.page);
    Q_ASSERT_X(host, "Catalogue", qPrintable(decl.prefix));
    if (!host)
        return;
    auto entry = std::make_unique<catalogue::EntryPage>(decl, host);
    const catalogue::EntryPage *e = entry.get();
    if (e->points())
        e->onOptionChanged(this, [e] {
            e->adjustRanges();  // first, so that the price reads the values as adjusted
            e->points()->setText(catalogue::pointsText(e->decl(), e->state()));
        });
    connect(e->paste(), &QPushButton::clicked, this, [this, e] {
        army::Row row = e->decl().row(e->state());
        // The cost is the points field exactly as it reads, typed text included.
        if (e->points())
            army::cell(row, army::kCostColumn) = e->points()->text();
        Q_EMIT pasteRequested(row);
    });
    entries_.push_back(std::move(entry));
}
