// The catalogue's declarations: the page tree they give, names that stay
// unique, and option states that refuse what an entry does not have.
#include "catalogue/entries.h"
#include "catalogue/pagetree.h"

#include <QSet>
#include <QTest>

#include <stdexcept>

using namespace catalogue;

namespace {

// "HQ > Warboss > Nob(s)": every path from a top page down to a page without
// pages below it, in page order.
QStringList pathsOf(const std::vector<PageNode> &nodes, const QString &above = {})
{
    QStringList paths;
    for (const PageNode &node : nodes) {
        const QString path = above.isEmpty() ? node.caption : above + QStringLiteral(" > ") + node.caption;
        if (node.children.empty())
            paths << path;
        else
            paths << pathsOf(node.children, path);
    }
    return paths;
}

// What `call` throws as its reason, or a text saying it threw nothing.
template <typename Call>
QString refusal(Call call)
{
    try {
        call();
    } catch (const std::invalid_argument &e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(nothing thrown)");
}

QStringList under(const QString &above, const QStringList &captions)
{
    QStringList paths;
    for (const QString &caption : captions)
        paths << above + QStringLiteral(" > ") + caption;
    return paths;
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The pages come from the entries' declarations, in the order the window
    // has always shown them.
    void pageTree()
    {
        const QStringList expected =
            under("HQ > Warboss", {"Warboss", "Nob(s)", "Mekboy", "Mad Dok", "Wartrukk"}) +
            under("HQ > Big Mek", {"Big Mek", "Mekboy", "Wartrukk"}) +
            under("HQ > Painboss", {"Painboss", "Cyborks", "Wartrukk"}) +
            under("Elite > Stormboyz", {"Stormboyz", "Nob"}) + under("Elite > Kommandos", {"Kommandos", "Nob"}) +
            under("Elite > 'Ard Boyz", {"'Ard Boyz", "Nob"}) + under("Elite > Skarboyz", {"Skarboyz", "Nob"}) +
            under("Elite > Flash Gitz", {"Flash Gitz", "Nob"}) +
            under("Troops > Slugga Boyz", {"Sluggaboyz", "Nob"}) +
            under("Troops > Shoota Boyz", {"Shootaboyz", "Nob"}) +
            under("Troops > Stikk Bommas", {"Stikk Bommas", "Nob"}) +
            under("Troops > Burna Boyz", {"Burna Boyz", "Mekboy"}) +
            under("Troops > Tankbustas", {"Tankbustas", "Nob"}) +
            under("Troops > Gretchin Mobz", {"Gretchin Mobz", "Slaver"}) +
            under("Fast Attack > Trukk Boyz", {"Trukk Boyz", "Nob", "Wartrukk"}) +
            under("Fast Attack > Warbuggies/Wartraks", {"Warbuggies/Wartraks"}) +
            under("Fast Attack > Warbike Squadron", {"Warbike Squadron", "Nob"}) +
            under("Heavy Support > Big Gunz Battery", {"Big Gunz Battery", "Slaver", "Mekboy"}) +
            under("Heavy Support > Lootas", {"Lootas", "Nob"}) +
            under("Heavy Support > Ork Dreadnought", {"Ork Dreadnought"}) +
            under("Heavy Support > Killer Kan", {"Killer Kan"}) +
            under("Heavy Support > Battlewagon", {"Battlewagon"}) +
            under("Heavy Support > Looted Vehicle",
                  {"Rhino", "Razorback", "Predator Annihilator", "Predator Destructor", "Land Raider", "Chimera",
                   "Hellhound", "Griffon", "Leman Russ", "Demolisher", "Basilisk"}) +
            QStringList{"Special Characters"} + under("Custom > Boarboyz", {"Boarboyz", "Nob"}) +
            under("Custom > Weirdboy", {"Weirdboy"});
        QCOMPARE(pathsOf(catalogue::pageTree()), expected);
    }

    // Controls are found by their names, so no name may stand twice; a box
    // without a frame holds its one control, and a box on an inner page
    // stands on a page the entry's page set has made before it.
    void declarationsHoldTogether()
    {
        QSet<QString> prefixes;
        QSet<QString> names;
        for (const EntryDecl &entry : allEntries()) {
            QVERIFY2(!prefixes.contains(entry.prefix), qPrintable(entry.prefix));
            prefixes.insert(entry.prefix);
            QSet<QString> innerPages;
            for (const BoxDecl &box : entry.boxes) {
                QVERIFY2(!box.controls.empty(), qPrintable(entry.prefix + u' ' + box.caption));
                if (box.caption.isEmpty())
                    QCOMPARE(box.controls.size(), size_t(1));
                if (!box.onPage.isEmpty())
                    QVERIFY2(innerPages.contains(box.onPage), qPrintable(box.onPage));
                for (const ControlDecl &control : box.controls) {
                    QVERIFY2(control.name.startsWith(entry.prefix), qPrintable(control.name));
                    QVERIFY2(!names.contains(control.name), qPrintable(control.name));
                    names.insert(control.name);
                    for (const QString &page : control.pageNames)
                        innerPages.insert(page);
                }
            }
        }
    }

    // A state asked for, or set with, a name its entry does not have fails
    // loudly instead of answering with a default.
    void stateRefusesWhatTheEntryLacks()
    {
        const EntryDecl *warboss = findEntry(QStringLiteral("HQWB"));
        const EntryDecl *trukk = findEntry(QStringLiteral("HQWBWT"));
        QVERIFY(warboss && trukk);
        EntryState boss = EntryState::initial(*warboss);
        EntryState wartrukk = EntryState::initial(*trukk);

        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, boss.value("HQWBAmmoRunts"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, boss.ticked("HQWBNobList"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, boss.checked("HQWBFrag"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, boss.set("HQWBCount", 2));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, boss.tick("HQWBList", {"Power claw", "Power klaw"}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, wartrukk.choose("HQWBWTWeapon", "Skorcha"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, wartrukk.choice("HQWBWeapon"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, EntryState().value("HQWBAmmoRunt"));
        // What was refused changed nothing.
        QCOMPARE(boss.ticked("HQWBList"), QStringList());
        QCOMPARE(wartrukk.choice("HQWBWTWeapon"), QStringLiteral("Big shoota"));

        // The failure names the entry and what it lacks.
        QCOMPARE(refusal([&] { return boss.value("HQWBAmmoRunts"); }),
                 QStringLiteral("HQWB has no control \"HQWBAmmoRunts\""));
        QCOMPARE(refusal([&] { wartrukk.choose("HQWBWTWeapon", "Skorcha"); }),
                 QStringLiteral("HQWBWTWeapon offers no \"Skorcha\""));
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
