#include "widgets/entrypage.h"

#include "widgets/controlkinds.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

namespace catalogue {

EntryPage::EntryPage(const EntryDecl &decl, QWidget *page, QStyle *boxStyle)
    : decl_(&decl), boxStyle_(boxStyle)
{
    addNotes(page);
    if (decl.frame) {
        addFrame(page);
        return;
    }
    for (const BoxDecl &box : decl.boxes)
        addBox(box, page);
    adjustRanges();
    addSummary(page);
}

void EntryPage::addNotes(QWidget *page) const
{
    for (int i = 0; i < decl_->notes.size(); ++i) {
        auto *note = new QLabel(decl_->notes[i], page);
        note->setObjectName(decl_->prefix + QStringLiteral("Note%1").arg(i + 1));
        note->setTextFormat(Qt::PlainText);
        note->setGeometry(8, 2 + 14 * i, 449, 14);
    }
}

QWidget *EntryPage::frame(QWidget *host, const QString &caption, QRect place, const QString &name) const
{
    auto *box = new QGroupBox(caption, host);
    box->setObjectName(name);
    box->setGeometry(place);
    if (boxStyle_)
        box->setStyle(boxStyle_);
    return box;
}

// A named character: the description at the left, "Paste" in a small box at the right.
void EntryPage::addFrame(QWidget *page)
{
    const EntryFrame &decl = *decl_->frame;
    QWidget *box = frame(page, decl.caption, decl.geometry,
                         boxName(*decl_, BoxDecl{decl.caption, decl.geometry, {}}));
    const int firstTop = decl.description.size() == 1 ? 28 : 20;
    for (int i = 0; i < decl.description.size(); ++i) {
        auto *line = new QLabel(decl.description[i], box);
        line->setTextFormat(Qt::PlainText);
        line->setGeometry(8, firstTop + 16 * i - 2, 158, 15);
    }
    QWidget *buttonBox = frame(box, {}, QRect(168, 8, 49, 45), decl_->prefix + QStringLiteral("PasteBox"));
    paste_ = new QPushButton(QStringLiteral("Paste"), buttonBox);
    paste_->setObjectName(decl_->pasteName());
    paste_->setGeometry(6, 16, 37, 21);
}

// A box and its controls, one per line; without a caption, its control alone at its place.
void EntryPage::addBox(const BoxDecl &box, QWidget *page)
{
    QWidget *host = box.onPage.isEmpty() ? page : page->findChild<QWidget *>(box.onPage);
    Q_ASSERT_X(host, "EntryPage", qPrintable(box.onPage));
    if (!host)
        return;
    const bool framed = !box.caption.isEmpty();
    QWidget *parent = framed ? frame(host, box.caption, box.place, boxName(*decl_, box)) : host;
    for (int line = 0; line < int(box.controls.size()); ++line) {
        const ControlDecl &c = box.controls[line];
        QWidget *widget = controlKind(c.kind).make(
            c, framed ? ControlSlot{parent, parent->rect(), line, true} : ControlSlot{host, box.place, 0, false});
        widget->setObjectName(c.name);
        controls_.insert(c.name, widget);
    }
}

void EntryPage::addSummary(QWidget *page)
{
    const QString caption = QStringLiteral("Summary");
    QWidget *summary = frame(page, caption, kSummaryPlace, boxName(*decl_, BoxDecl{caption, kSummaryPlace, {}}));
    auto *pointsLabel = new QLabel(QStringLiteral("Points"), summary);
    pointsLabel->setGeometry(6, 19, 34, 15);
    points_ = new QLineEdit(summary);
    points_->setObjectName(decl_->pointsName());
    points_->setGeometry(40, 16, 33, 21);
    points_->setText(pointsText(*decl_, EntryState::initial(*decl_)));
    points_->setReadOnly(!decl_->editablePoints);
    points_->setEnabled(decl_->editablePoints);
    if (decl_->editablePoints) {
        // Typed points become the row's cost, which the totals must be able to
        // sum: whole numbers only (the model count still writes its own).
        static const QRegularExpression wholePoints(QStringLiteral("[0-9]{0,4}"));
        points_->setValidator(new QRegularExpressionValidator(wholePoints, points_));
    }
    paste_ = new QPushButton(QStringLiteral("Paste"), summary);
    paste_->setObjectName(decl_->pasteName());
    paste_->setGeometry(78, 16, 37, 21);
}

EntryState EntryPage::state() const
{
    EntryState state = EntryState::initial(*decl_);
    for (const BoxDecl &box : decl_->boxes)
        for (const ControlDecl &c : box.controls)
            controlKind(c.kind).read(controls_.value(c.name), c, state);
    return state;
}

void EntryPage::onOptionChanged(QObject *context, const std::function<void()> &changed) const
{
    for (const BoxDecl &box : decl_->boxes)
        for (const ControlDecl &c : box.controls)
            controlKind(c.kind).watch(controls_.value(c.name), context, changed);
}

void EntryPage::adjustRanges() const
{
    if (!decl_->ranges)
        return;
    for (const ControlRange &range : decl_->ranges(state())) {
        QWidget *widget = controls_.value(range.name);
        // Quietly: the change is part of the recompute (or the making) that asked for it.
        const QSignalBlocker blocker(widget);
        if (auto *slider = qobject_cast<QSlider *>(widget))
            slider->setRange(range.minimum, range.maximum);
        else if (auto *count = qobject_cast<QSpinBox *>(widget))
            count->setRange(range.minimum, range.maximum);
    }
}

} // namespace catalogue
