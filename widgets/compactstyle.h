#pragma once
// The window's fixed pixel layout is tight: page headers and grid titles get
// narrow margins so that every caption fits, and a page header under the
// mouse pointer shows its caption in the highlight colour. A group box it
// draws has a plain frame with its caption on the frame line, so that the
// controls placed inside it stand below the caption.

#include <QProxyStyle>

namespace widgets {

class CompactStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit CompactStyle(bool hotTrack, QObject *parent = nullptr);

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

    // Gives `widget` (a tab bar or a header) this style, owned by `widget`.
    static void apply(QWidget *widget, bool hotTrack = true);

private:
    bool hotTrack_;
};

} // namespace widgets
