// Tab on every entry page reads the page as the eye does: its boxes top to
// bottom and side by side left to right, each box's controls the same way,
// and "Paste" last.
#include "app/mainwindow.h"
#include "catalogue/entries.h"
#include "widgets/catalogueview.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include "entrywindowtesting.h"
#include "testsupport.h"

using namespace entrytesting;

namespace {

constexpr int kSameLine = 8;

// The box a control stands in: its ancestor that stands on the page itself
// or on an inner page of it.
QWidget *boxOf(QWidget *widget, const QWidget *page)
{
    QWidget *box = widget;
    while (box->parentWidget() && box->parentWidget() != page
           && !qobject_cast<QStackedWidget *>(box->parentWidget()->parentWidget()))
        box = box->parentWidget();
    return box;
}

QRect onPage(const QWidget *widget, const QWidget *page)
{
    return QRect(widget->mapTo(page, QPoint(0, 0)), widget->size());
}

// Whether `b` reads after `a`: lower, or on the same line and further right.
bool readsAfter(const QRect &a, const QRect &b)
{
    if (b.top() - a.top() >= kSameLine)
        return true;
    return std::abs(b.top() - a.top()) < kSameLine && b.left() > a.left();
}

QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) + u'@'
                                           + w->parentWidget()->objectName()
                                     : w->objectName();
}

} // namespace

class TestTabOrder : public QObject
{
    Q_OBJECT
    std::unique_ptr<TOrks> window_;

    // The controls Tab stops at on `page`, from its tab bar until it leaves the page.
    QList<QWidget *> tabStops(QWidget *page)
    {
        auto *pages = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
        pages->tabBar()->setFocus(Qt::TabFocusReason);
        QList<QWidget *> stops;
        for (int guard = 0; guard < 100; ++guard) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            if (now && pages->tabBar()->isAncestorOf(now))
                continue;  // the tab bar's own scroll buttons
            if (!now || !page->isAncestorOf(now))
                break;
            // A spin box's or combo box's inner edit stands for it.
            while (now->parentWidget() && now->parentWidget()->focusPolicy() != Qt::NoFocus
                   && now->parentWidget() != page && !now->objectName().length())
                now = now->parentWidget();
            stops << now;
        }
        return stops;
    }

private Q_SLOTS:
    void initTestCase()
    {
        window_ = std::make_unique<TOrks>();
        QVERIFY(testsupport::showActive(*window_));
    }
    void cleanupTestCase() { window_.reset(); }

    void everyEntryPage_data()
    {
        QTest::addColumn<QString>("prefix");
        QStringList pagesSeen;
        for (const catalogue::EntryDecl &entry : catalogue::allEntries()) {
            const QString path = entry.page.join(u'/');
            if (pagesSeen.contains(path))
                continue;
            pagesSeen << path;
            QTest::newRow(qPrintable(entry.prefix)) << entry.prefix;
        }
    }
    void everyEntryPage()
    {
        QFETCH(QString, prefix);
        const catalogue::EntryDecl *entry = catalogue::findEntry(prefix);
        QVERIFY(showEntry(window_.get(), prefix));
        QWidget *page = window_->findChild<widgets::Catalogue *>()->page(entry->page);
        QVERIFY(page);
        const QList<QWidget *> stops = tabStops(page);
        QStringList names;
        for (const QWidget *stop : stops)
            names << nameOf(stop);
        const QString said = names.join(QStringLiteral(", "));

        // Every control that takes Tab is reached once.
        int takesTab = 0;
        for (QWidget *w : page->findChildren<QWidget *>())
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
                && !w->focusProxy() && !stops.contains(w)
                && !(w->parentWidget() && stops.contains(w->parentWidget())))
                QFAIL(qPrintable(QStringLiteral("not reached: ") + nameOf(w) + QStringLiteral(" in ") + said));
            else if (stops.contains(w))
                ++takesTab;
        QCOMPARE(QSet<QWidget *>(stops.begin(), stops.end()).size(), stops.size());
        QVERIFY(takesTab == stops.size());

        // "Paste" last where the entry is alone on its page.
        if (!entry->frame)
            QCOMPARE(names.last(), entry->pasteName());
        // Otherwise in reading order: box after box, and inside a box control after control.
        const qsizetype checked = entry->frame ? stops.size() : stops.size() - 1;
        for (qsizetype i = 1; i < checked; ++i) {
            QWidget *a = stops[i - 1];
            QWidget *b = stops[i];
            QWidget *boxA = boxOf(a, page);
            QWidget *boxB = boxOf(b, page);
            const bool ordered = boxA == boxB ? readsAfter(onPage(a, page), onPage(b, page))
                                              : readsAfter(onPage(boxA, page), onPage(boxB, page));
            QVERIFY2(ordered, qPrintable(nameOf(a) + QStringLiteral(" before ") + nameOf(b) + QStringLiteral(": ") + said));
        }
    }

    // As a user reads them: the list, the counters beside it, "Paste"; on a
    // mob's page its weapons, then "Mobsize", then "Paste".
    void readAsTheScreenShows()
    {
        QVERIFY(showEntry(window_.get(), QStringLiteral("HQWB")));
        auto *catalogue = window_->findChild<widgets::Catalogue *>();
        QStringList names;
        for (const QWidget *stop : tabStops(catalogue->page({"HQ", "Warboss", "Warboss"})))
            names << nameOf(stop);
        QCOMPARE(names, (QStringList{"HQWBList", "HQWBAmmoRunt", "HQWBAttackSquig", "HQWBPaste"}));
    }
};

QTEST_MAIN(TestTabOrder)
#include "tst_taborder.moc"
