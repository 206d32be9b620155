#include "widgets/cataloguegrowth.h"

#include <QEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QTabWidget>

namespace widgets {

namespace {

constexpr char kPlace[] = "gorvaneLaidOutPlace";

// The place a widget had at the laid-out size, noted the first time it is seen.
QRect laidOutPlace(QWidget *widget)
{
    const QVariant noted = widget->property(kPlace);
    if (noted.isValid())
        return noted.toRect();
    widget->setProperty(kPlace, widget->geometry());
    return widget->geometry();
}

// Whether another box on the same page stands right of `box` (or below it),
// within its height (or width), at the laid-out size.
bool blocked(QWidget *box, const QRect &place, bool toTheRight)
{
    for (QWidget *other : box->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other == box || other->isWindow())
            continue;
        const QRect there = laidOutPlace(other);
        if (toTheRight ? there.left() >= place.right() && there.top() <= place.bottom() && there.bottom() >= place.top()
                       : there.top() >= place.bottom() && there.left() <= place.right() && there.right() >= place.left())
            return true;
    }
    return false;
}

} // namespace

CatalogueGrowth::CatalogueGrowth(QTabWidget *pageControl, QSize laidOut)
    : QObject(pageControl), pageControl_(pageControl), laidOut_(laidOut)
{
    pageControl->installEventFilter(this);
}

void CatalogueGrowth::apply()
{
    const int wider = std::max(0, pageControl_->width() - laidOut_.width());
    const int taller = std::max(0, pageControl_->height() - laidOut_.height());
    // At the laid-out size what is made stands where it was made.
    if (wider == 0 && taller == 0 && !grown_)
        return;
    grown_ = wider > 0 || taller > 0;
    for (QTabWidget *pages : pageControl_->findChildren<QTabWidget *>()) {
        if (!pages->objectName().startsWith(QLatin1String("Pages:")))
            continue;  // an entry's own inner pages keep their size
        pages->setGeometry(laidOutPlace(pages).adjusted(0, 0, wider, taller));
    }
    for (QListWidget *list : pageControl_->findChildren<QListWidget *>()) {
        auto *box = qobject_cast<QGroupBox *>(list->parentWidget());
        if (!box || !box->parentWidget())
            continue;
        const QRect boxPlace = laidOutPlace(box);
        const QRect listPlace = laidOutPlace(list);
        const int right = blocked(box, boxPlace, true) ? 0 : wider;
        const int down = blocked(box, boxPlace, false) ? 0 : taller;
        box->setGeometry(boxPlace.adjusted(0, 0, right, down));
        list->setGeometry(listPlace.adjusted(0, 0, right, down));
    }
}

bool CatalogueGrowth::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pageControl_ && event->type() == QEvent::Resize)
        apply();
    return QObject::eventFilter(watched, event);
}

} // namespace widgets
