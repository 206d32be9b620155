#pragma once
// Helpers shared by the catalogue tests that drive the window: reading the
// grid and the controls, and clicking controls as a user.

#include "entrytesting.h"

#include "app/mainwindow.h"
#include "widgets/armygrid.h"
#include "widgets/catalogueview.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTabWidget>

namespace entrytesting {

// Shows the catalogue page at a path of captions as a user does, choosing its
// tab at every level: its controls exist from then on. False where a caption
// has no tab.
inline bool showPage(const QWidget *window, const QStringList &path)
{
    auto *pages = window->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    for (const QString &caption : path) {
        int index = -1;
        for (int i = 0; pages && i < pages->count(); ++i)
            if (pages->tabText(i) == caption)
                index = i;
        if (index < 0)
            return false;
        pages->setCurrentIndex(index);
        pages = pages->currentWidget()->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly);
    }
    return true;
}

// Shows the page an entry stands on.
inline bool showEntry(const QWidget *window, const QString &prefix)
{
    const catalogue::EntryDecl *decl = catalogue::findEntry(prefix);
    return decl && showPage(window, decl->page);
}

// Makes the controls of every catalogue page, as showing each would.
inline void buildAllPages(const QWidget *window)
{
    window->findChild<widgets::Catalogue *>()->buildAllPages();
}

inline QStringList gridRow(const widgets::ArmyGrid *grid, int row)
{
    QStringList texts;
    for (int c = 1; c <= armylist::kColumns; ++c)
        texts << grid->cellText(c, row);
    return texts;
}

inline QString labelText(const TOrks &w, const char *name)
{
    return w.findChild<QLabel *>(QLatin1String(name))->text();
}

// What a named control shows a user: the caption of the box it stands in, its
// text or the label on its line, and for a count its range and start.
inline QString describe(const QWidget *window, const QString &name)
{
    const QWidget *widget = window->findChild<QWidget *>(name);
    if (!widget)
        return QStringLiteral("missing");
    if (auto *radios = qobject_cast<const QGroupBox *>(widget)) {
        QStringList items;
        for (const QAbstractButton *b : radios->findChild<QButtonGroup *>()->buttons())
            items << b->text() + (b->isChecked() ? QStringLiteral("*") : QString());
        return radios->title() + QStringLiteral(" | ") + items.join(QStringLiteral(", "));
    }
    const auto *box = qobject_cast<const QGroupBox *>(widget->parentWidget());
    const QString boxTitle = box ? box->title() : QStringLiteral("no box");
    if (auto *check = qobject_cast<const QCheckBox *>(widget))
        return boxTitle + QStringLiteral(" | ") + check->text() +
               (check->isChecked() ? QStringLiteral(" ticked") : QString());
    if (auto *list = qobject_cast<const QListWidget *>(widget))
        return boxTitle + QStringLiteral(" | %1: %2 ... %3")
                              .arg(list->count())
                              .arg(list->item(0)->text(), list->item(list->count() - 1)->text());
    if (auto *count = qobject_cast<const QSpinBox *>(widget)) {
        QString label;
        if (box)
            for (const QLabel *l : box->findChildren<QLabel *>())
                if (count->geometry().contains(count->x(), l->geometry().center().y()))
                    label = l->text() + QStringLiteral(" ");
        return boxTitle + QStringLiteral(" | ") + label +
               QStringLiteral("%1-%2 @%3").arg(count->minimum()).arg(count->maximum()).arg(count->value());
    }
    return QStringLiteral("unexpected kind");
}

// Checks the current row of a table of controls (columns "name" and "shown",
// as describe() reads them) in `window`.
inline void checkControlCase(const QWidget *window)
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(describe(window, name), shown);
}

// Clicks the tick box of a check box, as a user does.
inline void clickTick(QCheckBox *check)
{
    QStyleOptionButton option;
    option.initFrom(check);
    const QRect box = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
    QTest::mouseClick(check, Qt::LeftButton, {}, box.center());
}

// Clicks the tick box of a check-list item, as a user does.
inline void clickTick(QListWidget *list, const QString &text)
{
    QListWidgetItem *item = list->findItems(text, Qt::MatchExactly).value(0);
    QVERIFY2(item, qPrintable(text));
    list->scrollToItem(item);
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualItemRect(item);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
}

} // namespace entrytesting
