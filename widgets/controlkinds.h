#pragma once
// The widgets that stand for each kind of control of an entry. Every kind is
// one row of a table with three duties: make its widget from the declaration,
// read the widget's value into an EntryState, and watch the widget's change.
// Adding a kind of control means adding its row here.

#include "catalogue/entry.h"

#include <QSpinBox>

#include <functional>

namespace catalogue {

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
    ControlKind kind;
    // Makes the control's widgets in `slot`; returns the one that carries the
    // control's name (for a radio group, its box).
    QWidget *(*make)(const ControlDecl &control, const ControlSlot &slot);
    void (*read)(const QWidget *widget, const ControlDecl &control, EntryState &state);
    void (*watch)(QWidget *widget, QObject *context, const std::function<void()> &changed);
};

const ControlKindRow &controlKind(ControlKind kind);

} // namespace catalogue
