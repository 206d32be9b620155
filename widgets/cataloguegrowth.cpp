#include "widgets/cataloguegrowth.h"

#include <QEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QTabWidget>

#include <algorithm>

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

// Whether another widget on the same page stands below `box`, within its
// width, at the laid-out size.
bool blockedBelow(QWidget *box, const QRect &place)
{
    for (QWidget *other : box->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other == box || other->isWindow())
            continue;
        const QRect there = laidOutPlace(other);
        if (there.top() >= place.bottom() && there.left() <= place.right() && there.right() >= place.left())
            return true;
    }
    return false;
}

// The other widgets on the same page that stand right of `box`, within its
// height, at the laid-out size.
QList<QWidget *> rightOf(QWidget *box, const QRect &place)
{
    QList<QWidget *> found;
    for (QWidget *other : box->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other == box || other->isWindow())
            continue;
        const QRect there = laidOutPlace(other);
        if (there.left() >= place.right() && there.top() <= place.bottom() && there.bottom() >= place.top())
            found << other;
    }
    return found;
}

bool holdsAList(QWidget *widget)
{
    return qobject_cast<QGroupBox *>(widget) &&
           widget->findChild<QListWidget *>(QString(), Qt::FindDirectChildrenOnly);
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
        // A list takes the added width and what stands right of it moves
        // right by as much, so a name shows whole; where lists stand side by
        // side the rightmost one widens, so that none pushes another away.
        const QList<QWidget *> beside = rightOf(box, boxPlace);
        const bool listBeside = std::any_of(beside.cbegin(), beside.cend(), holdsAList);
        const int right = listBeside ? 0 : wider;
        const int down = blockedBelow(box, boxPlace) ? 0 : taller;
        box->setGeometry(boxPlace.adjusted(0, 0, right, down));
        list->setGeometry(listPlace.adjusted(0, 0, right, down));
        for (QWidget *other : beside)
            other->move(laidOutPlace(other).topLeft() + QPoint(right, 0));
    }
}

bool CatalogueGrowth::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pageControl_ && event->type() == QEvent::Resize)
        apply();
    return QObject::eventFilter(watched, event);
}

} // namespace widgets
