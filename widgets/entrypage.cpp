/*
 * Builds an entry's widgets from its declaration and reads their values back. An entry with a
 * frame gets its notes and that frame; one without gets its notes, its boxes, their first ranges
 * and the summary, in that order. addBox() makes each control through the row of its kind and
 * files it in controls_ under its declared name. state(), onOptionChanged() and adjustRanges()
 * walk the declaration again and find the widgets by those names, so they need the boxes made
 * first.
 */
#include "widgets/entrypage.h"

#include "catalogue/layout.h"
#include "widgets/controlkinds.h"

#include <QGroupBox>

#include <algorithm>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace widgets {

using namespace catalogue;

// Keeps pointers to `decl` and `boxStyle` without owning them: both must outlive what uses them
// here.
EntryPage::EntryPage(const EntryDecl &decl, QWidget *page, QStyle *boxStyle)
    : decl_(&decl), boxStyle_(boxStyle)
{
    addNotes(page);
    // A framed entry stops here, so points_ stays null and controls_ stays empty. state() looks up
    // a widget for every control in decl.boxes, so such an entry must declare none.
    if (decl.frame) {
        addFrame(page);
        return;
    }
    for (const BoxDecl &box : decl.boxes)
        addBox(box, page);
    // Only after the last box: the ranges are worked out from state(), which reads every declared
    // control.
    adjustRanges();
    addSummary(page);
}

void EntryPage::addNotes(QWidget *page) const
{
    for (int i = 0; i < decl_->notes.size(); ++i) {
        auto *note = new QLabel(translated(decl_->notes[i]), page);
        note->setObjectName(decl_->prefix + QStringLiteral("Note%1").arg(i + 1));
        // Left to itself a QLabel guesses the format, and text that looks like markup would be
        // shown as rich text.
        note->setTextFormat(Qt::PlainText);
        note->setGeometry(layout::noteLine(i));
    }
}

QWidget *EntryPage::frame(QWidget *host, const QString &title, QRect place, const QString &name) const
{
    auto *box = new QGroupBox(title, host);
    box->setObjectName(name);
    box->setGeometry(place);
    // setStyle() takes no ownership of the style.
    if (boxStyle_)
        box->setStyle(boxStyle_);
    return box;
}

// A named character: the description at the left, "Paste" in a small box at the right.
void EntryPage::addFrame(QWidget *page)
{
    // The caller has checked that the frame is there; without one this would read an empty
    // optional.
    const EntryFrame &decl = *decl_->frame;
    // The frame is not among the declared boxes, so a passing BoxDecl without controls stands in
    // for it to get a name. The name is made from caption(), the visible title from
    // shownCaption().
    QWidget *box = frame(page, decl.shownCaption(), decl.geometry,
                         boxName(*decl_, BoxDecl{decl.caption(), decl.geometry, {}}));
    const int lines = int(decl.description.size());
    for (int i = 0; i < lines; ++i) {
        auto *line = new QLabel(translated(decl.description[i]), box);
        line->setTextFormat(Qt::PlainText);
        line->setGeometry(layout::descriptionLine(lines, i));
    }
    // A child of the frame, so its place is counted from the frame's corner, not the page's.
    QWidget *buttonBox = frame(box, {}, layout::kCharacterPasteBox, decl_->prefix + QStringLiteral("PasteBox"));
    paste_ = new QPushButton(QCoreApplication::translate("catalogue", "Paste"), buttonBox);
    paste_->setObjectName(decl_->pasteName());
    paste_->setAccessibleName(QCoreApplication::translate("catalogue", "Paste %1").arg(entryName()));
    paste_->setGeometry(layout::kCharacterPaste);
}

// A box and its controls, one per line; without a caption, its control alone at its place.
void EntryPage::addBox(const BoxDecl &box, QWidget *page)
{
    // An inner page is found by its object name at any depth, so the box whose control makes that
    // page must be declared before the boxes that stand on it.
    QWidget *host = box.onPage.isEmpty() ? page : page->findChild<QWidget *>(box.onPage);
    Q_ASSERT_X(host, "EntryPage", qPrintable(box.onPage));
    if (!host)
        return;
    // Without a frame the control is a direct child of the host and box.place is its own place.
    // Every control of such a box would get that same place, hence one control only.
    const bool framed = !box.caption.isEmpty();
    QWidget *parent = framed ? frame(host, translated(box.caption), box.place, boxName(*decl_, box)) : host;
    // A box on an inner page is told apart from its namesakes on the other pages by that page's tab.
    QString spokenBox = framed ? translated(box.caption) : QString();
    QString pageCaption;
    if (!box.onPage.isEmpty()) {
        // The control that makes the inner pages lists their names and their tab texts in
        // parallel: a page found at index 1 of pageNames has its caption in items[1].
        for (const BoxDecl &other : decl_->boxes)
            for (const ControlDecl &c : other.controls)
                if (const qsizetype at = c.pageNames.indexOf(box.onPage); at >= 0 && at < c.items.size())
                    pageCaption = translated(c.items[at]);
        // Tab first, then box: "Weapons" on the tab "Left" is spoken as "Left, Weapons".
        if (!pageCaption.isEmpty())
            spokenBox = spokenBox.isEmpty()
                            ? pageCaption
                            : QCoreApplication::translate("catalogue", "%1, %2").arg(pageCaption, spokenBox);
    }
    const auto unlabelled = std::count_if(box.controls.begin(), box.controls.end(),
                                          [](const ControlDecl &c) { return c.label.isEmpty(); });
    int ordinal = 0;
    for (int line = 0; line < int(box.controls.size()); ++line) {
        const ControlDecl &c = box.controls[line];
        QWidget *widget = controlKind(c.kind).make(
            c, framed ? ControlSlot{parent, parent->rect(), line, true} : ControlSlot{host, box.place, 0, false});
        widget->setObjectName(c.name);
        // Only unlabelled controls use up a number, and only where there are several. Unlabelled,
        // labelled, unlabelled gives 1, 0, 2; a lone unlabelled control gets 0.
        if (c.label.isEmpty() && unlabelled > 1)
            ++ordinal;
        QString accessible = accessibleNameOf(c, spokenBox, c.label.isEmpty() && unlabelled > 1 ? ordinal : 0);
        // Radio groups and check boxes may come back without a name because their own text serves.
        // On an inner page that text would not tell the tab, so a name is made after all.
        if (accessible.isEmpty() && !pageCaption.isEmpty())
            accessible = c.label.isEmpty() ? spokenBox : translated(c.label);
        // Names built from spokenBox already begin with the tab. One taken from a label does not:
        // "Shield" on the tab "Left" becomes "Left, Shield".
        if (!pageCaption.isEmpty() && !accessible.startsWith(pageCaption))
            accessible = QCoreApplication::translate("catalogue", "%1, %2").arg(pageCaption, accessible);
        if (!accessible.isEmpty())
            widget->setAccessibleName(accessible);
        // Names must be unique within the entry: a second control of the same name would replace
        // the first here.
        controls_.insert(c.name, widget);
    }
}

QString EntryPage::entryName() const
{
    return translated(decl_->frame ? decl_->frame->name : decl_->page.last());
}

QString EntryPage::accessibleNameOf(const ControlDecl &control, const QString &boxCaption, int ordinal) const
{
    // Comes before the choice by kind, so numbered radio groups and check boxes get a name too:
    // the second in "Weapons" is "Weapons 2". Check lists go on to the switch, which names them
    // after the entry.
    if (ordinal > 0 && !boxCaption.isEmpty() && control.kind != ControlKind::CheckList)
        return QCoreApplication::translate("catalogue", "%1 %2").arg(boxCaption).arg(ordinal);
    switch (control.kind) {
    case ControlKind::CheckList:
        // "Equipment" or "Vehicle upgrades" alone would not say whose.
        return QCoreApplication::translate("catalogue", "%1 %2")
            .arg(entryName(), boxCaption.isEmpty() ? QCoreApplication::translate("catalogue", "equipment")
                                                   : boxCaption.toLower());
    case ControlKind::Counter:
    case ControlKind::DropDown:
        // By their own captions, not the box's they share.
        return control.label.isEmpty() ? boxCaption : translated(control.label);
    case ControlKind::ModelCount:
    case ControlKind::TrackBar:
    case ControlKind::PageSet:
        return boxCaption.isEmpty() ? entryName() : boxCaption;
    case ControlKind::RadioGroup:
    case ControlKind::CheckBox:
        break;  // a group's title and a box's text already name them
    }
    return {};
}

void EntryPage::addSummary(QWidget *page)
{
    // Marked for translation but kept as source text: boxName() gets it as it stands, and only the
    // title on show is translated.
    const QString caption = QStringLiteral(QT_TRANSLATE_NOOP("catalogue", "Summary"));
    QWidget *summary = frame(page, translated(caption), layout::kSummaryBox,
                             boxName(*decl_, BoxDecl{caption, layout::kSummaryBox, {}}));
    auto *pointsLabel = new QLabel(QCoreApplication::translate("catalogue", "Points"), summary);
    pointsLabel->setGeometry(layout::kPointsLabel);
    points_ = new QLineEdit(summary);
    points_->setObjectName(decl_->pointsName());
    points_->setAccessibleName(QCoreApplication::translate("catalogue", "%1 points").arg(entryName()));
    points_->setGeometry(layout::kPointsField);
    // Taken from the declaration's initial state, not from the widgets.
    points_->setText(pointsText(*decl_, EntryState::initial(*decl_)));
    points_->setReadOnly(!decl_->editablePoints);
    points_->setEnabled(decl_->editablePoints);
    if (decl_->editablePoints) {
        // Typed points become the row's cost, which the totals must be able to
        // sum: whole numbers only (the model count still writes its own).
        static const QRegularExpression wholePoints(QStringLiteral("[0-9]{0,4}"));
        // The pattern must match the whole text: empty up to "9999". A validator checks typing
        // only, so setText() can still write any text.
        points_->setValidator(new QRegularExpressionValidator(wholePoints, points_));
    }
    paste_ = new QPushButton(QCoreApplication::translate("catalogue", "Paste"), summary);
    paste_->setObjectName(decl_->pasteName());
    paste_->setAccessibleName(QCoreApplication::translate("catalogue", "Paste %1").arg(entryName()));
    paste_->setGeometry(layout::kSummaryPaste);
}

EntryState EntryPage::state() const
{
    // Starts from a complete state; each control's read then puts its own value into it.
    EntryState state = EntryState::initial(*decl_);
    for (const BoxDecl &box : decl_->boxes)
        for (const ControlDecl &c : box.controls)
            controlKind(c.kind).read(controls_.value(c.name), c, state);
    return state;
}

// Watches the declared controls only: typing into the points field is no change of an option.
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
    // All ranges come from one reading of the state, taken before the first is set. A value pulled
    // in by one range does not affect the others until the next call.
    for (const ControlRange &range : decl_->ranges(state())) {
        const ControlDecl *control = decl_->control(range.name);
        const auto setRange = control ? controlKind(control->kind).setRange : nullptr;
        // A range for a control the entry lacks, or of a kind without one, is
        // a mistake in the declaration.
        Q_ASSERT_X(setRange, "EntryPage::adjustRanges", qPrintable(range.name));
        if (!setRange)
            continue;
        QWidget *widget = controls_.value(range.name);
        // Quietly: the change is part of the recompute (or the making) that asked for it.
        const QSignalBlocker blocker(widget);
        // The blocker above lasts to the end of this turn of the loop. A value of 5 given the
        // range 0 to 3 becomes 3 with no signal, so whoever needs it must read it again.
        setRange(widget, range.minimum, range.maximum);
    }
}

} // namespace widgets
