#pragma once
// The price beside each option of an entry: a check list draws what ticking
// each item would change right-aligned beside its name (the item's text stays
// its name), and every item, choice, check box and counter says the same in
// its tool tip and its accessible description ("Power claw: +25 points"). The
// figures are the entry's own points rule run with and without the option
// (catalogue/optionprices.h), brought up to date on every change of an option.

#include <QStyledItemDelegate>

class QObject;

namespace widgets {

class EntryPage;

// The item data role holding the figure a check list draws ("+25").
inline constexpr int kPriceChangeRole = Qt::UserRole + 40;

class PriceDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// Shows the prices of the entry's options now and after every change; the
// connections live as long as `context`.
void showOptionPrices(const EntryPage &entry, QObject *context);

} // namespace widgets
