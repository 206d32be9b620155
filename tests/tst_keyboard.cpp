// Every catalogue control can be reached with Tab and operated with keys, on
// every page of the catalogue, as a user without a mouse would.
#include "gridtesting.h"
#include "testsupport.h"
#include "app/mainwindow.h"
#include "widgets/armygrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// The controls a user works on a page with, as they are shown now.
QList<QWidget *> visibleControls(QWidget *page)
{
    QList<QWidget *> controls;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        const bool control = qobject_cast<QListWidget *>(w) || qobject_cast<QSpinBox *>(w) ||
                             qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w) ||
                             qobject_cast<QSlider *>(w) || qobject_cast<QTabBar *>(w);
        if (control && w->isVisible() && w->isEnabled())
            controls << w;
    }
    return controls;
}

// The widgets that get the focus when Tab is pressed over and over, starting
// at `start`, until the focus comes back to where it started.
QSet<QWidget *> tabRound(QWidget *start)
{
    QSet<QWidget *> reached;
    start->setFocus(Qt::TabFocusReason);
    QWidget *first = QApplication::focusWidget();
    for (int i = 0; i < 400; ++i) {
        QWidget *now = QApplication::focusWidget();
        if (!now)
            break;
        reached << now;
        QTest::keyClick(now, Qt::Key_Tab);
        if (QApplication::focusWidget() == first)
            break;
    }
    return reached;
}

bool reachedIn(QWidget *control, const QSet<QWidget *> &reached)
{
    if (reached.contains(control))
        return true;
    // Of a group of choices Tab stops at one; the arrow keys move within it.
    if (auto *radio = qobject_cast<QRadioButton *>(control)) {
        for (QRadioButton *sibling : radio->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
            if (reached.contains(sibling))
                return true;
    }
    // A spin box's own text field takes the focus for it.
    for (QWidget *w : reached)
        if (w->parentWidget() == control && qobject_cast<QSpinBox *>(control))
            return true;
    return false;
}

// Operates a focused control with its keys and says whether its value changed.
bool operate(QWidget *control)
{
    control->setFocus(Qt::TabFocusReason);
    if (auto *list = qobject_cast<QListWidget *>(control)) {
        if (!list->currentItem())
            list->setCurrentRow(0);
        QListWidgetItem *item = list->currentItem();
        const Qt::CheckState before = item->checkState();
        QTest::keyClick(list, Qt::Key_Space);
        const bool changed = item->checkState() != before;
        QTest::keyClick(list, Qt::Key_Space);
        return changed;
    }
    if (auto *count = qobject_cast<QSpinBox *>(control)) {
        const int before = count->value();
        QTest::keyClick(count, before < count->maximum() ? Qt::Key_Up : Qt::Key_Down);
        return count->value() != before;
    }
    if (auto *radio = qobject_cast<QRadioButton *>(control)) {
        const auto group = radio->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
        if (group.size() < 2)
            return true;
        QRadioButton *checked = nullptr;
        for (QRadioButton *r : group)
            if (r->isChecked())
                checked = r;
        QRadioButton *start = checked ? checked : radio;
        start->setFocus(Qt::TabFocusReason);
        QTest::keyClick(start, Qt::Key_Down);
        if (start->isChecked())
            QTest::keyClick(start, Qt::Key_Up);
        return !start->isChecked();
    }
    if (auto *check = qobject_cast<QCheckBox *>(control)) {
        const bool before = check->isChecked();
        QTest::keyClick(check, Qt::Key_Space);
        return check->isChecked() != before;
    }
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        if (combo->count() < 2)
            return true;
        const int before = combo->currentIndex();
        QTest::keyClick(combo, before + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
        return combo->currentIndex() != before;
    }
    if (auto *slider = qobject_cast<QSlider *>(control)) {
        const int before = slider->value();
        QTest::keyClick(slider, before < slider->maximum() ? Qt::Key_Down : Qt::Key_Up);
        return slider->value() != before;
    }
    if (auto *tabs = qobject_cast<QTabBar *>(control)) {
        if (tabs->count() < 2)
            return true;
        const int before = tabs->currentIndex();
        QTest::keyClick(tabs, before + 1 < tabs->count() ? Qt::Key_Right : Qt::Key_Left);
        const bool changed = tabs->currentIndex() != before;
        tabs->setCurrentIndex(before);
        return changed;
    }
    return true;  // buttons: checked by the paste below
}

// Every page of the catalogue, reached by choosing its tabs, in order: for
// each, `visit` runs with the page shown.
void everyPage(QTabWidget *pages, const std::function<void(QWidget *, const QString &)> &visit,
               const QString &path = {})
{
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QWidget *page = pages->widget(i);
        const QString here = path + u'/' + pages->tabText(i);
        const auto inner = page->findChildren<QTabWidget *>(Qt::FindDirectChildrenOnly);
        if (inner.isEmpty() || inner.first()->objectName().isEmpty() ||
            !inner.first()->objectName().startsWith(QLatin1String("Pages"))) {
            visit(page, here);
        } else {
            everyPage(inner.first(), visit, here);
        }
    }
    pages->setCurrentIndex(0);
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyCatalogueControlIsReachedAndOperatedByKeys()
    {
        TOrks w;
        QVERIFY(testsupport::showActive(w));
        auto *pages = w.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        QVERIFY(pages);

        int pagesSeen = 0;
        int controlsSeen = 0;
        everyPage(pages, [&](QWidget *page, const QString &path) {
            ++pagesSeen;
            const QList<QWidget *> controls = visibleControls(page);
            const QSet<QWidget *> reached = tabRound(pages->tabBar());
            for (QWidget *control : controls) {
                ++controlsSeen;
                const QString name = path + u' ' + control->metaObject()->className() + u' ' +
                                     (control->objectName().isEmpty() ? control->parentWidget()->objectName()
                                                                      : control->objectName());
                QVERIFY2(reachedIn(control, reached), qPrintable(QStringLiteral("not reached: ") + name));
                QVERIFY2(operate(control), qPrintable(QStringLiteral("not operated: ") + name));
            }
            // "Paste" by the keyboard writes the entry's row.
            for (QPushButton *paste : page->findChildren<QPushButton *>()) {
                if (!paste->isVisible() || paste->text() != QLatin1String("Paste"))
                    continue;
                const int row = w.grid()->currentArmyRow();
                gridtesting::setCellText(w.grid(), 1, row, QString());
                paste->setFocus(Qt::TabFocusReason);
                QTest::keyClick(paste, Qt::Key_Space);
                QVERIFY2(!w.grid()->cellText(1, row).isEmpty() || !w.grid()->cellText(12, row).isEmpty(),
                         qPrintable(QStringLiteral("paste by key: ") + path));
                w.grid()->setCurrentArmyRow(1);
            }
        });
        QVERIFY(pagesSeen >= 60);
        QVERIFY(controlsSeen > 200);
    }

    // The page controls of a top page are made when it is first shown; Tab
    // still goes from the top headers down through them into the entry.
    void pagesMadeLateKeepTheirPlaceInTheTabOrder()
    {
        TOrks w;
        QVERIFY(testsupport::showActive(w));
        auto *pages = w.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        pages->setCurrentIndex(1);  // Elite, not shown before
        auto *second = w.findChild<QTabWidget *>(QStringLiteral("Pages:Elite"));
        QVERIFY(second);
        auto *third = second->currentWidget()->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(third);

        pages->tabBar()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), second->tabBar());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), third->tabBar());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(third->currentWidget()->isAncestorOf(QApplication::focusWidget()));
        // Back from the grid, Shift+Tab lands on the entry's last control, not elsewhere.
        w.grid()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(third->currentWidget()->isAncestorOf(QApplication::focusWidget()));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
