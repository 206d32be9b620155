#pragma once
// The application's style: the desktop's own, except that the boxes of check
// boxes, check lists and radio buttons keep a visible outline on a dark
// palette. The common style outlines them in a darker shade of the window
// colour, which on a dark desktop is the colour of the box itself.

#include <QProxyStyle>

namespace widgets {

class ReadableStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Over the style the application would have had: the one asked for with
    // -style or QT_STYLE_OVERRIDE, or else the desktop's (Qt picks it when
    // first needed, so that no style is made only to be replaced).
    ReadableStyle() = default;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

    // Makes it the application's style.
    static void install();

    // Light text on a dark ground.
    static bool isDark(const QPalette &palette);
};

} // namespace widgets
