/*
 * Lays out the army sheet as data: a background band, a list of shapes and a list of labels,
 * placed in millimetres from the inner corner of the margins. armySheet builds it from the small
 * helpers above it, and the list order is the drawing order. Cells start without a caption; code
 * that fills the sheet finds them through the name lookups, so names and positions must stay in
 * step.
 */
#include "sheet/reportlayout.h"

#include <algorithm>
#include <array>

namespace sheet {

namespace {

// The table's geometry, shared by the shapes, the column titles and the cells.
constexpr qreal kTableLeft = 2.12;
constexpr qreal kTableRight = 177.80;
constexpr qreal kTableTop = 7.41;
constexpr qreal kTableBottom = 182.30;
// Also the step from one profile column to the next, so the small cells are as wide as the rows
// are apart.
constexpr qreal kRowPitch = 4.233;
constexpr qreal kFirstRowY = 12.70;
constexpr qreal kCellHeight = 2.91;
constexpr qreal kProfileLeft = 29.63;   // column B, then one pitch further per letter
constexpr qreal kProfileWidth = 4.23;

constexpr qreal kHeaderY = 2.12;
constexpr qreal kHeaderHeight = 3.97;
constexpr qreal kTitleY = 8.47;

// Works for a const and a non-const list alike.
template <typename Items>
auto findByName(Items &items, const QString &name) -> decltype(&*items.begin())
{
    const auto it = std::find_if(items.begin(), items.end(),
                                 [&name](const auto &item) { return item.name == name; });
    return it == items.end() ? nullptr : &*it;
}

Shape rectangle(const char *name, qreal left, qreal top, qreal right, qreal bottom)
{
    Shape s;
    s.name = QLatin1String(name);
    s.kind = ShapeKind::Rectangle;
    s.rect = QRectF(QPointF(left, top), QPointF(right, bottom));
    return s;
}

Shape horizontalLine(const char *name, qreal y, qreal left, qreal right)
{
    Shape s;
    s.name = QLatin1String(name);
    s.kind = ShapeKind::HorizontalLine;
    // Zero height: the renderer draws from the top left to the top right corner, which makes the
    // rectangle a line.
    s.rect = QRectF(left, y, right - left, 0);
    return s;
}

Shape verticalLine(const QString &name, qreal x, qreal top, qreal bottom)
{
    Shape s;
    s.name = name;
    s.kind = ShapeKind::VerticalLine;
    s.rect = QRectF(x, top, 0, bottom - top);
    return s;
}

Label label(const QString &name, qreal x, qreal y, qreal width, qreal height, const QString &caption = {})
{
    Label l;
    l.name = name;
    l.rect = QRectF(x, y, width, height);
    l.caption = caption;
    return l;
}

// A label as wide as its text: the width is found when it is drawn.
Label fittingLabel(const QString &name, qreal x, qreal y, qreal height, const QString &caption = {})
{
    // The zero width is a placeholder that the renderer replaces with the measured width of the
    // caption.
    Label l = label(name, x, y, 0, height, caption);
    l.fitsText = true;
    return l;
}

Font headerFont(bool bold, bool underline)
{
    Font f;
    f.pointSize = 8;
    f.bold = bold;
    f.underline = underline;
    return f;
}

} // namespace

const Element *Report::element(const QString &name) const
{
    // The band is tried first, then shapes, then labels, so a name used twice yields the earlier
    // kind. Null means that none of them has it.
    if (band.name == name)
        return &band;
    if (const Shape *s = shape(name))
        return s;
    return label(name);
}

Label *Report::label(const QString &name)
{
    return findByName(labels, name);
}

const Label *Report::label(const QString &name) const
{
    return findByName(labels, name);
}

const Shape *Report::shape(const QString &name) const
{
    return findByName(shapes, name);
}

QRectF Report::innerRectMm() const
{
    // Measured from the paper's corner, unlike the shapes and labels. For 210 by 297 mm paper with
    // 15 mm margins it is 180 by 267 mm, starting at (15, 15).
    return QRectF(marginMm, marginMm, paperMm.width() - 2 * marginMm, paperMm.height() - 2 * marginMm);
}

QString cellLabelName(int column, int row)
{
    // Column 1, row 1 gives "RA01" and column 12, row 40 gives "RL40". Both numbers count from 1,
    // and the row is padded to two digits.
    return QStringLiteral("R%1%2")
        .arg(QChar(u'A' + (column - 1)))
        .arg(row, 2, 10, QLatin1Char('0'));
}

QString footerText(const QString &version)
{
    QStringList pieces{
        QStringLiteral("Warhammer 40,000 is a trademark of Games Workshop Ltd, used without "
                       "permission. All rights reserved."),
        QStringLiteral("This army was generated with Gorvane"),
    };
    // An empty version is left out altogether, so that the join leaves no blank at the end.
    if (!version.isEmpty())
        pieces << version;
    return pieces.join(QLatin1Char(' '));
}

Report armySheet(const QString &version)
{
    Report r;
    r.title = QStringLiteral("Orks");
    r.paperMm = QSizeF(210, 297);
    r.marginMm = 15;
    r.frameWidthPt = 1;

    r.band.name = QStringLiteral("TitleBand1");
    r.band.rect = QRectF(0, 0, 180.18, 267.76);

    // The outline first, then the rules, which the labels are drawn over.
    r.shapes.push_back(rectangle("QRShape16", kTableLeft, kTableTop, kTableRight, kTableBottom));
    r.shapes.push_back(horizontalLine("QRShape2", 11.77, kTableLeft, kTableRight));
    constexpr std::array<qreal, 10> columnRules{29.77, 34.00, 38.23, 42.47, 46.70,
                                                50.93, 55.17, 59.40, 63.63, 67.87};
    // The names run on from the two shapes above: i = 0 is QRShape3 at 29.77 mm, i = 9 is
    // QRShape12 at 67.87 mm.
    for (std::size_t i = 0; i < columnRules.size(); ++i)
        r.shapes.push_back(verticalLine(QStringLiteral("QRShape%1").arg(i + 3), columnRules[i],
                                        kTableTop, kTableBottom));
    r.shapes.push_back(verticalLine(QStringLiteral("QRShape13"), 169.47, kTableTop, kTableBottom));
    r.shapes.push_back(rectangle("QRShape1", kTableLeft, 184.15, kTableRight, 259.56));

    // Header line.
    struct HeaderField {
        const char *captionName;
        const char *caption;
        qreal captionX;
        const char *valueName;
        qreal valueX;
        qreal valueWidth;  // 0: fits its text
        bool valueBold;
    };
    const std::array<HeaderField, 4> header{{
        {"QRLabel1", "Name:", 2.12, "RArmyname", 10.58, 51.06, true},
        {"QRLabel14", "Author:", 63.50, "RAuthor", 73.55, 38.89, true},
        {"QRLabel15", "Points:", 114.30, "RTotal", 123.30, 0, true},
        // The date runs to the table's right edge, however long the locale writes it.
        {"QRLabel16", "Date:", 155.84, "RDate", 162.98, kTableRight - 162.98, false},
    }};
    // A width of 0 picks a value label that grows with its text, as for the points total; the
    // others get a fixed box.
    for (const HeaderField &h : header) {
        Label caption = fittingLabel(QLatin1String(h.captionName), h.captionX, kHeaderY, kHeaderHeight,
                                     QLatin1String(h.caption));
        caption.font = headerFont(false, true);
        r.labels.push_back(caption);

        Label value = h.valueWidth > 0
                          ? label(QLatin1String(h.valueName), h.valueX, kHeaderY, h.valueWidth, kHeaderHeight)
                          : fittingLabel(QLatin1String(h.valueName), h.valueX, kHeaderY, kHeaderHeight);
        value.font = headerFont(h.valueBold, false);
        // The date has 14.82 mm (177.80 - 162.98); a longer one is drawn in a smaller font instead
        // of being cut off.
        value.keepsToPlace = value.name == QLatin1String("RDate");
        r.labels.push_back(value);
    }

    // Column titles.
    Label unitTitle = fittingLabel(QStringLiteral("QRLabel2"), 4.23, kTitleY, kCellHeight,
                                   QStringLiteral("Unit/Character"));
    unitTitle.transparent = true;
    r.labels.push_back(unitTitle);
    const std::array<const char *, 9> profileTitles{"WS", "BS", "S", "T", "W", "I", "A", "Ld", "Sv"};
    for (std::size_t i = 0; i < profileTitles.size(); ++i) {
        // The same x formula as the profile cells below, with i standing for column - 2, so a
        // title stays centred over its column. "WS" is QRLabel3 and "Sv" is QRLabel11.
        Label l = label(QStringLiteral("QRLabel%1").arg(i + 3), kProfileLeft + kRowPitch * i, kTitleY,
                        kProfileWidth, kCellHeight, QLatin1String(profileTitles[i]));
        l.alignment = Align::Center;
        l.transparent = true;
        r.labels.push_back(l);
    }
    r.labels.push_back(fittingLabel(QStringLiteral("QRLabel12"), 69.85, kTitleY, kCellHeight,
                                    QStringLiteral("Equipment")));
    Label pointsTitle = label(QStringLiteral("QRLabel13"), 170.39, kTitleY, 5.82, kCellHeight,
                              QStringLiteral("Points"));
    pointsTitle.alignment = Align::Center;
    r.labels.push_back(pointsTitle);

    // The 480 cells, row by row.
    for (int row = 1; row <= kSheetRows; ++row) {
        // Row 1 starts at 12.70 mm, below the rule at 11.77. Row 40 starts at 177.787 and ends
        // near 180.70, inside the outline's bottom edge at 182.30; a larger pitch or more rows
        // must still fit there.
        const qreal y = kFirstRowY + kRowPitch * (row - 1);
        for (int column = 1; column <= kSheetColumns; ++column) {
            Label cell;
            if (column == 1) {
                cell = label(cellLabelName(column, row), 4.23, y, 25.66, kCellHeight);
                // This box ends at 29.89 mm, past the column rule at 29.77. Labels are drawn after
                // the rules, so a white background would wipe out that piece of the rule.
                cell.transparent = true;
            } else if (column <= 10) {
                cell = label(cellLabelName(column, row), kProfileLeft + kRowPitch * (column - 2), y,
                             kProfileWidth, kCellHeight);
                cell.alignment = Align::Center;
                // Transparent for the same reason: column 2 starts at 29.63 mm and so lies across
                // the rule at 29.77, and the later profile columns cross theirs likewise.
                cell.transparent = true;
            } else if (column == 11) {
                // From 69.85 to 168.54 mm, between the rules at 67.87 and 169.47, so its
                // background touches neither.
                cell = label(cellLabelName(column, row), 69.85, y, 98.69, kCellHeight);
            } else {
                cell = label(cellLabelName(column, row), 170.39, y, 5.82, kCellHeight);
                cell.alignment = Align::Center;
            }
            r.labels.push_back(cell);
        }
    }

    // Notes box caption and footer.
    r.labels.push_back(fittingLabel(QStringLiteral("QRLabel17"), 3.17, 185.21, kCellHeight,
                                    QStringLiteral("Notes")));
    r.labels.push_back(fittingLabel(QStringLiteral("QRLabel18"), 2.12, 262.47, kCellHeight,
                                    footerText(version)));
    return r;
}

} // namespace sheet
