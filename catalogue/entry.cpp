#include "catalogue/entry.h"

namespace catalogue {

ControlDecl checkList(const QString &name, const QStringList &items, const QString &box)
{
    return {ControlKind::CheckList, name, box, items, 0, 0, 0, box, {}};
}

ControlDecl counter(const QString &name, const QString &caption, int minimum, int maximum,
                    int start, const QString &box)
{
    return {ControlKind::Counter, name, caption, {}, minimum, maximum, start, box, {}};
}

ControlDecl modelCount(const QString &name, int minimum, int maximum, int start)
{
    return {ControlKind::ModelCount, name, QStringLiteral("Mobsize"), {}, minimum, maximum, start,
            QStringLiteral("Mobsize"), {}};
}

ControlDecl radioGroup(const QString &name, const QString &caption, const QStringList &items,
                       int start, QRect geometry)
{
    return {ControlKind::RadioGroup, name, caption, items, 0, int(items.size()) - 1, start, caption,
            geometry};
}

ControlDecl dropDown(const QString &name, const QStringList &items, const QString &box, QRect geometry)
{
    return {ControlKind::DropDown, name, box, items, 0, int(items.size()) - 1, 0, box, geometry};
}

ControlDecl checkBox(const QString &name, const QString &caption, const QString &box)
{
    return {ControlKind::CheckBox, name, caption, {}, 0, 1, 0, box, {}};
}

ControlDecl trackBar(const QString &name, const QString &box, int minimum, int maximum, int start,
                     const QStringList &endLabels, QRect geometry)
{
    return {ControlKind::TrackBar, name, box, endLabels, minimum, maximum, start, box, geometry};
}

ControlDecl pageSet(const QString &name, const QStringList &captions, const QStringList &pageNames,
                    QRect geometry, int start)
{
    ControlDecl decl{ControlKind::PageSet, name, {}, captions, 0, int(captions.size()) - 1, start, {},
                     geometry};
    decl.pageNames = pageNames;
    return decl;
}

ControlDecl placed(ControlDecl control, QRect box, const QString &boxName)
{
    control.geometry = box;
    if (!boxName.isEmpty())
        control.boxName = boxName;
    return control;
}

const ControlDecl *EntryDecl::control(const QString &name) const
{
    for (const ControlDecl &c : controls)
        if (c.name == name)
            return &c;
    return nullptr;
}

EntryState EntryState::initial(const EntryDecl &decl)
{
    EntryState state;
    state.decl_ = &decl;
    for (const ControlDecl &c : decl.controls)
        state.values_.insert(c.name, Value{c.start, false, {}});
    return state;
}

QStringList EntryState::ticked(const QString &list) const
{
    return values_.value(list).ticked;
}

bool EntryState::isTicked(const QString &list, const QString &item) const
{
    return values_.value(list).ticked.contains(item);
}

int EntryState::value(const QString &name) const
{
    return values_.value(name).number;
}

QString EntryState::valueText(const QString &name) const
{
    return QString::number(value(name));
}

QString EntryState::choice(const QString &name) const
{
    const ControlDecl *c = decl_ ? decl_->control(name) : nullptr;
    const int index = value(name);
    if (!c || index < 0 || index >= c->items.size())
        return {};
    return c->items[index];
}

bool EntryState::checked(const QString &name) const
{
    return values_.value(name).on;
}

EntryState &EntryState::tick(const QString &list, const QStringList &items)
{
    Value &v = values_[list];
    const ControlDecl *c = decl_ ? decl_->control(list) : nullptr;
    QStringList all = v.ticked + items;
    v.ticked.clear();
    if (c) {
        for (const QString &item : c->items)  // keep the list's order
            if (all.contains(item))
                v.ticked << item;
    } else {
        v.ticked = all;
    }
    return *this;
}

EntryState &EntryState::set(const QString &name, int value)
{
    values_[name].number = value;
    return *this;
}

EntryState &EntryState::choose(const QString &name, const QString &item)
{
    const ControlDecl *c = decl_ ? decl_->control(name) : nullptr;
    values_[name].number = c ? int(c->items.indexOf(item)) : -1;
    return *this;
}

EntryState &EntryState::check(const QString &name, bool on)
{
    values_[name].on = on;
    return *this;
}

} // namespace catalogue
