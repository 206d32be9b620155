// Finding entries and wargear by name: what matches, in which order, shown how,
// with case, apostrophes and accents ignored.
#include "catalogue/entries.h"
#include "catalogue/findindex.h"

#include <QSet>
#include <QTest>

using namespace catalogue;

namespace {

// Flattens hits into the lines a user would read, in the order they came, so the tests below can
// check ranking by comparing plain strings.
QStringList texts(const std::vector<FindHit> &hits)
{
    QStringList out;
    for (const FindHit &hit : hits)
        out << hit.text();
    return out;
}

} // namespace

class TestFindIndex : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void folding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("case") << "Power CLAW" << "power claw";
        // Both the straight apostrophe and the typographic U+2019 are dropped, not turned into a
        // blank, so "Mekboy’s" folds to the single word "mekboys". The comma survives, so other
        // punctuation is not stripped along with them.
        QTest::newRow("apostrophes") << QString::fromUtf8("'Uge choppa, Mekboy\u2019s tools") << "uge choppa, mekboys tools";
        QTest::newRow("accents") << QString::fromUtf8("Lóotas Ünd Kûstom") << "lootas und kustom";
        // Blanks at the ends are trimmed and a run inside shrinks to one: "  big   shoota " gives
        // "big shoota".
        QTest::newRow("blanks") << "  big   shoota " << "big shoota";
        QTest::newRow("blank") << "   " << "";
    }
    void folding()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(FindIndex::fold(text), folded);
    }

    // Every entry is found by its own name, on a line naming its place.
    void everyEntryIsFoundByItsName_data()
    {
        QTest::addColumn<QString>("prefix");
        // The rows come from the catalogue itself, so a new entry is covered without touching this
        // test. The prefix serves both as row name and as the key for looking the entry up again.
        for (const EntryDecl &entry : allEntries())
            QTest::newRow(qPrintable(entry.prefix)) << entry.prefix;
    }
    void everyEntryIsFoundByItsName()
    {
        QFETCH(QString, prefix);
        const EntryDecl *entry = findEntry(prefix);
        const std::vector<FindHit> hits = FindIndex::catalogue().match(entryName(*entry));
        // The hit is recognised by the address of its entry, not by its text, because another
        // entry may carry the same name and be listed ahead of it.
        const auto it = std::find_if(hits.begin(), hits.end(),
                                     [&](const FindHit &h) { return h.isEntry() && h.entry == entry; });
        // This has to come before the checks below, which use the iterator as the end of a range
        // and then dereference it. On failure the message lists the lines that were found.
        QVERIFY2(it != hits.end(), qPrintable(texts(hits).join(u'\n')));
        // Entries named alike come first, before any wargear.
        QVERIFY(std::all_of(hits.begin(), it, [](const FindHit &h) { return h.isEntry(); }));
        QVERIFY(it->text().startsWith(entryName(*entry) + QString::fromUtf8(" — ")));
    }

    void whatMatches_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("first");  // the first lines, in order
        QTest::newRow("an entry") << "Lootas"
                                  << QStringList{QString::fromUtf8("Lootas — Heavy Support › Lootas")};
        QTest::newRow("lower case, accent") << QString::fromUtf8("lóOTAS")
                                            << QStringList{QString::fromUtf8("Lootas — Heavy Support › Lootas")};
        // The same item under a Mekboy appears once for the Warboss and once for the Big Mek:
        // lines are told apart by their whole path, not by the item's name.
        QTest::newRow("wargear, every entry offering it")
            << "kustom force"
            << QStringList{QString::fromUtf8("Kustom force field — HQ › Warboss › Mekboy"),
                           QString::fromUtf8("Kustom force field — HQ › Big Mek"),
                           QString::fromUtf8("Kustom force field — HQ › Big Mek › Mekboy")};
        QTest::newRow("without the apostrophe") << "uge ch"
                                                << QStringList{QString::fromUtf8("'Uge choppa — HQ › Warboss")};
        QTest::newRow("a named character") << "ghazghkull"
                                           << QStringList{QString::fromUtf8(
                                                  "Warlord Ghazghkull — Special Characters")};
        // A name that starts with it before one where a later word does.
        QTest::newRow("start before word") << "big"
                                           << QStringList{QString::fromUtf8("Big Mek — HQ › Big Mek")};
    }
    void whatMatches()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, first);
        const QStringList shown = texts(FindIndex::catalogue().match(typed));
        // Just the leading lines are compared, so further matches may follow. If there are fewer
        // hits than expected, mid() returns a shorter list and the comparison fails without
        // reading past the end.
        QCOMPARE(shown.mid(0, first.size()), first);
    }

    void ranking()
    {
        const QStringList shown = texts(FindIndex::catalogue().match(QStringLiteral("shoota")));
        // "Shoota" itself, then "Big shoota" (a word starts with it), then none merely holding it.
        const auto firstOf = [&](const char *start) {
            for (qsizetype i = 0; i < shown.size(); ++i)
                if (shown[i].startsWith(QString::fromUtf8(start)))
                    return i;
            // The cast gives this return the same type as the index above, which the lambda needs
            // to deduce a single return type.
            return qsizetype(-1);
        };
        // Finding "Shoota" at 0 or later also anchors the next check: a "Big shoota" that was
        // absent would give -1 and could not be greater.
        QVERIFY2(firstOf("Shoota — ") >= 0, qPrintable(shown.mid(0, 30).join(u'\n')));
        QVERIFY(firstOf("Big shoota — ") > firstOf("Shoota — "));
        QVERIFY(firstOf("Shoota/rokkit launcha — ") < firstOf("Big shoota — "));
        // Each line once.
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
    }

    void nothingMatches()
    {
        QVERIFY(FindIndex::catalogue().match(QString()).empty());
        QVERIFY(FindIndex::catalogue().match(QStringLiteral("   ")).empty());
        QVERIFY(FindIndex::catalogue().match(QStringLiteral("zzqx")).empty());
        // Not wargear: an empty choice and the place in the army.
        for (const char *typed : {"None", "Primary", "Secondary"})
            for (const FindHit &hit : FindIndex::catalogue().match(QLatin1String(typed)))
                QVERIFY2(!hit.item.startsWith(QLatin1String(typed)), qPrintable(hit.text()));
        // The second argument caps the number of hits. The letter "a" has more matches than that,
        // so exactly five must come back.
        QCOMPARE(int(FindIndex::catalogue().match(QStringLiteral("a"), 5).size()), 5);
    }

    // An item found names the control that offers it and its place there.
    void wargearNamesItsControl()
    {
        // The limit is set very high here so that the walk reaches far down the list instead of
        // checking just the best matches.
        for (const FindHit &hit : FindIndex::catalogue().match(QStringLiteral("a"), 100000)) {
            if (hit.isEntry())
                continue;
            const ControlDecl *control = hit.entry->control(hit.control);
            QVERIFY2(control, qPrintable(hit.text()));
            // An index of 0 or more is the item's place in the control's list; a negative one
            // means the control itself is the item, so its label carries the name. value() returns
            // a default value for an index past the end, which then fails the comparison instead
            // of crashing.
            if (hit.index >= 0)
                QCOMPARE(control->items.value(hit.index), hit.item);
            else
                QCOMPARE(control->label, hit.item);
        }
    }
};

QTEST_GUILESS_MAIN(TestFindIndex)
#include "tst_findindex.moc"
