#pragma once
// The army sheet as a small report: one A4 page, one title band, and named
// shapes and text labels placed in millimetres. This is plain data; the
// renderer (reportrenderer.h) draws it onto any QPainter device.
//
// Coordinates are millimetres from the top-left corner of the area inside the
// page margins, x to the right and y downwards.

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace sheet {

inline constexpr int kSheetRows = 40;     // one table line per army row
inline constexpr int kSheetColumns = 12;  // grid columns 1..12; the category code is not printed

struct Font {
    // Arial first; where it is missing, a sans-serif with the same metrics.
    QStringList families{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                         QStringLiteral("Arimo")};
    qreal pointSize = 6;
    bool bold = false;
    bool underline = false;
};

// What every element has: a name to be found by, and its place in millimetres.
struct Element {
    QString name;
    QRectF rect;
};

enum class Align { Left, Center };

struct Label : Element {
    // A label that fits its text grows to the right with it and shows it whole;
    // a fixed one shows only the first line of its text broken at spaces.
    bool fitsText = false;
    // A label that keeps to its place shows its text whole on one line, in a
    // smaller font when the text is wider than the label.
    bool keepsToPlace = false;
    Align alignment = Align::Left;
    bool transparent = false;      // otherwise its background is white
    std::optional<Font> font;      // none: the report's default font
    QString caption;
};

enum class ShapeKind { Rectangle, HorizontalLine, VerticalLine };

struct Shape : Element {
    // Lines run along the rectangle's top edge (horizontal) or left edge (vertical).
    ShapeKind kind = ShapeKind::Rectangle;
};

struct Band : Element {
    QColor colour = Qt::white;
};

struct Report {
    QString title;
    QSizeF paperMm;           // portrait
    qreal marginMm = 0;       // the same on all four sides
    qreal frameWidthPt = 0;   // the page frame along the inner edges of the margins
    Font defaultFont;
    Band band;
    std::vector<Shape> shapes;  // in drawing order, before the labels
    std::vector<Label> labels;  // in drawing order

    // By name, among the band, the shapes and the labels; null when there is none.
    const Element *element(const QString &name) const;
    Label *label(const QString &name);
    const Label *label(const QString &name) const;
    const Shape *shape(const QString &name) const;

    // The area inside the margins, in millimetres from the paper's corner.
    QRectF innerRectMm() const;
};

// "RA01" .. "RL40": the letter is the grid column (A = 1), the digits the row.
QString cellLabelName(int column, int row);

// The footer line: the trademark notice and the credit naming the program and
// its version ("… generated with Gorvane 1.0").
QString footerText(const QString &version);

// The army sheet with every label's fixed caption and empty value labels.
Report armySheet(const QString &version = QString());

} // namespace sheet
