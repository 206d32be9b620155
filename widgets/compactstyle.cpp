#include "widgets/compactstyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionTab>
#include <QTabBar>

CompactStyle::CompactStyle(bool hotTrack, QObject *parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), hotTrack_(hotTrack)
{
    setParent(parent);
}

int CompactStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                              const QWidget *widget) const
{
    switch (metric) {
    case PM_TabBarTabHSpace:
        return 10;
    case PM_TabBarTabVSpace:
        return 6;
    case PM_HeaderMargin:
        return 1;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void CompactStyle::drawControl(ControlElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    if (hotTrack_ && element == CE_TabBarTabLabel && (option->state & State_MouseOver)) {
        if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option)) {
            QStyleOptionTab hot(*tab);
            hot.palette.setColor(QPalette::WindowText, hot.palette.color(QPalette::Highlight));
            hot.palette.setColor(QPalette::ButtonText, hot.palette.color(QPalette::Highlight));
            QProxyStyle::drawControl(element, &hot, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void CompactStyle::apply(QWidget *widget, bool hotTrack)
{
    widget->setStyle(new CompactStyle(hotTrack, widget));
    widget->setAttribute(Qt::WA_Hover, true);
}
