/*
 * Shows what each option would add to or take from the entry's points. showOptionPrices() gives
 * the check lists their delegate, fills in the figures once and has them refilled on every option
 * change. showPrices() works them out and stores them in the items and widgets; paint() only draws
 * the figure it finds under kPriceChangeRole and calculates no prices.
 */
#include "widgets/pricedelegate.h"

#include "catalogue/optionprices.h"
#include "widgets/entrypage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QSpinBox>

namespace widgets {

using namespace catalogue;

namespace {

constexpr int kGap = 4;  // between the name and its figure

// An empty description clears both texts, so an old price does not linger.
void describe(QWidget *widget, const QString &description)
{
    widget->setToolTip(description);
    widget->setAccessibleDescription(description);
}

void showPrices(const EntryPage &entry)
{
    const EntryDecl &decl = entry.decl();
    // Read once, so that all figures of a round rest on the same state. Every option is priced
    // again, not just the changed one, because a price is worked out from the whole state.
    const EntryState state = entry.state();
    for (const BoxDecl &box : decl.boxes)
        for (const ControlDecl &c : box.controls) {
            QWidget *widget = entry.control(c.name);
            if (!widget)
                continue;
            switch (c.kind) {
            case ControlKind::CheckList: {
                auto *list = qobject_cast<QListWidget *>(widget);
                const std::vector<int> changes = optionPriceChanges(decl, state, c);
                // Quietly: a figure is no change of an option.
                const QSignalBlocker quiet(list);
                // Item i takes change i, up to the shorter of the two. The null test belongs here
                // because the blocker above accepts a null list.
                for (int i = 0; list && i < list->count() && i < int(changes.size()); ++i) {
                    QListWidgetItem *item = list->item(i);
                    const QString description = priceChangeDescription(item->text(), changes[size_t(i)]);
                    // Storing data makes the list emit itemChanged, as a tick does, which is what
                    // the blocker holds back. The model's own signals still reach the view, so the
                    // new figure is painted.
                    item->setData(kPriceChangeRole, priceChangeText(changes[size_t(i)]));
                    item->setToolTip(description);
                    item->setData(Qt::AccessibleDescriptionRole, description);
                }
                break;
            }
            case ControlKind::RadioGroup: {
                auto *group = widget->findChild<QButtonGroup *>();
                const std::vector<int> changes = optionPriceChanges(decl, state, c);
                // Here i is the button's id in its group, not its position; an id without a button
                // is passed over.
                for (int i = 0; group && i < int(changes.size()); ++i)
                    if (QAbstractButton *button = group->button(i))
                        describe(button, priceChangeDescription(button->text(), changes[size_t(i)]));
                break;
            }
            case ControlKind::DropDown: {
                auto *combo = qobject_cast<QComboBox *>(widget);
                const std::vector<int> changes = optionPriceChanges(decl, state, c);
                const QSignalBlocker quiet(combo);
                for (int i = 0; combo && i < combo->count() && i < int(changes.size()); ++i) {
                    const QString description = priceChangeDescription(combo->itemText(i), changes[size_t(i)]);
                    combo->setItemData(i, description, Qt::ToolTipRole);
                    combo->setItemData(i, description, Qt::AccessibleDescriptionRole);
                }
                // The closed box describes its current choice. With nothing chosen the index is
                // -1, the data is empty and the description is cleared.
                if (combo)
                    describe(combo, combo->itemData(combo->currentIndex(), Qt::ToolTipRole).toString());
                break;
            }
            case ControlKind::CheckBox: {
                const std::vector<int> changes = optionPriceChanges(decl, state, c);
                if (auto *check = qobject_cast<QCheckBox *>(widget); check && !changes.empty())
                    describe(check, priceChangeDescription(check->text(), changes.front()));
                break;
            }
            case ControlKind::Counter:
            case ControlKind::ModelCount: {
                const std::optional<int> change = oneMorePriceChange(decl, state, c);
                // A counter without a label goes by the accessible name the page gave it.
                const QString name = c.label.isEmpty() ? widget->accessibleName() : translated(c.label);
                describe(widget, change ? priceChangeDescription(name, *change) : QString());
                break;
            }
            // These get no figure, and their tool tips are left alone.
            case ControlKind::TrackBar:
            case ControlKind::PageSet:
                break;
            }
        }
}

} // namespace

void PriceDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString figure = index.data(kPriceChangeRole).toString();
    // An item without a figure is painted the ordinary way.
    if (figure.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // Asked of the style, so that the tick box and its margins are already left out.
    QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    // The list lays its items out as wide as its widest name: the figure
    // stays within what can be seen.
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget))
        textRect.setRight(std::min(textRect.right(), view->viewport()->rect().right() - 1));
    const int figureWidth = opt.fontMetrics.horizontalAdvance(figure);
    // The name gives way to the figure: it is cut short where both do not fit.
    const int room = std::max(0, textRect.width() - figureWidth - kGap - 2);
    // With 120 pixels for the text and a figure 26 wide, the name gets 120 - 26 - 4 - 2 = 88. The
    // last 2 are the margin kept at the right of the figure below. Where nothing is left the room
    // is 0, not negative.
    opt.text = opt.fontMetrics.elidedText(opt.text, opt.textElideMode, room);
    // Draws background, tick box and shortened name; the figure must come after it or the
    // background would cover it.
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const bool selected = opt.state & QStyle::State_Selected;
    // Disabled is tested first, so a disabled item in an active window is still greyed.
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                                            : QPalette::Inactive;
    // The view uses the same painter for its other items, so font and pen must be put back.
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(textRect.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, figure);
    painter->restore();
}

void showOptionPrices(const EntryPage &entry, QObject *context)
{
    // Without a points rule there is nothing to work the figures out from.
    if (!entry.decl().points)
        return;
    // The view does not own its delegate; the list as parent deletes it.
    for (const BoxDecl &box : entry.decl().boxes)
        for (const ControlDecl &c : box.controls)
            if (c.kind == ControlKind::CheckList)
                if (auto *list = qobject_cast<QListWidget *>(entry.control(c.name)))
                    list->setItemDelegate(new PriceDelegate(list));
    // The watch reports later changes only, so the first figures are filled in here.
    showPrices(entry);
    const EntryPage *e = &entry;
    // The lambda holds a pointer, not a copy: `entry` must stay alive and in place as long as the
    // connections do. A second call for the same entry would watch its controls twice.
    entry.onOptionChanged(context, [e] { showPrices(*e); });
}

} // namespace widgets
