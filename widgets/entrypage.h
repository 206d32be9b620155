#pragma once
// An entry's page, made from its declaration: its notes, its boxes of controls
// as declared, and "Summary" with the points field and "Paste".

#include "catalogue/entry.h"

#include <QHash>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QStyle;
class QWidget;

namespace widgets {

class EntryPage
{
public:
    // Makes the entry's widgets on `page`; its boxes are drawn by `boxStyle`
    // (their captions on the frame line) where one is given.
    EntryPage(const catalogue::EntryDecl &decl, QWidget *page, QStyle *boxStyle = nullptr);

    const catalogue::EntryDecl &decl() const { return *decl_; }
    QLineEdit *points() const { return points_; }  // null where the entry has none
    QPushButton *paste() const { return paste_; }
    QWidget *control(const QString &name) const { return controls_.value(name); }

    // The option values the controls hold now.
    catalogue::EntryState state() const;

    // Calls `changed` on every change of an option, and only then.
    void onOptionChanged(QObject *context, const std::function<void()> &changed) const;

    // Sets the controls to `state` as a user would, so that the points
    // follow, and then a points field that can be typed into to
    // `typedPoints` where given: true when the controls read back as `state`
    // (entrypagestate.cpp).
    bool setState(const catalogue::EntryState &state, const std::optional<QString> &typedPoints = {});

    // Brings the ranges that follow the options (EntryDecl::ranges) up to date,
    // pulling a value outside its new range into it, without a change signal.
    void adjustRanges() const;

private:
    void addNotes(QWidget *page) const;
    // What a screen reader calls the entry and each of its controls, said
    // without seeing the page: "Warboss equipment", "Ammo runt", "Warboss
    // points", "Paste Warboss".
    QString entryName() const;
    // `ordinal` numbers the unlabelled controls of a box that holds several
    // (1, 2, ...); 0 when the box holds one.
    QString accessibleNameOf(const catalogue::ControlDecl &control, const QString &boxCaption, int ordinal) const;
    void addFrame(QWidget *page);
    void addBox(const catalogue::BoxDecl &box, QWidget *page);
    void addSummary(QWidget *page);
    // A box captioned `title`, as shown, and named `name`.
    QWidget *frame(QWidget *host, const QString &title, QRect place, const QString &name) const;

    const catalogue::EntryDecl *decl_;
    QStyle *boxStyle_;
    QLineEdit *points_ = nullptr;
    QPushButton *paste_ = nullptr;
    QHash<QString, QWidget *> controls_;
};

} // namespace widgets
