#include "widgets/controlkinds.h"

#include "catalogue/layout.h"
#include "widgets/checklist.h"
#include "widgets/compactstyle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <iterator>

namespace widgets {

using namespace catalogue;

void wrongWidgetKind(const QObject *widget, const char *expected)
{
    qFatal("The control \"%s\" is a %s, not a %s", widget ? qPrintable(widget->objectName()) : "",
           widget ? widget->metaObject()->className() : "null", expected);
}

CountEdit::CountEdit(QWidget *parent)
    : QSpinBox(parent)
{
    lineEdit()->setReadOnly(true);
    setWrapping(false);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAlignment(Qt::AlignLeft);
}

namespace {

// The class that declares a member function: a widget's signal or getter.
template <typename>
struct ClassOf;
template <typename Class, typename Result, typename... Args>
struct ClassOf<Result (Class::*)(Args...)> {
    using type = Class;
};
template <typename Class, typename Result, typename... Args>
struct ClassOf<Result (Class::*)(Args...) const> {
    using type = Class;
};

// Calls `changed` on the widget's change signal, whatever the signal carries.
template <auto signal>
void watch(QWidget *widget, QObject *context, const std::function<void()> &changed)
{
    using Sender = typename ClassOf<decltype(signal)>::type;
    QObject::connect(widgetAs<Sender>(widget), signal, context, [changed] { changed(); });
}

// Reads the control's number with the widget's getter.
template <auto getter>
void readNumber(const QWidget *widget, const ControlDecl &c, EntryState &state)
{
    using Widget = typename ClassOf<decltype(getter)>::type;
    state.set(c.name, (widgetAs<Widget>(widget)->*getter)());
}

template <typename Widget>
void setRangeOf(QWidget *widget, int minimum, int maximum)
{
    widgetAs<Widget>(widget)->setRange(minimum, maximum);
}

// The rectangle of a line of a framed box, the box's width less its margins.
QRect lineIn(const ControlSlot &slot)
{
    return layout::lineIn(slot.area.width(), slot.line);
}

// A control standing alone behind its label: the label takes the width its
// text needs, the control the rest.
template <typename Widget>
Widget *behindLabel(const ControlDecl &c, const ControlSlot &slot)
{
    auto *line = new QWidget(slot.parent);
    line->setGeometry(slot.area);
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *widget = new Widget(line);
    if (!c.label.isEmpty()) {
        auto *label = new QLabel(translated(c.label), line);
        label->setTextFormat(Qt::PlainText);
        label->setBuddy(widget);
        layout->addWidget(label);
    }
    layout->addWidget(widget, 1);
    return widget;
}

CountEdit *countIn(CountEdit *count, const ControlDecl &c)
{
    count->setRange(c.minimum, c.maximum);
    count->setValue(c.start);
    return count;
}

// --- check list: items with tick boxes, filling its box ----------------------

QWidget *makeCheckList(const ControlDecl &c, const ControlSlot &slot)
{
    auto *list = new CheckList(slot.parent);
    list->setGeometry(slot.framed ? slot.area.marginsRemoved(layout::kListMargins) : slot.area);
    for (const QString &text : c.items) {
        auto *item = new QListWidgetItem(translated(text), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    return list;
}

// The ticked items as declared, whatever language the list shows them in.
void readCheckList(const QWidget *widget, const ControlDecl &c, EntryState &state)
{
    const auto *list = widgetAs<QListWidget>(widget);
    Q_ASSERT(list->count() == c.items.size());
    QStringList ticked;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            ticked << c.items.value(i);
    state.tick(c.name, ticked);
}

// --- counter: its label at the left of the line, the count at the right ----

QWidget *makeCounter(const ControlDecl &c, const ControlSlot &slot)
{
    if (!slot.framed)
        return countIn(behindLabel<CountEdit>(c, slot), c);
    const QRect line = lineIn(slot);
    // The count keeps to the box's right edge: a wider box gives a long label
    // room. A count that can reach two digits needs a wider edit to show them.
    const int countWidth = c.maximum >= 10 ? 40 : 32;
    auto *label = new QLabel(translated(c.label), slot.parent);
    label->setGeometry(line.left(), line.top() + 3, line.width() - 1 - countWidth, 15);
    auto *count = new CountEdit(slot.parent);
    count->setGeometry(line.right() - countWidth, line.top(), countWidth, 21);
    return countIn(count, c);
}

// --- model count: the count alone in its box --------------------------------

QWidget *makeModelCount(const ControlDecl &c, const ControlSlot &slot)
{
    auto *count = new CountEdit(slot.parent);
    count->setGeometry(slot.framed ? layout::kModelCount : slot.area);
    return countIn(count, c);
}

// --- radio group: its box holds the choices, in columns filled from the top --

QWidget *makeRadioGroup(const ControlDecl &c, const ControlSlot &slot)
{
    QWidget *box = slot.parent;
    if (!slot.framed) {
        box = new QGroupBox(slot.parent);
        box->setGeometry(slot.area);
    }
    const int columns = std::max(1, c.columns);
    const int rows = (int(c.items.size()) + columns - 1) / columns;
    const int columnWidth = (box->width() - 2 * layout::kMargin) / columns;
    auto *group = new QButtonGroup(box);
    for (int i = 0; i < c.items.size(); ++i) {
        auto *radio = new QRadioButton(translated(c.items[i]), box);
        radio->setGeometry(layout::kMargin + columnWidth * (i / rows), layout::kFirstLine + 18 * (i % rows),
                           columnWidth, 17);
        radio->setChecked(i == c.start);
        group->addButton(radio, i);
    }
    return box;
}

// The group's buttons, numbered by their choices.
QButtonGroup *buttonsOf(const QWidget *widget)
{
    return widgetAs<QButtonGroup>(widgetAs<QGroupBox>(widget)->findChild<QButtonGroup *>());
}

void readRadioGroup(const QWidget *widget, const ControlDecl &c, EntryState &state)
{
    state.set(c.name, buttonsOf(widget)->checkedId());
}

void watchRadioGroup(QWidget *widget, QObject *context, const std::function<void()> &changed)
{
    // A choice switches one button on and another off: only the one switched on counts.
    QObject::connect(buttonsOf(widget), &QButtonGroup::idToggled, context, [changed](int, bool on) {
        if (on)
            changed();
    });
}

// --- drop-down list ----------------------------------------------------------

QWidget *makeDropDown(const ControlDecl &c, const ControlSlot &slot)
{
    QComboBox *combo = slot.framed ? new QComboBox(slot.parent) : behindLabel<QComboBox>(c, slot);
    for (const QString &item : c.items)
        combo->addItem(translated(item));
    combo->setCurrentIndex(c.start);
    if (slot.framed)
        combo->setGeometry(lineIn(slot));
    return combo;
}

// --- check box ---------------------------------------------------------------

QWidget *makeCheckBox(const ControlDecl &c, const ControlSlot &slot)
{
    auto *check = new QCheckBox(translated(c.label), slot.parent);
    check->setGeometry(slot.framed ? lineIn(slot) : slot.area);
    check->setChecked(c.start != 0);
    return check;
}

void readCheckBox(const QWidget *widget, const ControlDecl &c, EntryState &state)
{
    state.check(c.name, widgetAs<QCheckBox>(widget)->isChecked());
}

// --- track bar: like the platform's, the minimum at the top, a tick per step,
// the up key moving the handle up; in a box, its end labels beside it ---------

QWidget *makeTrackBar(const ControlDecl &c, const ControlSlot &slot)
{
    auto *slider = new QSlider(Qt::Vertical, slot.parent);
    slider->setRange(c.minimum, c.maximum);
    slider->setValue(c.start);
    slider->setInvertedAppearance(true);
    slider->setInvertedControls(true);
    slider->setTickPosition(QSlider::TicksRight);
    slider->setTickInterval(1);
    slider->setPageStep(1);
    if (!slot.framed) {
        slider->setGeometry(slot.area);
        return slider;
    }
    const int height = slot.area.height() - 24;
    slider->setGeometry(8, 16, 24, height);
    for (int end = 0; end < std::min(2, int(c.endLabels.size())); ++end) {
        auto *label = new QLabel(translated(c.endLabels[end]), slot.parent);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(36, end == 0 ? 16 : 16 + height - 15, slot.area.width() - 44, 15);
    }
    return slider;
}

// --- page set: an inner page control, its value the page shown ---------------

QWidget *makePageSet(const ControlDecl &c, const ControlSlot &slot)
{
    auto *pages = new QTabWidget(slot.parent);
    pages->setGeometry(slot.framed ? slot.area.adjusted(8, 16, -8, -8) : slot.area);
    // No frame around the pages: a corner they leave free can hold the
    // entry's own boxes ("Mobsize", "Summary") without a line through them.
    pages->setDocumentMode(true);
    CompactStyle::apply(pages->findChild<QTabBar *>());
    for (int i = 0; i < c.items.size(); ++i) {
        auto *inner = new QWidget(pages);
        inner->setObjectName(c.pageNames.value(i));
        pages->addTab(inner, translated(c.items[i]));
    }
    pages->setCurrentIndex(c.start);
    return pages;
}

// One row per kind, in the order of ControlKind.
constexpr ControlKindRow kKinds[] = {
    {ControlKind::CheckList, makeCheckList, readCheckList, watch<&QListWidget::itemChanged>, nullptr},
    {ControlKind::Counter, makeCounter, readNumber<&QSpinBox::value>, watch<&QSpinBox::valueChanged>,
     setRangeOf<QSpinBox>},
    {ControlKind::ModelCount, makeModelCount, readNumber<&QSpinBox::value>, watch<&QSpinBox::valueChanged>,
     setRangeOf<QSpinBox>},
    {ControlKind::RadioGroup, makeRadioGroup, readRadioGroup, watchRadioGroup, nullptr},
    {ControlKind::DropDown, makeDropDown, readNumber<&QComboBox::currentIndex>,
     watch<&QComboBox::currentIndexChanged>, nullptr},
    {ControlKind::CheckBox, makeCheckBox, readCheckBox, watch<&QCheckBox::toggled>, nullptr},
    {ControlKind::TrackBar, makeTrackBar, readNumber<&QSlider::value>, watch<&QSlider::valueChanged>,
     setRangeOf<QSlider>},
    {ControlKind::PageSet, makePageSet, readNumber<&QTabWidget::currentIndex>,
     watch<&QTabWidget::currentChanged>, nullptr},
};

constexpr bool everyKindInOrder()
{
    if (std::size(kKinds) != kControlKindCount)
        return false;
    for (int i = 0; i < kControlKindCount; ++i)
        if (kKinds[i].kind != ControlKind(i))
            return false;
    return true;
}
static_assert(everyKindInOrder(), "one row per ControlKind, in its order");

} // namespace

const ControlKindRow &controlKind(ControlKind kind)
{
    return kKinds[int(kind)];
}

} // namespace widgets
