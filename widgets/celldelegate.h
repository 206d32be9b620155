#pragma once
// Draws the army grid's cells as the standard delegate does, but lays out
// only the part of a cell's text that can be seen: a cell shows the start of
// each line of its text, elided at the cell's right edge, so the rest of a
// long text (a file may hold any) never costs anything to paint.

#include <QStyledItemDelegate>

class QFontMetricsF;

namespace widgets {

class CellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // `text` with each of its lines cut after the first characters that reach
    // well past `width` pixels in `metrics`' font: what is drawn and elided
    // stays the same, and only a little more than fits is laid out.
    static QString visibleText(const QString &text, const QFontMetricsF &metrics, qreal width);
};

} // namespace widgets
