// The prices beside the options in the window: every check-list item's figure,
// drawn by the list beside its unchanged name, and the tool tips and
// accessible descriptions of items, choices, check boxes and counters,
// following the options as they change.
#include "app/mainwindow.h"
#include "catalogue/entries.h"
#include "widgets/pricedelegate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

#include "entrywindowtesting.h"
#include "testsupport.h"

using namespace entrytesting;
using catalogue::ControlKind;
using catalogue::EntryDecl;
using catalogue::EntryState;

namespace {

QString figure(int change)
{
    if (change == 0)
        return {};
    return change > 0 ? QStringLiteral("+%1").arg(change) : QString(QChar(0x2212)) + QString::number(-change);
}

QListWidgetItem *itemOf(QListWidget *list, const QString &text)
{
    return list->findItems(text, Qt::MatchExactly).value(0);
}

} // namespace

class TestOptionPricesWindow : public QObject
{
    Q_OBJECT
    std::unique_ptr<TOrks> window_;

private Q_SLOTS:
    void initTestCase()
    {
        window_ = std::make_unique<TOrks>();
        QVERIFY(testsupport::showActive(*window_));
    }
    void cleanupTestCase() { window_.reset(); }

    // On every entry's page as it opens: each item shows the price with it
    // less the price without it, in its tool tip and description too, and its
    // text is still its name.
    void everyItemOfEveryEntry()
    {
        int items = 0;
        for (const EntryDecl &entry : catalogue::allEntries()) {
            if (!entry.points)
                continue;
            QVERIFY(showEntry(window_.get(), entry.prefix));
            const EntryState none = EntryState::initial(entry);
            for (const catalogue::BoxDecl &box : entry.boxes)
                for (const catalogue::ControlDecl &c : box.controls) {
                    if (c.kind != ControlKind::CheckList)
                        continue;
                    auto *list = window_->findChild<QListWidget *>(c.name);
                    QVERIFY2(list, qPrintable(c.name));
                    QVERIFY(qobject_cast<widgets::PriceDelegate *>(list->itemDelegate()));
                    for (int i = 0; i < c.items.size(); ++i) {
                        EntryState with = none;
                        with.tick(c.name, {c.items[i]});
                        const int change = entry.points(with) - entry.points(none);
                        QListWidgetItem *item = list->item(i);
                        const QString where = c.name + u' ' + c.items[i];
                        QCOMPARE(item->text(), c.items[i]);
                        QVERIFY2(item->data(widgets::kPriceChangeRole).toString() == figure(change), qPrintable(where));
                        const QString said =
                            change == 0 ? QString() : QStringLiteral("%1: %2 points").arg(c.items[i], figure(change));
                        QVERIFY2(item->toolTip() == said, qPrintable(where + u' ' + item->toolTip()));
                        QCOMPARE(item->data(Qt::AccessibleDescriptionRole).toString(), said);
                        ++items;
                    }
                }
        }
        QVERIFY(items > 500);
    }

    // The figures follow the counts: a Nob's power claw costs per Nob.
    void figuresFollowTheOptions()
    {
        QVERIFY(showEntry(window_.get(), QStringLiteral("HQWB")));
        auto *list = window_->findChild<QListWidget *>(QStringLiteral("HQWBList"));
        QListWidgetItem *claw = itemOf(list, QStringLiteral("Power claw"));
        QCOMPARE(claw->data(widgets::kPriceChangeRole).toString(), QStringLiteral("+25"));
        QCOMPARE(claw->toolTip(), QStringLiteral("Power claw: +25 points"));
        clickTick(list, QStringLiteral("Power claw"));
        QCOMPARE(window_->findChild<QLineEdit *>(QStringLiteral("HQWBPoints"))->text(), QStringLiteral("85"));
        QCOMPARE(claw->data(widgets::kPriceChangeRole).toString(), QStringLiteral("+25"));
        clickTick(list, QStringLiteral("Power claw"));

        auto *runts = window_->findChild<QSpinBox *>(QStringLiteral("HQWBAmmoRunt"));
        QCOMPARE(runts->toolTip(), QStringLiteral("Ammo runt: +4 points"));
        QCOMPARE(runts->accessibleDescription(), QStringLiteral("Ammo runt: +4 points"));
        runts->setValue(3);
        QCOMPARE(runts->toolTip(), QString());  // no more to add
        runts->setValue(0);

        QVERIFY(showEntry(window_.get(), QStringLiteral("HQWBNob")));
        auto *nobs = window_->findChild<QListWidget *>(QStringLiteral("HQWBNobList"));
        auto *count = window_->findChild<QSpinBox *>(QStringLiteral("HQWBNobCount"));
        QCOMPARE(itemOf(nobs, QStringLiteral("Power claw"))->toolTip(), QStringLiteral("Power claw: +25 points"));
        QTest::keyClick(count, Qt::Key_Up);
        QCOMPARE(count->value(), 2);
        QCOMPARE(itemOf(nobs, QStringLiteral("Power claw"))->data(widgets::kPriceChangeRole).toString(),
                 QStringLiteral("+50"));
        QCOMPARE(itemOf(nobs, QStringLiteral("Power claw"))->toolTip(), QStringLiteral("Power claw: +50 points"));
        // One more Nob costs his base and what each carries.
        clickTick(nobs, QStringLiteral("Power claw"));
        QCOMPARE(count->toolTip(), QStringLiteral("%1: +45 points").arg(count->accessibleName()));
        clickTick(nobs, QStringLiteral("Power claw"));
        count->setValue(1);
    }

    // Choices say what each would change against the one made now.
    void choicesSayTheirPrices()
    {
        QVERIFY(showEntry(window_.get(), QStringLiteral("HQWBWT")));
        const QList<QRadioButton *> weapons =
            window_->findChild<QWidget *>(QStringLiteral("HQWBWTWeapon"))->findChildren<QRadioButton *>();
        QCOMPARE(weapons.size(), 2);
        QCOMPARE(weapons[0]->toolTip(), QString());  // chosen now
        QCOMPARE(weapons[1]->toolTip(), QString::fromUtf8("Rokkit launcha: \u22123 points"));
        QCOMPARE(weapons[1]->accessibleDescription(), weapons[1]->toolTip());
        weapons[1]->click();
        QCOMPARE(weapons[0]->toolTip(), QStringLiteral("Big shoota: +3 points"));
        QCOMPARE(weapons[1]->toolTip(), QString());
        weapons[0]->click();

        QVERIFY(showEntry(window_.get(), QStringLiteral("HSL")));
        auto *grenades = window_->findChild<QComboBox *>(QStringLiteral("HSLTypeSMTGrenades"));
        QVERIFY(grenades);
        QCOMPARE(grenades->itemData(0, Qt::ToolTipRole).toString(), QString());
        // Krak grenades cost two points a model; the mob starts with five.
        QCOMPARE(grenades->itemData(2, Qt::ToolTipRole).toString(), QStringLiteral("Krak: +10 points"));
        QCOMPARE(grenades->itemData(2, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("Krak: +10 points"));
    }
};

QTEST_MAIN(TestOptionPricesWindow)
#include "tst_optionprices_window.moc"
