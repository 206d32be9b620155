/*
 * Searches the catalogue from a field in the menu bar and takes the user to the chosen match.
 * Typing fills a list of hits and a popup whose rows stand in the same order, so a popup row
 * number is also the index of its hit. The popup is a window of its own that gets the key presses
 * while open, so an event filter shared with the field handles the navigation keys and forwards
 * the rest to the field. Choosing a hit shows its entry's page, opens any inner tab in the way and
 * focuses the matching control. Escape returns the focus to the widget that had it before the
 * search.
 */
#include "app/findcontroller.h"

#include "widgets/catalogueview.h"
#include "widgets/screenorder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QStringListModel>
#include <QStyle>
#include <QTabWidget>

namespace app {

namespace {

constexpr int kFieldWidth = 200;
// A minimum: showPopup widens the popup for long lines or a wider field.
constexpr int kPopupWidth = 300;
constexpr int kPopupLines = 12;

// The field sits in the menu bar without making it taller than its menus.
class FindField : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    QSize sizeHint() const override
    {
        // The smaller height wins: with a font 16 pixels high the field asks for at most 22, even
        // where the style would give a line edit 30.
        return {kFieldWidth, std::min(QLineEdit::sizeHint().height(), fontMetrics().height() + 6)};
    }
    QSize minimumSizeHint() const override { return {kFieldWidth / 2, sizeHint().height()}; }
};

// Shows the inner pages (a page set's) that hold `widget` on `page`.
void showInnerPagesOf(QWidget *widget, const QWidget *page)
{
    // A QTabWidget keeps its pages in a stacked widget of its own, so an ancestor whose parent is
    // a stack inside a tab widget is one of its pages. The walk goes on up to `page`, so nested
    // tab sets are switched too.
    for (QWidget *w = widget; w && w != page; w = w->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        if (auto *pages = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr)
            pages->setCurrentWidget(w);
    }
}

} // namespace

FindController::FindController(widgets::Catalogue *catalogue, QMenuBar *bar, QWidget *window)
    : QObject(window), catalogue_(catalogue), window_(window)
{
    field_ = new FindField(bar);
    field_->setObjectName(QStringLiteral("Find1"));
    field_->setPlaceholderText(tr("Find unit or wargear (Ctrl+F)"));
    field_->setAccessibleName(tr("Find unit or wargear"));
    field_->setClearButtonEnabled(true);
    field_->installEventFilter(this);
    bar->setCornerWidget(field_, Qt::TopRightCorner);

    lines_ = new QStringListModel(this);
    popup_ = new QListView(window);
    popup_->setObjectName(QStringLiteral("FindPopup"));
    // A popup window takes the keyboard and outside mouse presses while it is open, which is why
    // eventFilter has to pass typing on to the field.
    popup_->setWindowFlags(Qt::Popup);
    popup_->setFont(window->font());  // a window of its own does not take its parent's
    popup_->setModel(lines_);
    popup_->setAccessibleName(tr("Matches"));
    popup_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    popup_->setSelectionBehavior(QAbstractItemView::SelectRows);
    popup_->setUniformItemSizes(true);
    popup_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    popup_->setTextElideMode(Qt::ElideMiddle);
    popup_->setFocusPolicy(Qt::NoFocus);
    popup_->setFocusProxy(field_);
    // Without tracking, `entered` would come only with a button held down; with it, the row under
    // the mouse becomes the current one, which Return then takes.
    popup_->setMouseTracking(true);
    popup_->installEventFilter(this);
    connect(popup_, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid() && index.row() < int(hits_.size()))
            go(hits_[index.row()]);
    });
    connect(popup_, &QListView::entered, this, [this](const QModelIndex &index) { popup_->setCurrentIndex(index); });

    // textEdited comes from the user's changes only, so setting the text from code would not start
    // a search.
    connect(field_, &QLineEdit::textEdited, this, &FindController::search);

    findKey_ = new QAction(tr("Find"), window);
    findKey_->setObjectName(QStringLiteral("FindKey1"));
    findKey_->setShortcut(QKeySequence::Find);
    findKey_->setShortcutContext(Qt::WindowShortcut);
    window->addAction(findKey_);
    connect(findKey_, &QAction::triggered, this, [this] {
        field_->setFocus(Qt::ShortcutFocusReason);
        field_->selectAll();
        // The hits of the last search are kept, so the shortcut brings them back without retyping.
        if (!hits_.empty())
            showPopup();
    });

    // Only a widget of this window other than the field and popup is remembered. When the focus
    // arrives from nowhere, as on switching back from another program, `old` is null and the
    // earlier widget stays remembered.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (now == field_ && old && old != popup_ && old != field_ && old->window() == window_)
            before_ = old;
    });
}

void FindController::search(const QString &text)
{
    // hits_ and the popup's lines are replaced together and must stay in step, since clicks and
    // Return index hits_ by popup row.
    hits_ = catalogue::FindIndex::catalogue().match(text);
    QStringList texts;
    texts.reserve(qsizetype(hits_.size()));
    for (const catalogue::FindHit &hit : hits_)
        texts << hit.text();
    lines_->setStringList(texts);
    if (hits_.empty()) {
        popup_->hide();
        return;
    }
    showPopup();
}

void FindController::showPopup()
{
    // No row is chosen on opening, so Return takes the first hit and Down lands on row 0.
    popup_->setCurrentIndex({});
    popup_->clearSelection();
    const int lines = std::min(kPopupLines, int(hits_.size()));
    const int lineHeight = std::max(popup_->sizeHintForRow(0), popup_->fontMetrics().height());
    const int frame = 2 * popup_->frameWidth();
    // Wide enough for the longest line, up to half the screen.
    int width = popup_->sizeHintForColumn(0) + frame + popup_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    // The half-screen cap applies to the text's width only; the minimum and the field's own width
    // are applied after it and can exceed it.
    if (const QScreen *screen = field_->screen())
        width = std::min(width, screen->availableGeometry().width() / 2);
    const QSize size(std::max({kPopupWidth, field_->width(), width}), lineHeight * lines + frame);
    // Below the field, its right edge at the field's, kept on the screen.
    QPoint at = field_->mapToGlobal(QPoint(field_->width() - size.width(), field_->height()));
    if (const QScreen *screen = field_->screen()) {
        const QRect room = screen->availableGeometry();
        // std::clamp needs its upper bound to be no less than the lower. On a screen from 0 to 199
        // with a popup 300 wide, the bound would be -101; the inner max makes it 0, and the popup
        // starts at the left edge.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - size.width())));
    }
    popup_->setGeometry(QRect(at, size));
    if (!popup_->isVisible())
        popup_->show();
    field_->setFocus(Qt::PopupFocusReason);
}

void FindController::goToChosen()
{
    if (hits_.empty())
        return;
    // A hidden popup may still hold an old current row, so it is not asked; row 0 is then used, as
    // when nothing is chosen.
    const QModelIndex chosen = popup_->isVisible() ? popup_->currentIndex() : QModelIndex();
    const int row = chosen.isValid() && chosen.row() < int(hits_.size()) ? chosen.row() : 0;
    go(hits_[row]);
}

void FindController::go(const catalogue::FindHit &hit)
{
    popup_->hide();
    QWidget *page = hit.entry ? catalogue_->showEntry(*hit.entry) : nullptr;
    if (!page)
        return;
    QWidget *target = nullptr;
    if (!hit.isEntry()) {
        QWidget *control = page->findChild<QWidget *>(hit.control);
        target = control;
        if (auto *list = qobject_cast<QListWidget *>(control); list && hit.index >= 0) {
            // NoUpdate moves the current row without touching the selection, so going to a hit
            // does not alter what the user picked in the list.
            list->setCurrentRow(hit.index, QItemSelectionModel::NoUpdate);
            list->scrollToItem(list->item(hit.index));
        } else if (auto *box = qobject_cast<QGroupBox *>(control)) {
            // hit.index serves here as the button's id in the group; if no button has it, the box
            // itself stays the target.
            if (auto *group = box->findChild<QButtonGroup *>(); group && group->button(hit.index))
                target = group->button(hit.index);
        }
        // This must come before the visibility test below: a control on an inner tab not in front
        // would count as hidden and lose the focus to the page's first control.
        if (target)
            showInnerPagesOf(target, page);
    }
    // A character sharing the page with others is his own "Paste".
    QWidget *paste = page->findChild<QWidget *>(hit.entry->pasteName());
    if (hit.isEntry() && hit.entry->frame)
        target = paste;
    if (!target || !target->isVisibleTo(window_))
        target = widgets::firstControl(page, hit.entry->frame ? nullptr : paste);
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void FindController::giveFocusBack()
{
    popup_->hide();
    if (before_ && before_->isVisible() && before_->isEnabled())
        before_->setFocus(Qt::OtherFocusReason);
    else
        field_->clearFocus();
}

// True means the key is used up; false leaves it to the field's own handling. Both the field's and
// the popup's key presses come through here.
bool FindController::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        goToChosen();
        return true;
    case Qt::Key_Escape:
        giveFocusBack();
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
        if (hits_.empty())
            return false;
        // The first arrow or page key only reopens the popup and chooses nothing; the next one
        // moves.
        if (!popup_->isVisible()) {
            showPopup();
            return true;
        }
        const int last = int(hits_.size()) - 1;
        // One line less than a full popup, so a page step keeps a line of context. With 30 hits,
        // Page Down goes from no choice to row 11 and from row 25 to row 29, the last; Page Up
        // from row 5 stops at row 0.
        const int page = kPopupLines - 1;
        const QModelIndex current = popup_->currentIndex();
        int row = current.isValid() ? current.row() : -1;
        if (key == Qt::Key_Down)
            row = row < 0 ? 0 : std::min(last, row + 1);
        else if (key == Qt::Key_Up)
            row = row <= 0 ? 0 : row - 1;
        else if (key == Qt::Key_PageDown)
            row = std::min(last, std::max(0, row) + page);
        else
            row = std::max(0, row - page);
        popup_->setCurrentIndex(lines_->index(row));
        return true;
    }
    default:
        return false;
    }
}

bool FindController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Shift and the keypad flag are let through, since the keypad's Enter carries the latter.
        // Ctrl, Alt and the like go to the field untouched.
        if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
            return false;
        return handleKey(key->key());
    }
    if (watched == popup_) {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // A key refused here is sent to the field and meets this filter again as the field's
            // own; it is refused there too and so reaches the line edit.
            if (!(key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) && handleKey(key->key()))
                return true;
            // What is typed goes on into the field, which searches again.
            QCoreApplication::sendEvent(field_, event);
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // A press outside arrives here in the popup's coordinates. It closes the popup and is
            // used up, so the popup does not handle it further.
            if (!popup_->rect().contains(mouse->position().toPoint())) {
                popup_->hide();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
