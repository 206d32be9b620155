#include "widgets/readablestyle.h"

#include <QApplication>
#include <QStyleOptionButton>

namespace widgets {

namespace {

QColor blend(const QColor &from, const QColor &to, qreal share)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                            from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share);
}

// The box's outline is drawn in a darker shade of the palette's window colour:
// a window colour half-way from the box's ground to its text gives an outline
// that stands out from both.
template <typename Option>
Option withVisibleOutline(const Option &option)
{
    Option copy(option);
    const QColor ground = copy.palette.color(QPalette::Base);
    const QColor text = copy.palette.color(QPalette::Text);
    copy.palette.setColor(QPalette::Window, blend(ground, text, 0.55));
    return copy;
}

} // namespace

bool ReadableStyle::isDark(const QPalette &palette)
{
    return palette.color(QPalette::Base).lightness() < palette.color(QPalette::Text).lightness();
}

void ReadableStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    const bool box = element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton;
    if (!box || !isDark(option->palette)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
        const QStyleOptionButton readable = withVisibleOutline(*button);
        QProxyStyle::drawPrimitive(element, &readable, painter, widget);
    } else {
        const QStyleOption readable = withVisibleOutline(*option);
        QProxyStyle::drawPrimitive(element, &readable, painter, widget);
    }
}

void ReadableStyle::install()
{
    QApplication::setStyle(new ReadableStyle);
}

} // namespace widgets
