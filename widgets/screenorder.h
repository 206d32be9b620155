#pragma once
// The order a user reads an entry's page in: its boxes top to bottom, those
// side by side left to right, and inside each box its controls the same way;
// "Paste" comes last. Tab follows it.

#include <QList>

class QWidget;

namespace widgets {

// The controls on `page` that take the focus by Tab, in reading order, with
// `last` (when it is one of them) moved to the end. Controls on hidden inner
// pages are included, in their places.
QList<QWidget *> screenOrder(QWidget *page, QWidget *last = nullptr);

// Puts the page's controls in the focus chain after `anchor`, in screen order.
void followScreenOrder(QWidget *anchor, QWidget *page, QWidget *last = nullptr);

// The first control of the page that can take the focus now; null where none can.
QWidget *firstControl(QWidget *page, QWidget *last = nullptr);

} // namespace widgets
