// Every control of every catalogue page has a name a screen reader can say,
// telling it apart from the other controls of its entry.
#include "app/mainwindow.h"
#include "catalogue/entries.h"
#include "entrywindowtesting.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "testsupport.h"

using namespace entrytesting;

using testsupport::accessibleNameOf;

// The first test takes its list of controls from catalogue::allEntries(), so a new entry is
// covered without a change here; the second pins the exact wording for a sample of control kinds.
// Both call buildAllPages on a fresh window before they look a control up by name.
class TestAccessCatalogue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Derived from the declarations: each named control a user can reach says
    // something, and no two controls of one entry say the same.
    void everyControlHasItsOwnName()
    {
        TOrks w;
        buildAllPages(&w);
        for (const catalogue::EntryDecl &decl : catalogue::allEntries()) {
            // Started anew for each entry, so two entries may share a name such as "Mobsize". The
            // spoken text is the key, which lets the failure message name both controls that
            // clash.
            QMap<QString, QString> spoken;  // name -> control
            QStringList controls{decl.pasteName()};
            // A points control is looked for only in entries without a frame.
            if (!decl.frame)
                controls << decl.pointsName();
            for (const catalogue::BoxDecl &box : decl.boxes)
                for (const catalogue::ControlDecl &c : box.controls)
                    controls << c.name;
            for (const QString &name : controls) {
                auto *widget = w.findChild<QWidget *>(name);
                QVERIFY2(widget, qPrintable(name));
                const QString said = accessibleNameOf(widget);
                QVERIFY2(!said.isEmpty(), qPrintable(name));
                QVERIFY2(!spoken.contains(said),
                         qPrintable(QStringLiteral("%1 and %2 both read \"%3\"").arg(spoken.value(said), name, said)));
                spoken.insert(said, name);
            }
        }
    }

    void namesSayWhatEachControlIs_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("check list") << "HQWBList" << "Warboss equipment";
        QTest::newRow("counter") << "HQWBAmmoRunt" << "Ammo runt";
        QTest::newRow("second counter") << "HQWBAttackSquig" << "Attack squig";
        QTest::newRow("points") << "HQWBPoints" << "Warboss points";
        QTest::newRow("paste") << "HQWBPaste" << "Paste Warboss";
        QTest::newRow("vehicle upgrades") << "HSBWList" << "Battlewagon vehicle upgrades";
        QTest::newRow("first weapon") << "HSBWWpn1" << "Weapons 1";
        // The number at the end is what tells the weapon controls of one entry apart; "Weapons"
        // alone would break the rule of the test above.
        QTest::newRow("third weapon") << "HSBWWpn3" << "Weapons 3";
        QTest::newRow("mob size") << "TSLCount" << "Mobsize";
    }
    void namesSayWhatEachControlIs()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        TOrks w;
        buildAllPages(&w);
        auto *widget = w.findChild<QWidget *>(control);
        QVERIFY2(widget, qPrintable(control));
        QCOMPARE(accessibleNameOf(widget), name);
    }
};

// The tests create real widgets, so this main sets up a QApplication.
QTEST_MAIN(TestAccessCatalogue)
#include "tst_access_catalogue.moc"
