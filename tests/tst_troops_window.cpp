// The Troops pages in the window: the controls each page carries, and a mob
// with its leader pasted.
#include "app/Unit1.h"
#include "catalogue/entries.h"
#include "widgets/armygrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <memory>
#include <QTest>

#include "entrywindowtesting.h"

using namespace catalogue;
using namespace entrytesting;

class TestTroopsWindow : public QObject
{
    Q_OBJECT
    std::unique_ptr<TOrks> window_;

private Q_SLOTS:
    void cleanupTestCase() { window_.reset(); }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");

        const QString nobList = QStringLiteral("Equipment | 26: Close combat weapon ... Waaagh! banner");
        const std::pair<const char *, QString> controls[] = {
            {"TSLCount", "Mobsize | 9-30 @16"},
            {"TSLWpnBS", "Heavy weapons | Big shoota 0-3 @0"},
            {"TSLWpnRL", "Heavy weapons | Rokkit launcha 0-3 @0"},
            {"TSLWpnB", "Heavy weapons | Burna 0-3 @0"},
            {"TSHCount", "Mobsize | 9-30 @16"},
            {"TSHWpnBS", "Heavy weapons | Big shoota 0-3 @0"},
            {"TSHWpnRL", "Heavy weapons | Rokkit launcha 0-3 @0"},
            {"TSHWpnB", "Heavy weapons | Burna 0-3 @0"},
            {"TSBCount", "Mobsize | 9-30 @16"},
            {"TSBWpnBS", "Heavy weapons | Big shoota 0-3 @0"},
            {"TSBWpnRL", "Heavy weapons | Rokkit launcha 0-3 @0"},
            {"TSBWpnB", "Heavy weapons | Burna 0-3 @0"},
            {"TSBTankbusta", "Stikkbombz | Tankbusta"},
            {"TBBCount", "Mobsize | 4-20 @8"},
            {"TBBWpnB", "Heavy weapons | Burna 0-4 @0"},
            {"TBBFrag", "Stikkbombz | Frag"},
            {"TBBKrak", "Stikkbombz | Krak"},
            {"TTBCount", "Mobsize | 4-10 @8"},
            {"TTBWpnRL", "Heavy weapons | Rokkit launcha 0-3 @0"},
            {"TGMCount", "Mobsize | 9-30 @16"},
            {"TSLNList", nobList},
            {"TSHNList", nobList},
            {"TSBNList", nobList},
            {"TBBMList", "Equipment | 26: Close combat weapon ... Waaagh! banner"},
            {"TTBNList", "Equipment | 27: Choppa ... Waaagh! banner"},
            {"TGMSList", "Equipment | 22: Close combat weapon ... Waaagh! banner"},
            {"TBBMOiler", "Special equipment | Grot oiler 0-3 @0"},
            {"TGMSSquighound", "Special equipment | Squighound 0-3 @0"},
        };
        for (const auto &[name, shown] : controls)
            QTest::newRow(name) << QString::fromLatin1(name) << shown;
        addLeaderCounterRows({"TSLN", "TSHN", "TSBN", "TBBM", "TTBN", "TGMS"});
    }

    void controls()
    {
        if (!window_)
        {
            window_ = std::make_unique<TOrks>();  // one window for every row
            buildAllPages(window_.get());
        }
        checkControlCase(window_.get());
    }

    void burnaBoyzByHand()
    {
        TOrks w;
        QVERIFY(showEntry(&w, "TBB"));
        auto *points = w.findChild<QLineEdit *>(QStringLiteral("TBBPoints"));
        auto *burnas = w.findChild<QSpinBox *>(QStringLiteral("TBBWpnB"));
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(burnas, Qt::Key_Up);
        QCOMPARE(burnas->value(), 4);  // no further than its maximum
        QCOMPARE(points->text(), QStringLiteral("96"));
        auto *frag = w.findChild<QCheckBox *>(QStringLiteral("TBBFrag"));
        clickTick(frag);
        QCOMPARE(points->text(), QStringLiteral("104"));
        clickTick(w.findChild<QCheckBox *>(QStringLiteral("TBBKrak")));
        QCOMPARE(points->text(), QStringLiteral("120"));
        clickTick(frag);
        QCOMPARE(points->text(), QStringLiteral("112"));
    }

    void mobThenLeaderShareOneSlot()
    {
        TOrks w;
        ArmyGrid *grid = w.grid();
        QVERIFY(showEntry(&w, "TSL"));
        w.findChild<QPushButton *>(QStringLiteral("TSLPaste"))->click();
        QVERIFY(showEntry(&w, "TSLN"));
        auto *list = w.findChild<QListWidget *>(QStringLiteral("TSLNList"));
        for (const char *item : {"Choppa", "Power claw"})
            list->findItems(QLatin1String(item), Qt::MatchExactly)[0]->setCheckState(Qt::Checked);
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("TSLNPoints"))->text(), QStringLiteral("45"));
        w.findChild<QPushButton *>(QStringLiteral("TSLNPaste"))->click();

        QCOMPARE(grid->cellText(1, 1), QStringLiteral("16 Sluggaboyz"));
        QCOMPARE(grid->cellText(12, 1), QStringLiteral("144"));
        QCOMPARE(grid->cellText(13, 1), QStringLiteral("T"));
        QCOMPARE(grid->cellText(1, 2), QStringLiteral("- Nob"));
        QCOMPARE(grid->cellText(4, 2), QStringLiteral("8"));
        QCOMPARE(grid->cellText(11, 2), QStringLiteral("Choppa, Power claw"));
        QCOMPARE(grid->cellText(12, 2), QStringLiteral("45"));
        QCOMPARE(grid->cellText(13, 2), QStringLiteral("t"));
        QCOMPARE(grid->currentArmyRow(), 3);
        QCOMPARE(labelText(w, "TC"), QStringLiteral("1"));
        QCOMPARE(labelText(w, "T"), QStringLiteral("189"));
        QCOMPARE(labelText(w, "Total"), QStringLiteral("189"));
    }
};

QTEST_MAIN(TestTroopsWindow)
#include "tst_troops_window.moc"
