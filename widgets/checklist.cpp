/*
 * Lets assistive tools read and tick the rows of a list widget. The first list constructed
 * installs a factory, through which Qt gets the list's interface when a tool asks for it. That
 * interface makes an item interface for a row on first request and keeps its registered id. An
 * item interface keeps only the list and a row number and reads the live item at every call, so a
 * tick leaves nothing to refresh. In the other direction, the list's signals become accessibility
 * events carrying a row, the same index that child() takes.
 */
#include "widgets/checklist.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace widgets {

namespace {

// One item of a check list. Qt's own item interface reports a tick box only
// once it is ticked, and its toggle action selects the item instead of
// ticking it.
class CheckItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    CheckItemAccessible(CheckList *list, int row)
        : list_(list), row_(row)
    {
    }

    // The row is a position, not a particular item: after a removal it stands for whatever item
    // has moved there, and it turns invalid once the list is shorter.
    bool isValid() const override { return list_ && row_ < list_->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(list_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        const QListWidgetItem *it = item();
        if (!it)
            return {};
        if (t == QAccessible::Name)
            return it->text();
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        const QListWidgetItem *it = item();
        if (!it)
            return {};
        // The item's rectangle is in viewport coordinates, so the viewport, not the list with its
        // frame, must map it to the screen.
        const QRect local = list_->visualItemRect(it);
        return QRect(list_->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

    // A check box, not a list item: the desktop's accessibility bus carries
    // no "checkable" state for an item, and a reader then names the tick only
    // once it is ticked.
    QAccessible::Role role() const override { return QAccessible::CheckBox; }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        const QListWidgetItem *it = item();
        if (!it)
            return st;
        st.checkable = true;
        st.checked = it->checkState() == Qt::Checked;
        st.focusable = true;
        // Keyboard focus belongs to the list widget, so an item counts as focused only while it is
        // also the current one.
        st.focused = list_->hasFocus() && list_->currentItem() == it;
        if (!list_->isEnabled())
            st.disabled = true;
        // An item scrolled out of view counts as invisible: with a viewport 100 pixels high, an
        // item starting at y = 120 does not intersect it.
        if (!list_->isVisible() || !list_->viewport()->rect().intersects(list_->visualItemRect(it)))
            st.invisible = true;
        return st;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must come before the conversion to void: the action interface is a second base,
        // whose address differs from that of the object's first base.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString &name) override
    {
        QListWidgetItem *it = item();
        if (name != toggleAction() || !it || !list_->isEnabled())
            return;
        // Setting the state emits itemChanged, so the toggle reaches the same listeners as a tick
        // made by hand.
        it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        return name == toggleAction() ? QStringList{QStringLiteral("Space")} : QStringList{};
    }

private:
    QListWidgetItem *item() const { return isValid() ? list_->item(row_) : nullptr; }

    // Becomes null when the list is destroyed, which isValid() and item() check before using it.
    QPointer<CheckList> list_;
    int row_;
};

// The list: its items are its children, in their order.
class CheckListAccessible : public QAccessibleWidget
{
public:
    explicit CheckListAccessible(CheckList *list)
        : QAccessibleWidget(list, QAccessible::List)
    {
    }
    ~CheckListAccessible() override
    {
        // The ids registered in child() are released here; 0 marks a row that was never asked for.
        for (QAccessible::Id id : items_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= list()->count())
            return nullptr;
        // Rows may be asked for in any order: a first request for row 4 makes five slots, four of
        // them still 0.
        if (items_.size() <= size_t(index))
            items_.resize(index + 1, 0);
        if (!items_[index]) {
            auto *iface = new CheckItemAccessible(list(), index);
            items_[index] = QAccessible::registerAccessibleInterface(iface);
        }
        return QAccessible::accessibleInterface(items_[index]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Searches only the interfaces already made, so a lookup creates none, and a foreign
        // interface gives -1.
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i] && QAccessible::accessibleInterface(items_[i]) == child)
                return int(i);
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at = list()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = list()->indexAt(at);
        return index.isValid() ? child(index.row()) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        const int row = list()->currentRow();
        return list()->hasFocus() && row >= 0 ? child(row) : nullptr;
    }

private:
    CheckList *list() const { return static_cast<CheckList *>(widget()); }

    mutable std::vector<QAccessible::Id> items_;
};

QAccessibleInterface *checkListFactory(const QString &className, QObject *object)
{
    // The name must include the namespace, as the meta-object reports it; the cast below relies on
    // this match. Null leaves other classes to other factories.
    if (className == QLatin1String("widgets::CheckList") && object && object->isWidgetType())
        return new CheckListAccessible(static_cast<CheckList *>(object));
    return nullptr;
}

} // namespace

CheckList::CheckList(QWidget *parent)
    : QListWidget(parent)
{
    // A static local is initialised once, so later lists do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(checkListFactory);
        return true;
    }();
    Q_UNUSED(installed);

    // A tick, by Space, a click or the toggle action, is told as the item's
    // new state; moving between items tells which item is reached.
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (!QAccessible::isActive())
            return;
        QAccessible::State changed;
        // In a state change event this marks which state changed, not its new value; the reader
        // gets that from the item's state().
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        event.setChild(row(item));
        QAccessible::updateAccessibility(&event);
    });
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when no item is current, and a change made while the focus is elsewhere
        // must not be announced as focus moving here.
        if (!QAccessible::isActive() || row < 0 || !hasFocus())
            return;
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(row);
        QAccessible::updateAccessibility(&event);
    });
}

} // namespace widgets
