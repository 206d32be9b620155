#include "widgets/compactstyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QTabBar>

namespace widgets {

namespace {

// A group box's frame line runs through the middle of its caption's line,
// broken where the caption stands: a gap from kCaptionLeft, as wide as the
// text with a little room, the text centred in it.
constexpr int kFrameTop = 6;
constexpr int kCaptionLeft = 6;
constexpr int kCaptionPadding = 2;  // of the gap, either side of the caption's room
constexpr int kCaptionRoom = 3;     // beyond the text's width

// The name of the plain style under the application's: under every proxy (the
// application's own, and a desktop's such as a theme tool's, which is a proxy
// itself). A proxy made afresh by its name would stand between this style
// and the plain one, and the plain style would ask that proxy, not this one,
// for a tab's margins: it would draw a caption in less room than the tab
// was measured with, and cut it.
QString plainStyleName()
{
    const QStyle *style = QApplication::style();
    while (const auto *proxy = qobject_cast<const QProxyStyle *>(style))
        style = proxy->baseStyle();
    return style->name();
}

QStyle *plainStyle()
{
    QStyle *style = QStyleFactory::create(plainStyleName());
    if (!style || qobject_cast<QProxyStyle *>(style)) {
        delete style;
        style = QStyleFactory::create(QStringLiteral("Fusion"));
    }
    return style;
}

} // namespace

CompactStyle::CompactStyle(bool hotTrack, QObject *parent)
    : QProxyStyle(plainStyle()), hotTrack_(hotTrack)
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

QRect CompactStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                   SubControl sub, const QWidget *widget) const
{
    const auto *box = control == CC_GroupBox ? qstyleoption_cast<const QStyleOptionGroupBox *>(option)
                                             : nullptr;
    if (!box)
        return QProxyStyle::subControlRect(control, option, sub, widget);
    const QRect frame = option->rect.adjusted(0, kFrameTop, 0, 0);
    switch (sub) {
    case SC_GroupBoxFrame:
        return frame;
    case SC_GroupBoxContents:
        return frame.adjusted(1, 1, -1, -1);
    case SC_GroupBoxLabel:
        if (box->text.isEmpty())
            return {};
        return QRect(option->rect.left() + kCaptionLeft + kCaptionPadding, option->rect.top(),
                     option->fontMetrics.size(Qt::TextShowMnemonic, box->text).width() + kCaptionRoom,
                     option->fontMetrics.height());
    default:
        return {};  // no check box
    }
}

void CompactStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                      QPainter *painter, const QWidget *widget) const
{
    const auto *box = control == CC_GroupBox ? qstyleoption_cast<const QStyleOptionGroupBox *>(option)
                                             : nullptr;
    if (!box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
    painter->save();
    QRegion line(option->rect);
    if (!label.isEmpty())
        line -= label.adjusted(-kCaptionPadding, 0, kCaptionPadding, 0);
    painter->setClipRegion(line);
    painter->setPen(option->palette.color(QPalette::Mid));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(subControlRect(control, option, SC_GroupBoxFrame, widget).adjusted(0, 0, -1, -1));
    painter->restore();
    if (!label.isEmpty())
        drawItemText(painter, label, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, option->palette,
                     option->state & State_Enabled, box->text, QPalette::WindowText);
}

void CompactStyle::apply(QWidget *widget, bool hotTrack)
{
    widget->setStyle(new CompactStyle(hotTrack, widget));
    widget->setAttribute(Qt::WA_Hover, true);
}

} // namespace widgets
