#include "widgets/screenorder.h"

#include <QWidget>

#include <algorithm>

namespace widgets {

namespace {

// Widgets whose tops differ by less than this stand on one line.
constexpr int kSameLine = 8;

bool takesTab(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy();
}

// The child widgets of `parent` in reading order: sorted by their tops, then
// each run of widgets on one line by their lefts.
QList<QWidget *> readingOrder(QWidget *parent)
{
    QList<QWidget *> children = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    children.removeIf([](const QWidget *w) { return w->isWindow(); });
    std::stable_sort(children.begin(), children.end(),
                     [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    for (qsizetype start = 0; start < children.size();) {
        qsizetype end = start + 1;
        while (end < children.size() && children[end]->y() - children[start]->y() < kSameLine)
            ++end;
        std::stable_sort(children.begin() + start, children.begin() + end,
                         [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
        start = end;
    }
    return children;
}

void collect(QWidget *parent, QList<QWidget *> &out)
{
    for (QWidget *child : readingOrder(parent)) {
        if (takesTab(child))
            out << child;  // its inner parts move with it
        else
            collect(child, out);
    }
}

} // namespace

QList<QWidget *> screenOrder(QWidget *page, QWidget *last)
{
    QList<QWidget *> order;
    collect(page, order);
    if (last && order.removeOne(last))
        order << last;
    return order;
}

void followScreenOrder(QWidget *anchor, QWidget *page, QWidget *last)
{
    QWidget *previous = anchor;
    for (QWidget *widget : screenOrder(page, last)) {
        QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QWidget *firstControl(QWidget *page, QWidget *last)
{
    for (QWidget *widget : screenOrder(page, last))
        if (widget->isVisibleTo(page) && widget->isEnabled())
            return widget;
    return nullptr;
}

} // namespace widgets
