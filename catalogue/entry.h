#pragma once
// A catalogue entry is declared once: its prefix, its page, its category code,
// its boxes of controls, its points rule and its row builder. The window builds
// the entry's page from the declaration; the rules read an EntryState, a plain
// read-only view of the option values, which a test can build from a literal.

#include "armylist/armylist.h"

#include <QCoreApplication>
#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace catalogue {

// The texts a user reads in the catalogue (captions, labels, items, notes)
// are declared as they read in English, marked with QT_TRANSLATE_NOOP in the
// context "catalogue", and translated only where a widget shows them: the
// rules and the rows they write keep the declared texts.
QString translated(const QString &text);

// Every control holds one value: a number (a count, a track bar's position,
// the index of a choice, 1 for a ticked check box) or, for a check list, the
// items ticked.
enum class ControlKind {
    CheckList,   // items with tick boxes
    Counter,     // a read-only count with up-down arrows, behind its label
    ModelCount,  // the mob's size, alone in its "Mobsize" box
    RadioGroup,  // one choice of several; its box is the group
    DropDown,    // one choice of several, in a list limited to its items
    CheckBox,
    TrackBar,    // vertical slider, its minimum at the top
    PageSet,     // an inner page control: which of its pages is shown
};
inline constexpr int kControlKindCount = 8;

struct ControlDecl {
    ControlKind kind;
    QString name;             // the control's objectName, such as "HQWBAmmoRunt"
    QString label = {};       // the text shown with it: a counter's or drop-down's label, a check box's text
    QStringList items = {};   // what its value ticks or chooses among: list items, choices, pages
    int minimum = 0;          // the range of its number
    int maximum = 0;
    int start = 0;            // its number at start-up
    QStringList endLabels = {};  // a track bar: the texts beside its top and its bottom end
    QStringList pageNames = {};  // a page set: the objectNames of its pages, in order
    int columns = 1;             // a radio group: the columns its choices fill, each from the top
};

ControlDecl checkList(const QString &name, const QStringList &items);
ControlDecl counter(const QString &name, const QString &label, int minimum, int maximum, int start = 0);
ControlDecl modelCount(const QString &name, int minimum, int maximum, int start);
ControlDecl dropDown(const QString &name, const QStringList &items, const QString &label = {});
ControlDecl checkBox(const QString &name, const QString &label);
// A vertical track bar from `minimum` (top) to `maximum` (bottom).
ControlDecl trackBar(const QString &name, int minimum, int maximum, int start,
                     const QStringList &endLabels = {});
// An inner page control with pages captioned `captions` and named `pageNames`;
// boxes stand on one of its pages through BoxDecl::onPage.
ControlDecl pageSet(const QString &name, const QStringList &captions, const QStringList &pageNames,
                    int start = 0);

// A box on an entry's page: a frame with its caption on the frame line,
// holding its controls one per line from the top (a check list, a model count,
// a track bar or a radio group fills it). A box without a caption has no
// frame: its one control stands alone at the box's place, a drop-down or a
// counter behind its label.
struct BoxDecl {
    QString caption;
    QRect place;                        // on the page it stands on
    std::vector<ControlDecl> controls;
    QString name = {};                  // its objectName; empty: see boxName()
    QString onPage = {};                // objectName of the inner page it stands on; empty: the entry's page
};

BoxDecl box(const QString &caption, QRect place, std::vector<ControlDecl> controls,
            const QString &name = {});
BoxDecl alone(ControlDecl control, QRect place);
// A radio group is a box of its own, named as the control.
BoxDecl radioGroup(const QString &name, const QString &caption, const QStringList &choices, QRect place,
                   int columns = 1);

// The boxes many entries share, at their places of the shared layout
// (layout.h): the check list at the top left, the counters of special
// equipment at its right, one line each, the model count left of "Summary".
BoxDecl listBox(ControlDecl list, const QString &caption = QT_TRANSLATE_NOOP("catalogue", "Equipment"));
BoxDecl specialEquipment(std::vector<ControlDecl> counters);
BoxDecl mobsize(const QString &name, int minimum, int maximum, int start);

class EntryState;

// Entries that share one page (the named characters) each stand in a captioned
// box of their own, with a few lines of description at its left and "Paste" in
// a small box at its right.
struct EntryFrame {
    QRect geometry;
    QString name;             // the character, as his box's caption names him
    int cost = 0;             // the points his row costs, shown in the caption
    QStringList description;

    // "Warlord Ghazghkull (226 points)", as declared: the box's name is made from it.
    QString caption() const;
    // The same as the box shows it, translated.
    QString shownCaption() const;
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
    std::vector<BoxDecl> boxes;      // in the order they are made
    // The points rule: the price the points field shows for a state; none for
    // a framed entry, which pastes a fixed cost.
    std::function<int(const EntryState &)> points;
    // The row "Paste" writes; its cost is then the points field as it reads.
    std::function<armylist::Row(const EntryState &)> row;
    QString pasteButton;             // objectName of "Paste" where it is not <PFX>Paste
    bool editablePoints = false;     // the one points field the user may type into
    QStringList notes = {};          // lines of information at the top of the page
    std::optional<EntryFrame> frame = std::nullopt;
    // Ranges that follow the options, brought up to date when the page is
    // made and before each recompute; a value outside its new range is pulled
    // into it. None for most entries.
    std::function<std::vector<ControlRange>(const EntryState &)> ranges = {};

    QString pointsName() const { return prefix + QStringLiteral("Points"); }
    QString pasteName() const { return pasteButton.isEmpty() ? prefix + QStringLiteral("Paste") : pasteButton; }
    // The control of that name; null where there is none.
    const ControlDecl *control(const QString &name) const;
};

// A box's objectName: its own name where it has one, else the entry's prefix
// (or, on an inner page, that page's name), "Box" and its caption without blanks.
QString boxName(const EntryDecl &entry, const BoxDecl &box);

// The option values of one entry, by control name. Asking for or setting a
// control the entry does not have, or an item its list or choice does not
// offer, is a mistake in the caller: it throws std::invalid_argument naming
// the entry and the name, rather than answering with a default.
class EntryState
{
public:
    EntryState() = default;  // an entry without controls
    // The settings the entry's controls have at start-up.
    static EntryState initial(const EntryDecl &decl);

    QStringList ticked(const QString &list) const;       // ticked items, in list order
    int value(const QString &name) const;                 // the control's number
    QString valueText(const QString &name) const;         // the decimal text a counter shows
    QString choice(const QString &name) const;            // the item chosen; empty where the index is none
    bool checked(const QString &name) const;

    // Changes, for building a state by hand; they return the state for chaining.
    EntryState &tick(const QString &list, const QStringList &items);  // ticks these, in list order
    EntryState &set(const QString &name, int value);
    EntryState &choose(const QString &name, const QString &item);
    EntryState &check(const QString &name, bool on = true);

private:
    struct Value {
        int number = 0;
        QStringList ticked;
    };
    [[noreturn]] void refuse(const QString &name) const;
    const ControlDecl &declOf(const QString &name) const;
    const Value &valueOf(const QString &name) const;
    Value &valueOf(const QString &name);

    const EntryDecl *decl_ = nullptr;
    QHash<QString, Value> values_;
};

// The points text the entry's field shows for a state.
inline QString pointsText(const EntryDecl &decl, const EntryState &state)
{
    return QString::number(decl.points(state));
}

} // namespace catalogue
