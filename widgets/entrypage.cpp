#include "widgets/entrypage.h"

#include "widgets/compactstyle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

#include <map>

namespace catalogue {

namespace {

// Shared layout, in pixels on the entry's page.
const QRect kListBox(8, 0, 169, 141);
constexpr int kCounterBoxLeft = 184;
constexpr int kCounterBoxWidth = 137;
const QRect kMobsizeBox(264, 96, 57, 45);
const QRect kSummaryBox(328, 96, 121, 45);
constexpr int kLineStep = 24;

QString boxName(const EntryDecl &decl, const QString &caption)
{
    QString compact = caption;
    compact.remove(u' ');
    return decl.prefix + QStringLiteral("Box") + compact;
}

// The objectName of a box on an inner page: the page's name, "Box" and its caption.
QString innerBoxName(const ControlDecl &first)
{
    if (!first.boxName.isEmpty() || first.onPage.isEmpty())
        return first.boxName;
    QString compact = first.box;
    compact.remove(u' ');
    return first.onPage + QStringLiteral("Box") + compact;
}

// Like the platform's track bar: the minimum at the top, a tick per step, and
// the up key moving the handle up.
QSlider *makeSlider(QWidget *parent, const ControlDecl &c)
{
    auto *slider = new QSlider(Qt::Vertical, parent);
    slider->setRange(c.minimum, c.maximum);
    slider->setValue(c.start);
    slider->setInvertedAppearance(true);
    slider->setInvertedControls(true);
    slider->setTickPosition(QSlider::TicksRight);
    slider->setTickInterval(1);
    slider->setPageStep(1);
    return slider;
}

// A control without a box, at its own place: a check box or track bar as it
// is, a drop-down or counter behind its caption.
QWidget *makeAlone(QWidget *host, const ControlDecl &c)
{
    switch (c.kind) {
    case ControlKind::CheckBox: {
        auto *check = new QCheckBox(c.caption, host);
        check->setGeometry(c.geometry);
        return check;
    }
    case ControlKind::TrackBar: {
        QSlider *slider = makeSlider(host, c);
        slider->setGeometry(c.geometry);
        return slider;
    }
    case ControlKind::DropDown:
    case ControlKind::Counter:
        break;
    case ControlKind::CheckList:
    case ControlKind::ModelCount:
    case ControlKind::RadioGroup:
    case ControlKind::PageSet:
        Q_ASSERT_X(false, "EntryPage", "this kind of control always has a box");
        return nullptr;
    }
    // The label takes the width its caption needs, the control the rest.
    auto *line = new QWidget(host);
    line->setGeometry(c.geometry);
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    QWidget *widget = nullptr;
    if (c.kind == ControlKind::DropDown) {
        auto *combo = new QComboBox(line);
        combo->addItems(c.items);
        widget = combo;
    } else {
        auto *count = new CountEdit(line);
        count->setRange(c.minimum, c.maximum);
        count->setValue(c.start);
        widget = count;
    }
    if (!c.caption.isEmpty()) {
        auto *label = new QLabel(c.caption, line);
        label->setTextFormat(Qt::PlainText);
        label->setBuddy(widget);
        layout->addWidget(label);
    }
    layout->addWidget(widget, 1);
    return widget;
}

QGroupBox *makeBox(QWidget *page, const EntryDecl &decl, const QString &caption, QRect geometry,
                   const QString &name = {})
{
    auto *box = new QGroupBox(caption, page);
    box->setObjectName(name.isEmpty() ? boxName(decl, caption) : name);
    box->setGeometry(geometry);
    return box;
}

} // namespace

CountEdit::CountEdit(QWidget *parent)
    : QSpinBox(parent)
{
    lineEdit()->setReadOnly(true);
    setWrapping(false);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAlignment(Qt::AlignLeft);
}

EntryPage::EntryPage(const EntryDecl &decl, QWidget *page)
    : decl_(&decl)
{
    for (int i = 0; i < decl.notes.size(); ++i) {
        auto *note = new QLabel(decl.notes[i], page);
        note->setObjectName(decl.prefix + QStringLiteral("Note%1").arg(i + 1));
        note->setTextFormat(Qt::PlainText);
        note->setGeometry(8, 2 + 14 * i, 449, 14);
    }
    if (decl.frame) {
        // A named character: the description at the left, "Paste" in a small box at the right.
        QGroupBox *frame = makeBox(page, decl, decl.frame->caption, decl.frame->geometry);
        const QStringList &lines = decl.frame->description;
        const int firstTop = lines.size() == 1 ? 28 : 20;
        for (int i = 0; i < lines.size(); ++i) {
            auto *line = new QLabel(lines[i], frame);
            line->setTextFormat(Qt::PlainText);
            line->setGeometry(8, firstTop + 16 * i - 2, 158, 15);
        }
        auto *buttonBox = new QGroupBox(frame);
        buttonBox->setObjectName(decl.prefix + QStringLiteral("PasteBox"));
        buttonBox->setGeometry(168, 8, 49, 45);
        paste_ = new QPushButton(QStringLiteral("Paste"), buttonBox);
        paste_->setObjectName(decl.pasteName());
        paste_->setGeometry(6, 16, 37, 21);
        return;
    }

    // Inner page sets first, so that the controls declared on their pages find them.
    QHash<QString, QWidget *> innerPages;
    for (const ControlDecl &c : decl.controls) {
        if (c.kind != ControlKind::PageSet)
            continue;
        auto *pages = new QTabWidget(page);
        pages->setObjectName(c.name);
        pages->setGeometry(c.geometry);
        // No frame around the pages: a corner they leave free can hold the
        // entry's own boxes ("Mobsize", "Summary") without a line through them.
        pages->setDocumentMode(true);
        CompactStyle::apply(pages->findChild<QTabBar *>());
        for (int i = 0; i < c.items.size(); ++i) {
            auto *inner = new QWidget(pages);
            inner->setObjectName(c.pageNames.value(i));
            pages->addTab(inner, c.items[i]);
            innerPages.insert(inner->objectName(), inner);
        }
        pages->setCurrentIndex(c.start);
        controls_.insert(c.name, pages);
    }

    // Controls grouped by the page and the box they stand in, boxes in order
    // of first mention; a control without a box stands alone.
    std::vector<QString> boxOrder;
    std::map<QString, std::vector<const ControlDecl *>> boxes;
    for (const ControlDecl &c : decl.controls) {
        if (c.kind == ControlKind::PageSet)
            continue;
        const QString key = c.onPage + u'\n' + (c.box.isEmpty() ? u'\n' + c.name : c.box);
        if (!boxes.count(key))
            boxOrder.push_back(key);
        boxes[key].push_back(&c);
    }

    QHash<QWidget *, int> freeTops;  // boxes without a declared place stack below "Special equipment"
    for (const QString &key : boxOrder) {
        const std::vector<const ControlDecl *> &members = boxes[key];
        const ControlDecl &first = *members.front();
        const QString &caption = first.box;
        const int lines = int(members.size());
        QWidget *host = first.onPage.isEmpty() ? page : innerPages.value(first.onPage);
        Q_ASSERT_X(host, "EntryPage", qPrintable(first.onPage));
        if (!host)
            continue;
        int &nextFreeTop = freeTops[host];
        const QString ownName = innerBoxName(first);

        if (caption.isEmpty()) {
            if (QWidget *widget = makeAlone(host, first)) {
                widget->setObjectName(first.name);
                controls_.insert(first.name, widget);
            }
            continue;
        }

        switch (first.kind) {
        case ControlKind::CheckList: {
            QGroupBox *box = makeBox(host, decl, caption, first.geometry.isNull() ? kListBox : first.geometry,
                                     ownName);
            auto *list = new QListWidget(box);
            list->setObjectName(first.name);
            list->setGeometry(8, 16, box->width() - 16, box->height() - 25);  // fills its box
            for (const QString &text : first.items) {
                auto *item = new QListWidgetItem(text, list);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
            }
            controls_.insert(first.name, list);
            break;
        }
        case ControlKind::ModelCount: {
            QGroupBox *box = makeBox(host, decl, caption,
                                     first.geometry.isNull() ? kMobsizeBox : first.geometry, ownName);
            auto *count = new CountEdit(box);
            count->setObjectName(first.name);
            count->setGeometry(8, 16, 40, 21);
            count->setRange(first.minimum, first.maximum);
            count->setValue(first.start);
            controls_.insert(first.name, count);
            break;
        }
        case ControlKind::RadioGroup: {
            // Choices fill the columns one after the other, each from the top.
            const int columns = std::max(1, first.columns);
            const int rows = (int(first.items.size()) + columns - 1) / columns;
            const QRect geometry = first.geometry.isNull()
                                       ? QRect(kCounterBoxLeft, nextFreeTop, kCounterBoxWidth, 21 + 18 * rows)
                                       : first.geometry;
            const int columnWidth = (geometry.width() - 16) / columns;
            QGroupBox *box = makeBox(host, decl, caption, geometry, first.name);
            auto *group = new QButtonGroup(box);
            for (int i = 0; i < first.items.size(); ++i) {
                auto *radio = new QRadioButton(first.items[i], box);
                radio->setGeometry(8 + columnWidth * (i / rows), 16 + 18 * (i % rows), columnWidth, 17);
                radio->setChecked(i == first.start);
                group->addButton(radio, i);
            }
            controls_.insert(first.name, box);
            nextFreeTop = std::max(nextFreeTop, geometry.bottom() + 1);
            break;
        }
        case ControlKind::Counter:
        case ControlKind::CheckBox:
        case ControlKind::DropDown:
        case ControlKind::TrackBar: {
            const QRect geometry = first.geometry.isNull()
                                       ? QRect(kCounterBoxLeft, nextFreeTop, kCounterBoxWidth,
                                               21 + kLineStep * lines)
                                       : first.geometry;
            QGroupBox *box = makeBox(host, decl, caption, geometry, ownName);
            for (int i = 0; i < lines; ++i) {
                const ControlDecl &c = *members[i];
                const int top = 16 + kLineStep * i;
                QWidget *widget = nullptr;
                if (c.kind == ControlKind::Counter) {
                    auto *label = new QLabel(c.caption, box);
                    // The count keeps to the box's right edge: a wider box gives a long label room.
                    // A count that can reach two digits needs a wider edit to show them.
                    const int countWidth = c.maximum >= 10 ? 40 : 32;
                    label->setGeometry(8, top + 3, geometry.width() - 17 - countWidth, 15);
                    auto *count = new CountEdit(box);
                    count->setGeometry(geometry.width() - 9 - countWidth, top, countWidth, 21);
                    count->setRange(c.minimum, c.maximum);
                    count->setValue(c.start);
                    widget = count;
                } else if (c.kind == ControlKind::CheckBox) {
                    auto *check = new QCheckBox(c.caption, box);
                    check->setGeometry(8, top, geometry.width() - 16, 21);
                    widget = check;
                } else if (c.kind == ControlKind::DropDown) {
                    auto *combo = new QComboBox(box);
                    combo->addItems(c.items);
                    combo->setGeometry(8, top, geometry.width() - 16, 21);
                    widget = combo;
                } else {
                    QSlider *slider = makeSlider(box, c);
                    const int height = geometry.height() - 24;
                    slider->setGeometry(8, 16, 24, height);
                    for (int end = 0; end < std::min(2, int(c.items.size())); ++end) {
                        auto *label = new QLabel(c.items[end], box);
                        label->setTextFormat(Qt::PlainText);
                        label->setGeometry(36, end == 0 ? 16 : 16 + height - 15, geometry.width() - 44, 15);
                    }
                    widget = slider;
                }
                widget->setObjectName(c.name);
                controls_.insert(c.name, widget);
            }
            nextFreeTop = std::max(nextFreeTop, geometry.bottom() + 1);
            break;
        }
        case ControlKind::PageSet:
            break;  // made above
        }
    }

    QGroupBox *summary = makeBox(page, decl, QStringLiteral("Summary"), kSummaryBox);
    auto *pointsLabel = new QLabel(QStringLiteral("Points"), summary);
    pointsLabel->setGeometry(6, 19, 34, 15);
    points_ = new QLineEdit(summary);
    points_->setObjectName(decl.pointsName());
    points_->setGeometry(40, 16, 33, 21);
    points_->setText(pointsText(decl, EntryState::initial(decl)));
    points_->setReadOnly(!decl.editablePoints);
    points_->setEnabled(decl.editablePoints);
    paste_ = new QPushButton(QStringLiteral("Paste"), summary);
    paste_->setObjectName(decl.pasteName());
    paste_->setGeometry(78, 16, 37, 21);
}

EntryState EntryPage::state() const
{
    EntryState state = EntryState::initial(*decl_);
    for (const ControlDecl &c : decl_->controls) {
        QWidget *widget = controls_.value(c.name);
        switch (c.kind) {
        case ControlKind::CheckList: {
            auto *list = static_cast<QListWidget *>(widget);
            QStringList ticked;
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->checkState() == Qt::Checked)
                    ticked << list->item(i)->text();
            state.tick(c.name, ticked);
            break;
        }
        case ControlKind::Counter:
        case ControlKind::ModelCount:
            state.set(c.name, static_cast<QSpinBox *>(widget)->value());
            break;
        case ControlKind::TrackBar:
            state.set(c.name, static_cast<QSlider *>(widget)->value());
            break;
        case ControlKind::PageSet:
            state.set(c.name, static_cast<QTabWidget *>(widget)->currentIndex());
            break;
        case ControlKind::RadioGroup:
            state.set(c.name, widget->findChild<QButtonGroup *>()->checkedId());
            break;
        case ControlKind::DropDown:
            state.set(c.name, static_cast<QComboBox *>(widget)->currentIndex());
            break;
        case ControlKind::CheckBox:
            state.check(c.name, static_cast<QCheckBox *>(widget)->isChecked());
            break;
        }
    }
    return state;
}

void EntryPage::onOptionChanged(QObject *context, const std::function<void()> &changed) const
{
    for (const ControlDecl &c : decl_->controls) {
        QWidget *widget = controls_.value(c.name);
        switch (c.kind) {
        case ControlKind::CheckList:
            QObject::connect(static_cast<QListWidget *>(widget), &QListWidget::itemChanged, context,
                             [changed](QListWidgetItem *) { changed(); });
            break;
        case ControlKind::Counter:
        case ControlKind::ModelCount:
            QObject::connect(static_cast<QSpinBox *>(widget), &QSpinBox::valueChanged, context,
                             [changed](int) { changed(); });
            break;
        case ControlKind::TrackBar:
            QObject::connect(static_cast<QSlider *>(widget), &QSlider::valueChanged, context,
                             [changed](int) { changed(); });
            break;
        case ControlKind::PageSet:
            QObject::connect(static_cast<QTabWidget *>(widget), &QTabWidget::currentChanged, context,
                             [changed](int) { changed(); });
            break;
        case ControlKind::RadioGroup:
            QObject::connect(widget->findChild<QButtonGroup *>(), &QButtonGroup::idToggled, context,
                             [changed](int, bool on) {
                                 if (on)
                                     changed();
                             });
            break;
        case ControlKind::DropDown:
            QObject::connect(static_cast<QComboBox *>(widget), &QComboBox::currentIndexChanged, context,
                             [changed](int) { changed(); });
            break;
        case ControlKind::CheckBox:
            QObject::connect(static_cast<QCheckBox *>(widget), &QCheckBox::toggled, context,
                             [changed](bool) { changed(); });
            break;
        }
    }
}

void EntryPage::adjustRanges() const
{
    if (!decl_->ranges)
        return;
    for (const ControlRange &range : decl_->ranges(state())) {
        QWidget *widget = controls_.value(range.name);
        // Quietly: the change is part of the recompute that asked for it.
        const QSignalBlocker blocker(widget);
        if (auto *slider = qobject_cast<QSlider *>(widget))
            slider->setRange(range.minimum, range.maximum);
        else if (auto *count = qobject_cast<QSpinBox *>(widget))
            count->setRange(range.minimum, range.maximum);
    }
}

} // namespace catalogue
