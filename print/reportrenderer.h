#pragma once
// One renderer for the report, whatever the device: the printer (and so the
// preview and PDF files) and images all go through drawReport().

#include "sheet/reportlayout.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <functional>

class QPainter;
class QPrinter;

namespace print {

// The first line of `text` when it is broken at spaces to lines of at most
// `width` (in the units of `measure`): the longest run of whole words that fits.
// When not even the first word fits, that word alone (the label clips it).
// Of a long text only about twice what fits is measured.
QString firstLine(const QString &text, qreal width, const std::function<qreal(const QString &)> &measure);

// What of a first line can be seen in a label `width` wide, so that no more is
// laid out: a line that fits whole; from the left, a prefix reaching `slack`
// past the label's edge; centred, the line whole, but of a word of more than
// 64 characters (many times what the narrow centred labels show) only its
// middle 64.
QString visiblePart(const QString &line, qreal width, bool centred, qreal slack,
                    const std::function<qreal(const QString &)> &measure);

QFont qtFont(const sheet::Font &font);

// Draws the page with the paper's top-left corner at the painter's origin, in
// the device's own units (its logical resolution gives the millimetre).
void drawReport(QPainter &painter, const sheet::Report &report);

// Paper, margins, title and the other print settings of the report.
void setUpPrinter(QPrinter *printer, const sheet::Report &report);
// Paints the report as the printer's one page; the painter is made here.
void printReport(QPrinter *printer, const sheet::Report &report);

// The report as the bytes of a one-page PDF, made in memory, as the printer
// writes it when told to print to a file; empty when it cannot be made.
QByteArray pdfDocument(const sheet::Report &report);

// The whole page on a white image of the given resolution.
QImage renderImage(const sheet::Report &report, int dotsPerInch);

} // namespace print
