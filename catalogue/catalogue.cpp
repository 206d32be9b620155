/*
 * Builds the catalogue's outer tabs, one blank page per fixed caption, and leaves the first
 * selected.
 */
#include "catalogue/catalogue.h"

#include "app/Unit1.h"

#include "app/compactstyle.h"

#include <QTabBar>
#include <QTabWidget>

Catalogue::Catalogue(TOrks *window, QWidget *parent)
    : QObject(window), window_(window)
{
    pageControl_ = new QTabWidget(parent);
    pageControl_->setObjectName(QStringLiteral("PageControl1"));
    // QTabWidget makes its tab bar in its own constructor, so findChild finds it before any page
    // is added.
    CompactStyle::apply(pageControl_->findChild<QTabBar *>());
    for (const char *caption : {"HQ", "Elite", "Troops", "Fast Attack", "Heavy Support",
                                "Special Characters", "Custom"}) {
        auto *page = new QWidget(pageControl_);
        pageControl_->addTab(page, QLatin1String(caption));
    }
    pageControl_->setCurrentIndex(0);
}
