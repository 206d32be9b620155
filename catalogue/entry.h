#pragma once
// A catalogue entry is declared once: its prefix, its page, its category code,
// its controls, its points rule and its row builder. The window builds the
// entry's page from the declaration; the rules read an EntryState, a plain
// read-only view of the option values, which a test can build from a literal.

#include "armylist/armylist.h"

#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace catalogue {

enum class ControlKind {
    CheckList,   // items with tick boxes
    Counter,     // a read-only count with up-down arrows, in "Special equipment" or a box of its own
    ModelCount,  // the mob's size, in "Mobsize"
    RadioGroup,  // one choice of several
    DropDown,    // one choice of several, in a list limited to its items
    CheckBox,
    TrackBar,    // vertical slider, its minimum at the top
    PageSet,     // an inner page control: which of its pages is shown
};

struct ControlDecl {
    ControlKind kind;
    QString name;        // the control's objectName, such as "HQWBAmmoRunt"
    QString caption;     // label, box caption or check-box text
    QStringList items;   // check list, radio group, drop-down, page set; a track bar's end labels
    int minimum = 0;
    int maximum = 0;
    int start = 0;       // counter value, or the index chosen at start
    QString box;         // caption of the box it stands in, where not the shared layout's
    QRect geometry;      // of that box, where the layout gives it
    QString boxName = {}; // objectName of that box, where it has one of its own
    // Where a control stands and how it is drawn, beyond the shared layout:
    QString onPage = {};          // objectName of the inner page it stands on; empty: the entry's page
    QStringList pageNames = {};   // a page set: objectNames of its pages (their captions are the items)
    int columns = 1;              // a radio group: columns its choices fill, each from the top
};

ControlDecl checkList(const QString &name, const QStringList &items,
                      const QString &box = QStringLiteral("Equipment"));
ControlDecl counter(const QString &name, const QString &caption, int minimum, int maximum,
                    int start = 0, const QString &box = QStringLiteral("Special equipment"));
ControlDecl modelCount(const QString &name, int minimum, int maximum, int start);
ControlDecl radioGroup(const QString &name, const QString &caption, const QStringList &items,
                       int start = 0, QRect geometry = {});
ControlDecl dropDown(const QString &name, const QStringList &items, const QString &box,
                     QRect geometry = {});
ControlDecl checkBox(const QString &name, const QString &caption, const QString &box);
// The same control, its box standing at `box` (and named `boxName`, where given).
ControlDecl placed(ControlDecl control, QRect box, const QString &boxName = {});

// A control whose box is empty stands on its own at its geometry: a check box
// with its caption, a drop-down or counter with its caption as a label in front.

// A vertical track bar from `minimum` (top) to `maximum` (bottom); `endLabels`,
// if any, name its top and its bottom end beside it.
ControlDecl trackBar(const QString &name, const QString &box, int minimum, int maximum, int start,
                     const QStringList &endLabels = {}, QRect geometry = {});
// An inner page control at `geometry` on the entry's page, with pages captioned
// `captions` and named `pageNames`; its value is the index of the page shown.
// Controls stand on one of its pages through ControlDecl::onPage.
ControlDecl pageSet(const QString &name, const QStringList &captions, const QStringList &pageNames,
                    QRect geometry, int start = 0);

class EntryState;

// Entries that share one page (the named characters) each stand in a captioned
// box of their own, with a few lines of description at its left and "Paste" in
// a small box at its right.
struct EntryFrame {
    QRect geometry;
    QString caption;
    QStringList description;
};

// A range a control takes from the entry's other options.
struct ControlRange {
    QString name;
    int minimum = 0;
    int maximum = 0;
};

struct EntryDecl {
    QString prefix;                  // "HQWB"
    QStringList page;                // captions from the top page down: {"HQ", "Warboss", "Warboss"}
    QString code;                    // category code written in column 13
    std::vector<ControlDecl> controls;
    std::function<int(const EntryState &)> points;         // the points rule (<PFX>Calc); none
                                                           // for a framed entry, which pastes a fixed cost
    std::function<army::Row(const EntryState &)> row;      // the row it pastes (<PFX>PasteClick)
    QString pasteButton;             // objectName of "Paste" where it is not <PFX>Paste
    bool editablePoints = false;     // the one points field the user may type into
    QStringList notes = {};          // lines of information at the top of the page
    std::optional<EntryFrame> frame = std::nullopt;
    // Ranges that follow the options, brought up to date before each recompute;
    // a value outside its new range is pulled into it. None for most entries.
    std::function<std::vector<ControlRange>(const EntryState &)> ranges = {};

    QString pointsName() const { return prefix + QStringLiteral("Points"); }
    QString pasteName() const { return pasteButton.isEmpty() ? prefix + QStringLiteral("Paste") : pasteButton; }
    const ControlDecl *control(const QString &name) const;
};

// The option values of one entry, by control name.
class EntryState
{
public:
    // The settings the entry's controls have at start-up.
    static EntryState initial(const EntryDecl &decl);

    QStringList ticked(const QString &list) const;       // ticked items, in list order
    bool isTicked(const QString &list, const QString &item) const;
    int value(const QString &name) const;                 // counter, model count, slider; index of a choice
    QString valueText(const QString &name) const;         // the decimal text a counter shows
    QString choice(const QString &name) const;            // text of the chosen radio or drop-down item
    bool checked(const QString &name) const;

    // Changes, for building a state by hand; they return the state for chaining.
    EntryState &tick(const QString &list, const QStringList &items);  // ticks these, in list order
    EntryState &set(const QString &name, int value);
    EntryState &choose(const QString &name, const QString &item);
    EntryState &check(const QString &name, bool on = true);

private:
    struct Value {
        int number = 0;
        bool on = false;
        QStringList ticked;
    };
    const EntryDecl *decl_ = nullptr;
    QHash<QString, Value> values_;
};

// The points text the entry's field shows for a state.
inline QString pointsText(const EntryDecl &decl, const EntryState &state)
{
    return QString::number(decl.points(state));
}

} // namespace catalogue
