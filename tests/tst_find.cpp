// Find in the window: the field at the right end of the menu bar, Ctrl+F, the
// popup of matches, and every entry and a few pieces of wargear reached by
// typing their names, as a user does.
#include "app/findcontroller.h"
#include "app/mainwindow.h"
#include "catalogue/entries.h"
#include "catalogue/findindex.h"
#include "widgets/armygrid.h"
#include "widgets/catalogueview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include "testsupport.h"

using catalogue::EntryDecl;

namespace {

// The captions of the tabs shown at every level, from the top.
QStringList shownPath(const QWidget *window)
{
    QStringList path;
    auto *pages = window->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    while (pages) {
        path << pages->tabText(pages->currentIndex());
        pages = pages->currentWidget()->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly);
        if (pages && !pages->objectName().startsWith(QLatin1String("Pages:")))
            break;  // an entry's own inner pages
    }
    return path;
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

} // namespace

class TestFind : public QObject
{
    Q_OBJECT
    std::unique_ptr<TOrks> window_;
    QLineEdit *field_ = nullptr;
    QListView *popup_ = nullptr;

    // Types `text` into an empty field, as a user does.
    void type(const QString &text)
    {
        field_->setFocus(Qt::ShortcutFocusReason);
        field_->clear();
        QTest::keyClicks(field_, text);
    }

    // The row of the popup's line for `entry` (or an item it offers); -1 where there is none.
    int rowOf(const EntryDecl *entry, const QString &item = {})
    {
        const auto &hits = window_->finder()->matches();
        for (int i = 0; i < int(hits.size()); ++i)
            if (hits[size_t(i)].entry == entry && hits[size_t(i)].item == item)
                return i;
        return -1;
    }

    // Chooses line `row` with the arrow keys and Enter.
    void choose(int row)
    {
        for (int i = 0; i <= row; ++i)
            QTest::keyClick(field_, Qt::Key_Down);
        QCOMPARE(popup_->currentIndex().row(), row);
        QTest::keyClick(field_, Qt::Key_Return);
        QVERIFY(!popup_->isVisible());
    }

private Q_SLOTS:
    void initTestCase()
    {
        window_ = std::make_unique<TOrks>();
        QVERIFY(testsupport::showActive(*window_));
        field_ = window_->findChild<QLineEdit *>(QStringLiteral("Find1"));
        popup_ = window_->findChild<QListView *>(QStringLiteral("FindPopup"));
        QVERIFY(field_);
        QVERIFY(popup_);
    }
    void cleanupTestCase() { window_.reset(); }

    void fieldAtTheRightEndOfTheMenuBar()
    {
        QCOMPARE(field_->placeholderText(), QStringLiteral("Find unit or wargear (Ctrl+F)"));
        QMenuBar *bar = window_->menuBar();
        QCOMPARE(bar->cornerWidget(Qt::TopRightCorner), field_);
        QVERIFY(field_->isVisible());
        const QRect place(field_->mapTo(bar, QPoint(0, 0)), field_->size());
        QVERIFY2(place.right() > bar->width() - 12, qPrintable(QString::number(place.right())));
        QVERIFY(!field_->accessibleName().isEmpty());
        // The menus keep their height: the window's client area stands where it did.
        QCOMPARE(window_->centralWidget()->geometry().top(), bar->height());
        QVERIFY(bar->height() <= 20);
    }

    void ctrlFFocusesTheFieldAndEscapeGivesTheFocusBack()
    {
        window_->grid()->setFocus(Qt::OtherFocusReason);
        QCOMPARE(focused(), window_->grid());
        QTest::keySequence(window_->grid(), QKeySequence::Find);
        QCOMPARE(focused(), field_);
        QTest::keyClicks(field_, QStringLiteral("loo"));
        QVERIFY(popup_->isVisible());
        QTest::keyClick(field_, Qt::Key_Escape);
        QVERIFY(!popup_->isVisible());
        QCOMPARE(focused(), window_->grid());
        // Escape from the popup itself does the same.
        QTest::keySequence(window_->grid(), QKeySequence::Find);
        QTest::keyClicks(field_, QStringLiteral("o"));
        QVERIFY(popup_->isVisible());
        // What the open popup is typed goes on into the field, which searches again.
        QCOMPARE(field_->text(), QStringLiteral("o"));  // Ctrl+F selected what was there
        QTest::keyClicks(popup_, QStringLiteral("ot"));
        QCOMPARE(field_->text(), QStringLiteral("oot"));
        QVERIFY(popup_->isVisible());
        QVERIFY(window_->finder()->matches().front().text().contains(QLatin1String("oot")));
        QTest::keyClick(popup_, Qt::Key_Escape);
        QVERIFY(!popup_->isVisible());
        QCOMPARE(focused(), window_->grid());
        // Typing nothing that matches shows no popup.
        type(QStringLiteral("zzqx"));
        QVERIFY(!popup_->isVisible());
    }

    // Typing each entry's name lists it with its place; choosing it shows its
    // page at every level with the focus on its first control.
    void everyEntryIsReached_data()
    {
        QTest::addColumn<QString>("prefix");
        for (const EntryDecl &entry : catalogue::allEntries())
            QTest::newRow(qPrintable(entry.prefix)) << entry.prefix;
    }
    void everyEntryIsReached()
    {
        QFETCH(QString, prefix);
        const EntryDecl *entry = catalogue::findEntry(prefix);
        // Start from elsewhere: the first page of the catalogue, or the last.
        auto *top = window_->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        top->setCurrentIndex(entry->page.first() == top->tabText(0) ? top->count() - 1 : 0);

        type(catalogue::entryName(*entry));
        QVERIFY(popup_->isVisible());
        const int row = rowOf(entry);
        QVERIFY2(row >= 0, qPrintable(catalogue::entryName(*entry)));
        QCOMPARE(popup_->model()->index(row, 0).data().toString(),
                 catalogue::entryName(*entry) + QString::fromUtf8(" — ") + catalogue::entryPlace(*entry));
        if (row == 0)
            QTest::keyClick(field_, Qt::Key_Return);  // Enter alone takes the first line
        else
            choose(row);
        QCOMPARE(shownPath(window_.get()), entry->page);
        QWidget *page = window_->findChild<widgets::Catalogue *>()->page(entry->page);
        QVERIFY(page && page->isVisible());
        QVERIFY2(focused() && page->isAncestorOf(focused()),
                 qPrintable(focused() ? focused()->objectName() : QStringLiteral("no focus")));
        if (entry->frame)
            QCOMPARE(focused()->objectName(), entry->pasteName());
        else if (!entry->boxes.empty() && !entry->boxes.front().controls.empty()
                 && entry->boxes.front().controls.front().kind == catalogue::ControlKind::CheckList)
            QCOMPARE(focused()->objectName(), entry->boxes.front().controls.front().name);
    }

    // A piece of wargear: the entry's page, the item chosen, the focus on it.
    void wargearIsReached_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("control");
        QTest::newRow("check list") << "kustom force" << "HQBM" << "Kustom force field" << "HQBMList";
        QTest::newRow("no apostrophe") << "urty syr" << "HQPB" << "'Urty syringe" << "HQPBList";
        QTest::newRow("counter") << "attack squig" << "HQWBMD" << "Attack squig" << "HQWBMDAttackSquig";
        QTest::newRow("radio choice on an inner page") << "mortar" << "HSL" << "Mortar" << "HSLTypeIGIHeavy";
    }
    void wargearIsReached()
    {
        QFETCH(QString, typed);
        QFETCH(QString, prefix);
        QFETCH(QString, item);
        QFETCH(QString, control);
        const EntryDecl *entry = catalogue::findEntry(prefix);
        QVERIFY(entry);
        window_->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(6);
        type(typed);
        const int row = rowOf(entry, item);
        QVERIFY2(row >= 0, qPrintable(typed));
        choose(row);
        QCOMPARE(shownPath(window_.get()), entry->page);
        QWidget *shown = window_->findChild<QWidget *>(control);
        QVERIFY(shown && shown->isVisible());
        if (auto *list = qobject_cast<QListWidget *>(shown)) {
            QCOMPARE(list->currentItem()->text(), item);
            QCOMPARE(focused(), list);
        } else if (auto *button = qobject_cast<QAbstractButton *>(focused())) {
            QCOMPARE(button->text(), item);
            QVERIFY(shown->isAncestorOf(button));
        } else {
            QCOMPARE(focused(), shown);
        }
    }

    // Every piece of wargear the index knows, on every entry that offers it,
    // is shown and given the focus.
    void everyWargearItemIsReached()
    {
        int reached = 0;
        for (const EntryDecl &entry : catalogue::allEntries()) {
            QStringList seen;
            for (const catalogue::BoxDecl &box : entry.boxes)
                for (const catalogue::ControlDecl &c : box.controls) {
                    QStringList offered = c.items;
                    if (c.kind == catalogue::ControlKind::Counter || c.kind == catalogue::ControlKind::CheckBox)
                        offered = QStringList{c.label};
                    for (const QString &item : offered) {
                        if (seen.contains(item))
                            continue;
                        const auto hits = catalogue::FindIndex::catalogue().match(item, 100000);
                        const auto hit = std::find_if(hits.begin(), hits.end(), [&](const catalogue::FindHit &h) {
                            return h.entry == &entry && h.item == item;
                        });
                        if (hit == hits.end())
                            continue;  // not wargear: a choice of none, the entry's place in the army
                        seen << item;
                        window_->finder()->go(*hit);
                        const QString where = entry.prefix + u' ' + item;
                        QVERIFY2(focused(), qPrintable(where));
                        QWidget *control = window_->findChild<QWidget *>(hit->control);
                        QVERIFY2(control && control->isVisible(), qPrintable(where));
                        QVERIFY2(focused() == control || control->isAncestorOf(focused()), qPrintable(where));
                        if (auto *list = qobject_cast<QListWidget *>(control))
                            QCOMPARE(list->currentItem()->text(), item);
                        if (auto *button = qobject_cast<QAbstractButton *>(focused()))
                            QVERIFY2(button->text() == item || c.kind == catalogue::ControlKind::CheckBox,
                                     qPrintable(where));
                        ++reached;
                    }
                }
        }
        QVERIFY(reached > 500);
    }

    void aClickOnALineGoesThere()
    {
        const EntryDecl *lootas = catalogue::findEntry(QStringLiteral("HSL"));
        type(QStringLiteral("LOOTAS"));
        const int row = rowOf(lootas);
        QVERIFY(row >= 0);
        const QRect line = popup_->visualRect(popup_->model()->index(row, 0));
        QTest::mouseClick(popup_->viewport(), Qt::LeftButton, {}, line.center());
        QVERIFY(!popup_->isVisible());
        QCOMPARE(shownPath(window_.get()), lootas->page);
    }
};

QTEST_MAIN(TestFind)
#include "tst_find.moc"
