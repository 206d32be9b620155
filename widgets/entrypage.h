#pragma once
// An entry's page, generated from its declaration with the shared layout: the
// check list in "Equipment" or "Vehicle upgrades", the counters in "Special
// equipment", the model count in "Mobsize", other boxes as declared, and
// "Summary" with the points field and "Paste".

#include "catalogue/entry.h"

#include <QHash>
#include <QSpinBox>

class QLineEdit;
class QPushButton;

namespace catalogue {

// A count the user changes only with the arrows (or the arrow keys), never by typing.
class CountEdit : public QSpinBox
{
    Q_OBJECT
public:
    explicit CountEdit(QWidget *parent = nullptr);
};

class EntryPage
{
public:
    EntryPage(const EntryDecl &decl, QWidget *page);

    const EntryDecl &decl() const { return *decl_; }
    QLineEdit *points() const { return points_; }  // null where the entry has none
    QPushButton *paste() const { return paste_; }
    QWidget *control(const QString &name) const { return controls_.value(name); }

    // The option values the controls hold now.
    EntryState state() const;

    // Calls `changed` on every change of an option, and only then.
    void onOptionChanged(QObject *context, const std::function<void()> &changed) const;

    // Brings the ranges that follow the options (EntryDecl::ranges) up to date,
    // pulling a value outside its new range into it, without a change signal.
    void adjustRanges() const;

private:
    const EntryDecl *decl_;
    QLineEdit *points_ = nullptr;
    QPushButton *paste_ = nullptr;
    QHash<QString, QWidget *> controls_;
};

} // namespace catalogue
