#pragma once
// The catalogue's check list: a list of items with tick boxes. For assistive
// tools every item is a checkable item whose state is always told, and whose
// toggle action ticks it as Space does (the entry's price follows, as it
// follows any tick).

#include <QListWidget>

namespace widgets {

class CheckList : public QListWidget
{
    Q_OBJECT
public:
    explicit CheckList(QWidget *parent = nullptr);
};

} // namespace widgets
