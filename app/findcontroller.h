#pragma once
// Find: a search field at the right end of the menu bar (Find1) and, as the
// user types, a popup of the entries and the wargear that match. Choosing a
// line shows that entry's page, selects the item where one was chosen, and
// puts the focus on it or on the page's first control; Escape closes the
// popup and gives the focus back to where it was.

#include "catalogue/findindex.h"

#include <QObject>
#include <QPointer>

#include <vector>

class QAction;
class QLineEdit;
class QListView;
class QMenuBar;
class QStringListModel;
class QWidget;

namespace widgets {
class Catalogue;
}

namespace app {

class FindController : public QObject
{
    Q_OBJECT
public:
    // The field goes into `bar`'s right corner; Ctrl+F (the platform's Find
    // key) anywhere in `window` focuses it.
    FindController(widgets::Catalogue *catalogue, QMenuBar *bar, QWidget *window);

    QLineEdit *field() const { return field_; }
    QListView *popup() const { return popup_; }
    // The lines the popup lists now.
    const std::vector<catalogue::FindHit> &matches() const { return hits_; }

    // Shows what a line names: the entry's page at every level, the item
    // selected, and the focus on its control or the page's first one.
    void go(const catalogue::FindHit &hit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search(const QString &text);
    void showPopup();
    // Goes to the line chosen in the popup, or the first where none is.
    void goToChosen();
    void giveFocusBack();
    bool handleKey(int key);

    widgets::Catalogue *catalogue_;
    QWidget *window_;
    QLineEdit *field_;
    QListView *popup_;
    QStringListModel *lines_;
    QAction *findKey_;
    std::vector<catalogue::FindHit> hits_;
    QPointer<QWidget> before_;  // what had the focus before the field took it
};

} // namespace app
