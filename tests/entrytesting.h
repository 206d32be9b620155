#pragma once
// Helpers shared by the catalogue tests: building an entry's option state from
// a literal, the row a paste writes, and a table of entry cases checked against
// the rules. The helpers that drive the window are in entrywindowtesting.h.

#include "catalogue/entries.h"
#include "catalogue/recipe.h"

#include <algorithm>

#include <QTest>
#include <QVariantMap>

namespace entrytesting {

// A state far from the start: every other item ticked, every number at the
// far end of its range, pulled back into the ranges that follow the options.
inline catalogue::EntryState farState(const catalogue::EntryDecl &decl)
{
    using namespace catalogue;
    EntryState state = EntryState::initial(decl);
    for (const ControlDecl *c : controlsOf(decl)) {
        if (c->kind == ControlKind::CheckList) {
            QStringList items;
            for (int i = 1; i < c->items.size(); i += 2)
                items << c->items[i];
            state.tick(c->name, items);
        } else {
            state.set(c->name, c->maximum);
        }
    }
    if (decl.ranges)
        for (const ControlRange &range : decl.ranges(state))
            state.set(range.name, std::clamp(state.value(range.name), range.minimum, range.maximum));
    return state;
}

// Options as a map: a string list ticks items of a check list, a number sets a
// counter, count or track bar, a bool ticks a check box, a string picks a choice
// (a radio item, a drop-down item or an inner page). A name the entry has no
// control for, or an item its control does not offer, throws (EntryState
// refuses it); checkEntryCase() reports such a case as a failure of its own.
inline catalogue::EntryState stateOf(const catalogue::EntryDecl &decl, const QVariantMap &options)
{
    catalogue::EntryState state = catalogue::EntryState::initial(decl);
    for (auto it = options.begin(); it != options.end(); ++it) {
        switch (it.value().typeId()) {
        case QMetaType::QStringList:
            state.tick(it.key(), it.value().toStringList());
            break;
        case QMetaType::Int:
            state.set(it.key(), it.value().toInt());
            break;
        case QMetaType::Bool:
            state.check(it.key(), it.value().toBool());
            break;
        default:
            state.choose(it.key(), it.value().toString());
        }
    }
    return state;
}

// What is wrong with a map of options for an entry: a name it has no control
// for, or an item that control does not offer; empty when nothing is.
inline QString unknownOption(const catalogue::EntryDecl &decl, const QVariantMap &options)
{
    for (auto it = options.begin(); it != options.end(); ++it) {
        const catalogue::ControlDecl *control = decl.control(it.key());
        if (!control)
            return decl.prefix + QStringLiteral(" has no control ") + it.key();
        QStringList items;
        if (it.value().typeId() == QMetaType::QStringList)
            items = it.value().toStringList();
        else if (it.value().typeId() == QMetaType::QString)
            items = {it.value().toString()};
        for (const QString &item : items)
            if (!control->items.contains(item))
                return it.key() + QStringLiteral(" offers no ") + item;
    }
    return {};
}

inline QStringList cells(const armylist::Row &row)
{
    return QStringList(row.begin(), row.end());
}

// Columns 1 to 13 as "Paste" writes them, column 12 being the points field.
inline QStringList pastedRow(const catalogue::EntryDecl &decl, const catalogue::EntryState &state)
{
    armylist::Row row = decl.row(state);
    armylist::cell(row, armylist::kCostColumn) = catalogue::pointsText(decl, state);
    return cells(row);
}

// The columns of a table of entry cases: the entry's prefix, its options (as
// stateOf reads them), the price and columns 1 to 13 of the row it pastes.
inline void addEntryColumns()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<int>("price");
    QTest::addColumn<QStringList>("row");
}

// Checks the current case of such a table against the entry's rules.
inline void checkEntryCase()
{
    QFETCH(QString, prefix);
    QFETCH(QVariantMap, options);
    QFETCH(int, price);
    QFETCH(QStringList, row);
    const catalogue::EntryDecl *decl = catalogue::findEntry(prefix);
    QVERIFY2(decl, qPrintable(prefix));
    const QString unknown = unknownOption(*decl, options);
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown));
    const catalogue::EntryState state = stateOf(*decl, options);
    QCOMPARE(decl->points(state), price);
    QCOMPARE(pastedRow(*decl, state), row);
}

// The row a mob of Lootas pastes: used by the rule table and the window tests.
inline QStringList lootasRow(int models, const QString &gear, int price)
{
    return {QString::number(models) + QStringLiteral(" Lootas"), "4", "2", "3", "4", "1", "2", "2", "7", "5+",
            gear, QString::number(price), "HS"};
}

} // namespace entrytesting
