/*
 * Builds the plain declarations of controls and boxes, and keeps the option values of one entry.
 * The builder functions fill in kind, range and place, so that an entry lists only what is its
 * own. EntryState::initial() then walks the declared boxes and stores one value per control name.
 * Later reads and changes find that value by name, and those that deal in items also look up the
 * declaration; an unknown name or item throws instead of passing unnoticed.
 */
#include "catalogue/entry.h"

#include "catalogue/layout.h"

#include <stdexcept>

namespace catalogue {

QString translated(const QString &text)
{
    // An empty text goes back without a lookup. translate() takes its source text as UTF-8 and
    // returns it unchanged where no translation is found.
    return text.isEmpty() ? text : QCoreApplication::translate("catalogue", text.toUtf8().constData());
}

namespace {

constexpr char kFrameCaption[] = QT_TRANSLATE_NOOP("catalogue", "%1 (%2 points)");

// The number of a choice among `items` runs from the first to the last.
ControlDecl choiceOf(ControlKind kind, const QString &name, const QStringList &items)
{
    // Indexes count from 0, so four choices give a maximum of 3. An empty list gives -1, below the
    // minimum of 0.
    return {.kind = kind, .name = name, .items = items, .maximum = int(items.size()) - 1};
}

} // namespace

ControlDecl checkList(const QString &name, const QStringList &items)
{
    // No range is set: the value of a check list is its ticked items, not its number.
    return {.kind = ControlKind::CheckList, .name = name, .items = items};
}

ControlDecl counter(const QString &name, const QString &label, int minimum, int maximum, int start)
{
    return {.kind = ControlKind::Counter, .name = name, .label = label, .minimum = minimum,
            .maximum = maximum, .start = start};
}

ControlDecl modelCount(const QString &name, int minimum, int maximum, int start)
{
    return {.kind = ControlKind::ModelCount, .name = name, .minimum = minimum, .maximum = maximum,
            .start = start};
}

ControlDecl dropDown(const QString &name, const QStringList &items, const QString &label)
{
    ControlDecl control = choiceOf(ControlKind::DropDown, name, items);
    control.label = label;
    return control;
}

ControlDecl checkBox(const QString &name, const QString &label)
{
    return {.kind = ControlKind::CheckBox, .name = name, .label = label, .maximum = 1};
}

ControlDecl trackBar(const QString &name, int minimum, int maximum, int start, const QStringList &endLabels)
{
    return {.kind = ControlKind::TrackBar, .name = name, .minimum = minimum, .maximum = maximum,
            .start = start, .endLabels = endLabels};
}

ControlDecl pageSet(const QString &name, const QStringList &captions, const QStringList &pageNames, int start)
{
    ControlDecl control = choiceOf(ControlKind::PageSet, name, captions);
    control.start = start;
    control.pageNames = pageNames;
    return control;
}

BoxDecl box(const QString &caption, QRect place, std::vector<ControlDecl> controls, const QString &name)
{
    return {caption, place, std::move(controls), name};
}

BoxDecl alone(ControlDecl control, QRect place)
{
    return {{}, place, {std::move(control)}};
}

BoxDecl radioGroup(const QString &name, const QString &caption, const QStringList &choices, QRect place,
                   int columns)
{
    ControlDecl control = choiceOf(ControlKind::RadioGroup, name, choices);
    control.columns = columns;
    return {caption, place, {control}, name};
}

BoxDecl listBox(ControlDecl list, const QString &caption)
{
    return box(caption, layout::kListBox, {std::move(list)});
}

BoxDecl specialEquipment(std::vector<ControlDecl> counters)
{
    // Counted before the call below, because the order in which arguments are evaluated is not
    // fixed: the vector could already be moved from, and empty, when its size is read.
    const int lines = int(counters.size());
    return box(QT_TRANSLATE_NOOP("catalogue", "Special equipment"), layout::specialEquipmentBox(lines),
               std::move(counters));
}

BoxDecl mobsize(const QString &name, int minimum, int maximum, int start)
{
    return box(QT_TRANSLATE_NOOP("catalogue", "Mobsize"), layout::kMobsizeBox,
               {modelCount(name, minimum, maximum, start)});
}

QString EntryFrame::caption() const
{
    // Both values go into one arg() call, which fills the places in a single pass; a "%2" inside a
    // name would stay as it is.
    return QString::fromUtf8(kFrameCaption).arg(name, QString::number(cost));
}

QString EntryFrame::shownCaption() const
{
    // Pattern and name are translated separately, so a translated pattern has to keep both %1 and
    // %2.
    return QCoreApplication::translate("catalogue", kFrameCaption)
        .arg(translated(name), QString::number(cost));
}

const ControlDecl *EntryDecl::control(const QString &name) const
{
    // The pointer returned leads into this entry's own boxes and is good only while they stay
    // unchanged.
    for (const BoxDecl &b : boxes)
        for (const ControlDecl &c : b.controls)
            if (c.name == name)
                return &c;
    return nullptr;
}

QString boxName(const EntryDecl &entry, const BoxDecl &box)
{
    if (!box.name.isEmpty())
        return box.name;
    QString caption = box.caption;
    // Works on a copy, as remove() changes the string in place. "Special equipment" on the page of
    // HQWB becomes "HQWBBoxSpecialequipment".
    caption.remove(u' ');
    return (box.onPage.isEmpty() ? entry.prefix : box.onPage) + QStringLiteral("Box") + caption;
}

EntryState EntryState::initial(const EntryDecl &decl)
{
    EntryState state;
    // Only the address is kept, so the declaration must outlive the state and its copies; entries
    // from allEntries() do.
    state.decl_ = &decl;
    // Control names must be unique across all boxes of an entry: with a repeated name the later
    // start value would replace the earlier, while control() returns the first declaration.
    for (const BoxDecl &b : decl.boxes)
        for (const ControlDecl &c : b.controls)
            state.values_.insert(c.name, Value{c.start, {}});
    return state;
}

[[noreturn]] void EntryState::refuse(const QString &name) const
{
    throw std::invalid_argument(QStringLiteral("%1 has no control \"%2\"")
                                    .arg(decl_ ? decl_->prefix : QStringLiteral("An entry without controls"), name)
                                    .toStdString());
}

const ControlDecl &EntryState::declOf(const QString &name) const
{
    const ControlDecl *control = decl_ ? decl_->control(name) : nullptr;
    if (!control)
        refuse(name);
    return *control;
}

const EntryState::Value &EntryState::valueOf(const QString &name) const
{
    const auto it = values_.constFind(name);
    if (it == values_.cend())
        refuse(name);
    return *it;
}

EntryState::Value &EntryState::valueOf(const QString &name)
{
    // The non-const find() detaches a shared hash first, so a change to a copied state leaves the
    // original as it was.
    const auto it = values_.find(name);
    if (it == values_.end())
        refuse(name);
    return *it;
}

QStringList EntryState::ticked(const QString &list) const
{
    return valueOf(list).ticked;
}

int EntryState::value(const QString &name) const
{
    return valueOf(name).number;
}

QString EntryState::valueText(const QString &name) const
{
    return QString::number(value(name));
}

QString EntryState::choice(const QString &name) const
{
    const QStringList &items = declOf(name).items;
    const int index = value(name);
    // set() stores any number, so the index is tested here: with two items, -1 or 2 gives an empty
    // text.
    return index >= 0 && index < items.size() ? items[index] : QString();
}

bool EntryState::checked(const QString &name) const
{
    return value(name) != 0;
}

namespace {

void refuseItem(const ControlDecl &control, const QString &item)
{
    if (!control.items.contains(item))
        throw std::invalid_argument(
            QStringLiteral("%1 offers no \"%2\"").arg(control.name, item).toStdString());
}

} // namespace

EntryState &EntryState::tick(const QString &list, const QStringList &items)
{
    // All items are checked before the value is touched, so a refused one leaves the state
    // unchanged.
    const ControlDecl &control = declOf(list);
    for (const QString &item : items)
        refuseItem(control, item);
    Value &v = valueOf(list);
    // New ticks add to the old ones. With "Slugga" ticked and "Choppa" added, a list that has
    // Choppa first yields Choppa, Slugga; an item ticked twice appears once.
    const QStringList all = v.ticked + items;
    v.ticked.clear();
    for (const QString &item : control.items)  // keep the list's order
        if (all.contains(item))
            v.ticked << item;
    return *this;
}

EntryState &EntryState::set(const QString &name, int value)
{
    valueOf(name).number = value;
    return *this;
}

EntryState &EntryState::choose(const QString &name, const QString &item)
{
    const ControlDecl &control = declOf(name);
    refuseItem(control, item);
    // After refuseItem() the item is known to be there, so indexOf() cannot give -1.
    valueOf(name).number = int(control.items.indexOf(item));
    return *this;
}

EntryState &EntryState::check(const QString &name, bool on)
{
    valueOf(name).number = on ? 1 : 0;
    return *this;
}

} // namespace catalogue
