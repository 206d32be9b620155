#include "print/reportrenderer.h"

#include "armylist/celltext.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace print {

// The page's parts are the sheet's; this file only draws them.
using namespace sheet;

namespace {

constexpr qreal kMmPerInch = 25.4;
constexpr qreal kPointsPerInch = 72;

// The same measure, for the parts of a line that armylist::reachingLength tries.
std::function<qreal(QStringView)> measuringView(const std::function<qreal(const QString &)> &measure)
{
    return [&measure](QStringView prefix) { return measure(prefix.toString()); };
}

// A centred word longer than this is not measured whole (see visiblePart).
constexpr qsizetype kWholeCentredWord = 64;

// Device units per millimetre, both ways.
struct Scale {
    qreal x;
    qreal y;

    QPointF point(QPointF mm) const { return {mm.x() * x, mm.y() * y}; }
    QRectF rect(const QRectF &mm) const { return {point(mm.topLeft()), point(mm.bottomRight())}; }
};

Scale deviceScale(const QPaintDevice *device)
{
    return {device->logicalDpiX() / kMmPerInch, device->logicalDpiY() / kMmPerInch};
}

void drawShape(QPainter &painter, const Shape &shape, const Scale &scale)
{
    const QRectF r = scale.rect(shape.rect);
    switch (shape.kind) {
    case ShapeKind::Rectangle:
        painter.drawRect(r);
        break;
    case ShapeKind::HorizontalLine:
        painter.drawLine(r.topLeft(), r.topRight());
        break;
    case ShapeKind::VerticalLine:
        painter.drawLine(r.topLeft(), r.bottomLeft());
        break;
    }
}

void drawLabel(QPainter &painter, const Label &label, const Font &defaultFont, const Scale &scale)
{
    const QFont font = qtFont(label.font.value_or(defaultFont));
    painter.setFont(font);
    const QFontMetricsF metrics(painter.font(), painter.device());

    QRectF box = scale.rect(label.rect);
    QString text;
    if (label.fitsText) {
        text = label.caption;
        box.setWidth(metrics.horizontalAdvance(text));
    } else if (label.keepsToPlace) {
        text = label.caption;
        const qreal width = metrics.horizontalAdvance(text);
        if (width > box.width()) {
            // Glyph advances scale with the point size, give or take the
            // device's rounding: a hair more is taken off for it.
            QFont smaller = font;
            smaller.setPointSizeF(font.pointSizeF() * box.width() / width * 0.98);
            painter.setFont(smaller);
        }
    } else {
        const auto measure = [&metrics](const QString &s) { return metrics.horizontalAdvance(s); };
        // Only what can be seen is laid out: the first line, and of a word too
        // wide for the label only what reaches into it. Two line heights past
        // the edge no glyph's ink can reach back in.
        text = visiblePart(firstLine(label.caption, box.width(), measure), box.width(),
                           label.alignment == Align::Center, 2 * metrics.height(), measure);
    }

    if (!label.transparent)
        painter.fillRect(box, Qt::white);
    if (text.isEmpty())
        return;

    const int align = (label.alignment == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    if (label.fitsText || label.keepsToPlace) {
        // Shown whole: rounding of the measured width must not clip its last pixel.
        painter.drawText(box, align | Qt::TextSingleLine | Qt::TextDontClip, text);
    } else {
        // A single word wider than the label is cut at the label's edges.
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
        painter.drawText(box, align | Qt::TextSingleLine | Qt::TextDontClip, text);
        painter.restore();
    }
}

void drawFrame(QPainter &painter, const Report &report, const Scale &scale)
{
    // Drawn on the inner side of the margins' edges, so the width grows inwards.
    const qreal t = report.frameWidthPt * kMmPerInch / kPointsPerInch;
    const QRectF in = report.innerRectMm();
    const QRectF edges[] = {
        {in.left(), in.top(), in.width(), t},
        {in.left(), in.bottom() - t, in.width(), t},
        {in.left(), in.top(), t, in.height()},
        {in.right() - t, in.top(), t, in.height()},
    };
    for (const QRectF &edge : edges)
        painter.fillRect(scale.rect(edge), Qt::black);
}

} // namespace

QString firstLine(const QString &text, qreal width, const std::function<qreal(const QString &)> &measure)
{
    // Only the first paragraph can be on the first line. (Two fast searches:
    // a long text is not read character by character.)
    qsizetype end = text.size();
    for (const QChar lineEnd : {u'\n', u'\r'}) {
        const qsizetype at = QStringView(text).first(end).indexOf(lineEnd);
        if (at >= 0)
            end = at;
    }
    const QString line = text.left(end);

    // A text grows wider with every character, so nothing past the first
    // prefix that is wider than the label can be on the line. That prefix is
    // found by doubling, so a long text costs about twice what fits, not its
    // whole length.
    const qsizetype bound = armylist::reachingLength(line, width, measuringView(measure));
    if (bound == line.size() && measure(line) <= width)
        return line;

    // Break points are the starts of runs of spaces; the spaces at a break are
    // dropped. The ones that fit come first: the last of those is the line.
    std::vector<qsizetype> breaks;
    for (qsizetype i = 1; i < bound; ++i)
        if (line[i] == u' ' && line[i - 1] != u' ')
            breaks.push_back(i);
    const auto firstTooWide = std::partition_point(breaks.begin(), breaks.end(), [&](qsizetype i) {
        return measure(line.left(i)) <= width;
    });
    if (firstTooWide != breaks.begin()) {
        const QString best = line.left(*std::prev(firstTooWide));
        if (!best.trimmed().isEmpty())
            return best;
    }

    qsizetype wordStart = 0;
    while (wordStart < line.size() && line[wordStart] == u' ')
        ++wordStart;
    const qsizetype wordEnd = line.indexOf(u' ', wordStart);
    return wordEnd < 0 ? line : line.left(wordEnd);
}

QString visiblePart(const QString &line, qreal width, bool centred, qreal slack,
                    const std::function<qreal(const QString &)> &measure)
{
    if (centred) {
        // Centred, the middle shows, where the word's own width puts it: a
        // word is laid out whole up to a length far beyond what a centred
        // label shows; of a longer one only its middle, centred in its place,
        // so that the word is never laid out whole.
        if (line.size() <= kWholeCentredWord)
            return line;
        for (qsizetype probe = kWholeCentredWord;; probe *= 2) {
            if (probe >= line.size()) {
                if (measure(line) <= width)
                    return line;  // it fits: shown whole
                break;
            }
            if (measure(line.left(probe)) > width)
                break;
        }
        qsizetype from = (line.size() - kWholeCentredWord) / 2;
        if (from > 0 && line[from].isLowSurrogate())
            --from;
        return line.mid(from, kWholeCentredWord);
    }
    // From the left, the label's edge cuts the line: what starts more than
    // `slack` past the edge cannot reach into the label.
    return line.left(armylist::reachingLength(line, width + slack, measuringView(measure)));
}

QFont qtFont(const Font &font)
{
    QFont f;
    f.setFamilies(font.families);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(font.pointSize);
    f.setBold(font.bold);
    f.setUnderline(font.underline);
    return f;
}

void drawReport(QPainter &painter, const Report &report)
{
    const Scale scale = deviceScale(painter.device());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // Everything below stands in the area inside the margins.
    painter.translate(report.marginMm * scale.x, report.marginMm * scale.y);

    painter.fillRect(scale.rect(report.band.rect), report.band.colour);

    // The thinnest pen: one device dot, whatever the resolution.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    for (const Shape &shape : report.shapes)
        drawShape(painter, shape, scale);

    for (const Label &label : report.labels)
        drawLabel(painter, label, report.defaultFont, scale);

    painter.translate(-report.marginMm * scale.x, -report.marginMm * scale.y);
    drawFrame(painter, report, scale);
    painter.restore();
}

void setUpPrinter(QPrinter *printer, const Report &report)
{
    const qreal m = report.marginMm;
    printer->setPageLayout(QPageLayout(QPageSize(report.paperMm, QPageSize::Millimeter), QPageLayout::Portrait,
                                       QMarginsF(m, m, m, m), QPageLayout::Millimeter));
    printer->setDocName(report.title);
    printer->setCopyCount(1);
    printer->setDuplex(QPrinter::DuplexNone);
    printer->setPaperSource(QPrinter::Auto);
    printer->setPrintRange(QPrinter::AllPages);
}

void printReport(QPrinter *printer, const Report &report)
{
    QPainter painter;
    if (!painter.begin(printer))
        return;  // the printer says why, as the platform does
    // The painter's origin is the corner of the printer's printable area (the
    // paper's corner only in full-page mode); move it to the paper's corner so
    // the sheet stands where it is laid out, whatever the printer's margins.
    const QRectF printable = printer->pageRect(QPrinter::DevicePixel);
    painter.translate(-printable.topLeft());
    drawReport(painter, report);
    painter.end();
}

QByteArray pdfDocument(const Report &report)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // The resolution of a high-resolution printer writing a PDF, so that
        // the page is the one the preview's print command writes.
        writer.setResolution(1200);
        const qreal m = report.marginMm;
        writer.setPageLayout(QPageLayout(QPageSize(report.paperMm, QPageSize::Millimeter), QPageLayout::Portrait,
                                         QMarginsF(m, m, m, m), QPageLayout::Millimeter));
        writer.setTitle(report.title);
        writer.setCreator(QCoreApplication::applicationName());
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        painter.translate(-writer.pageLayout().paintRectPixels(writer.resolution()).topLeft());
        drawReport(painter, report);
        if (!painter.end())
            return {};
    }
    return buffer.data();
}

QImage renderImage(const Report &report, int dotsPerInch)
{
    const qreal dotsPerMm = dotsPerInch / kMmPerInch;
    QImage image(qRound(report.paperMm.width() * dotsPerMm), qRound(report.paperMm.height() * dotsPerMm),
                 QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dotsPerMm * 1000);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawReport(painter, report);
    return image;
}

} // namespace print
