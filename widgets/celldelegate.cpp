#include "widgets/celldelegate.h"

#include "armylist/celltext.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStyle>

#include <algorithm>
#include <iterator>

namespace widgets {

namespace {

// What ends a line of a cell's text.
constexpr char16_t kLineBreaks[] = {u'\n', u'\r', QChar::LineSeparator, QChar::ParagraphSeparator};

} // namespace

QString CellDelegate::visibleText(const QString &text, const QFontMetricsF &metrics, qreal width)
{
    // Past two line heights beyond the edge, no glyph reaches back into the
    // cell and none changes what the elision keeps before the edge.
    const qreal reach = width + 2 * metrics.height();
    // Where each kind of line break occurs next; each is searched for with the
    // fast search once per occurrence, so a long text is not read char by char.
    qsizetype next[std::size(kLineBreaks)];
    for (std::size_t k = 0; k < std::size(kLineBreaks); ++k)
        next[k] = -1;
    const auto lineEnd = [&](qsizetype from) {
        qsizetype end = text.size();
        for (std::size_t k = 0; k < std::size(kLineBreaks); ++k) {
            if (next[k] != text.size() && next[k] < from) {
                next[k] = text.indexOf(QChar(kLineBreaks[k]), from);
                if (next[k] < 0)
                    next[k] = text.size();
            }
            end = std::min(end, next[k]);
        }
        return end;
    };

    QString visible;
    qsizetype start = 0;
    while (start <= text.size()) {
        const qsizetype end = lineEnd(start);
        const QStringView line = QStringView(text).sliced(start, end - start);
        const qsizetype keep = armylist::reachingLength(
            line, reach, [&metrics](QStringView prefix) { return metrics.horizontalAdvance(prefix.toString()); });
        if (keep == line.size() && start == 0 && end == text.size())
            return text;  // nothing to cut: the text as it is
        visible += line.first(keep);
        if (end < text.size())
            visible += text[end];
        start = end + 1;
    }
    return visible;
}

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // Cut only where the cut part is sure to lie beyond the right edge: text
    // that starts at the left and is elided on the right.
    const Qt::Alignment alignment = QStyle::visualAlignment(opt.direction, opt.displayAlignment);
    const bool fromLeft = !(alignment & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify));
    // (A text no longer than the first measured length is left alone unmeasured.)
    if (opt.text.size() > armylist::kFirstMeasuredLength && opt.textElideMode == Qt::ElideRight &&
        opt.direction == Qt::LeftToRight && fromLeft)
        opt.text = visibleText(opt.text, QFontMetricsF(opt.font), opt.rect.width());
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}

} // namespace widgets
