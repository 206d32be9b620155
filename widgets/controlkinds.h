#pragma once
// The widgets that stand for each kind of control of an entry. Every kind is
// one row of a table with its duties: make its widget from the declaration,
// read the widget's value into an EntryState, watch the widget's change, and,
// for a kind with a range, give it a new one. Adding a kind of control means
// adding its row here.

#include "catalogue/entry.h"

#include <QSpinBox>

#include <functional>
#include <type_traits>

namespace widgets {

// The widget of a control as the kind its row makes. A widget of another kind
// is a mistake in the caller: it stops the program with both kinds named
// rather than go on with a null.
[[noreturn]] void wrongWidgetKind(const QObject *widget, const char *expected);

template <typename Widget, typename From>
auto *widgetAs(From *widget)
{
    using Target = std::conditional_t<std::is_const_v<From>, const Widget, Widget>;
    auto *typed = qobject_cast<Target *>(widget);
    if (!typed)
        wrongWidgetKind(widget, Widget::staticMetaObject.className());
    return typed;
}

// A count the user changes only with the arrows (or the arrow keys), never by typing.
class CountEdit : public QSpinBox
{
    Q_OBJECT
public:
    explicit CountEdit(QWidget *parent = nullptr);
};

// Where a control is made: in a box's frame, on its line (from 0); or with no
// frame, alone on a page at a place of its own.
struct ControlSlot {
    QWidget *parent;  // the box, or the page the control stands on
    QRect area;       // the box's rectangle in its own coordinates, or the control's place
    int line = 0;
    bool framed = true;
};

struct ControlKindRow {
    catalogue::ControlKind kind;
    // Makes the control's widgets in `slot`; returns the one that carries the
    // control's name (for a radio group, its box).
    QWidget *(*make)(const catalogue::ControlDecl &control, const ControlSlot &slot);
    void (*read)(const QWidget *widget, const catalogue::ControlDecl &control, catalogue::EntryState &state);
    void (*watch)(QWidget *widget, QObject *context, const std::function<void()> &changed);
    // Gives the widget a new range, pulling its value into it; null for a
    // kind whose number has no range of its own (a choice, a tick).
    void (*setRange)(QWidget *widget, int minimum, int maximum);
};

const ControlKindRow &controlKind(catalogue::ControlKind kind);

} // namespace widgets
