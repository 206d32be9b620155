// The list as clipboard text: rows for a spreadsheet, the whole list for a forum.
#include "armylist/armylist.h"
#include "files/listtext.h"

#include <QTest>

namespace {

// Compares the clipboard forms of an army list with complete expected texts. row() fills one grid
// row and fixture() builds a small document from such rows, which the tests hand to the
// tab-separated, HTML and forum writers. The forum writer also takes the date text and the totals
// from its caller, so each test computes the totals from the same rows it passes in. The larger
// forum test builds its own document to cover grouping, leaders, locale and breaches of the chart.
armylist::Row row(const QString &name, const QString &gear, const QString &cost, const QString &code)
{
    armylist::Row r;
    armylist::cell(r, 1) = name;
    // Each profile cell holds its own column number, 2 to 10, so a dropped or swapped column shows
    // in the expected text.
    for (int c = 2; c <= 10; ++c)
        armylist::cell(r, c) = QString::number(c);
    armylist::cell(r, armylist::kEquipmentColumn) = gear;
    armylist::cell(r, armylist::kCostColumn) = cost;
    armylist::cell(r, armylist::kCodeColumn) = code;
    return r;
}

// A small list with awkward content: a letter outside ASCII, a tab and angle brackets in a cell, a
// row without a name, and an empty row before the last unit.
armylist::Document fixture()
{
    armylist::Document d;
    d.name = QStringLiteral("Da Red Onez");
    d.author = QStringLiteral("J\u00fcrgen");
    d.date = QDate(2026, 12, 17);
    // The array counts from 0, while the row numbers given to the writers count from 1: rows[0] is
    // their row 1.
    d.rows[0] = row(QStringLiteral("Warboss"), QStringLiteral("Power claw, Mega armour"), QStringLiteral("115"),
                    QStringLiteral("HQ"));
    // Each writer treats this gear differently: tab-separated and forum text turn the tab into a
    // space and keep the brackets, HTML keeps the tab and escapes the brackets.
    d.rows[1] = row(QStringLiteral("- Nob"), QStringLiteral("Choppa\tSlugga <b>"), QStringLiteral("20"),
                    QStringLiteral("hq"));
    // Row 3 has no name: it is no unit of the list.
    armylist::cell(d.rows[2], armylist::kCostColumn) = QStringLiteral("5");
    // Index 3 stays empty. With no equipment, the forum line must end after the points, without a
    // colon.
    d.rows[4] = row(QStringLiteral("16 Sluggaboyz"), QString(), QStringLiteral("96"), QStringLiteral("T"));
    return d;
}

} // namespace

class TestListText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tabSeparatedRows()
    {
        const armylist::Document d = fixture();
        // The heading line comes first and the code column is left out, so there are twelve
        // fields, and the last line ends with a line break too.
        QCOMPARE(files::rowsAsTabSeparated(d.rows, {1, 2}),
                 QStringLiteral("Unit/Character\tWS\tBS\tS\tT\tW\tI\tA\tLd\tSv\tEquipment\tCost\n"
                                "Warboss\t2\t3\t4\t5\t6\t7\t8\t9\t10\tPower claw, Mega armour\t115\n"
                                "- Nob\t2\t3\t4\t5\t6\t7\t8\t9\t10\tChoppa Slugga <b>\t20\n"));
        // No rows chosen gives an empty text, not a lone heading line.
        QCOMPARE(files::rowsAsTabSeparated(d.rows, {}), QString());
    }

    void htmlRows()
    {
        const armylist::Document d = fixture();
        QCOMPARE(files::rowsAsHtmlTable(d.rows, {2}),
                 QStringLiteral("<table>\n<tr><th>Unit/Character</th><th>WS</th><th>BS</th><th>S</th><th>T</th>"
                                "<th>W</th><th>I</th><th>A</th><th>Ld</th><th>Sv</th><th>Equipment</th><th>Cost</th></tr>\n"
                                "<tr><td>- Nob</td><td>2</td><td>3</td><td>4</td><td>5</td><td>6</td>"
                                "<td>7</td><td>8</td><td>9</td><td>10</td><td>Choppa\tSlugga &lt;b&gt;</td>"
                                "<td>20</td></tr>\n</table>\n"));
    }

    void forumText()
    {
        const armylist::Document d = fixture();
        // The nameless row gets no unit line, but its 5 points count under Other: 135 + 96 + 5 =
        // 236. The Nob's lower-case code adds points to HQ but no slot, hence 1 slot. One Troops
        // unit of the two needed leaves the closing breach.
        QCOMPARE(files::listAsForumText(d, QStringLiteral("17.12.2026"), armylist::computeTotals(d.rows)),
                 QStringLiteral("Da Red Onez\n"
                                "by J\u00fcrgen, 17.12.2026\n"
                                "\n"
                                "HQ\n"
                                "Warboss (115 pts): Power claw, Mega armour\n"
                                "  - Nob (20 pts): Choppa Slugga <b>\n"
                                "\n"
                                "Troops\n"
                                "16 Sluggaboyz (96 pts)\n"
                                "\n"
                                "HQ: 135 pts, 1 slot\n"
                                "Troops: 96 pts, 1 slot\n"
                                "Other: 5 pts\n"
                                "Total: 236 pts, 2 slots\n"
                                "needs 1 more Troops\n"));
    }

    // Rows go under their category's heading in the order HQ, Elites, Troops,
    // Fast Attack, Heavy Support, Other, each group in grid order; a leader
    // stays under the unit above it, whatever its own code; the total line
    // carries the limit and the breaches follow it.
    void forumTextGroupsTheRows()
    {
        armylist::Document d;
        d.date = QDate(2026, 12, 17);
        d.pointsLimit = 1750;
        int r = 0;
        // Fills the grid from the top, one row for each call, so the order of the calls is the
        // grid order the groups must keep.
        auto add = [&](const char *name, const char *cost, const char *code) {
            d.rows[r++] = row(QLatin1String(name), QString(), QLatin1String(cost), QLatin1String(code));
        };
        add("Lootas", "150", "HS");
        add("Nob leader", "20", "hs");
        add("Boyz A", "200", "T");
        add("Big Mek", "400", "HQ");
        add("Painboy", "30", "e");  // a leader under an HQ unit: stays there
        add("Mad Dok", "35", "hq");
        add("Boyz B", "210", "T");
        add("Nobz", "180", "E");
        add("Warbikes", "240", "FA");
        add("Bosspole", "5", "X");
        add("Warboss", "400", "HQ");
        add("Grot", "3", "");
        add("Burnas", "300", "E");
        // Below empty rows, the unit above is still the last one written.
        d.rows[20] = row(QStringLiteral("Nob alone"), QString(), QStringLiteral("1"), QStringLiteral("t"));
        // The call below passes no locale, so the commas in 2,174 and 1,750 come from this
        // default.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString text = files::listAsForumText(d, QStringLiteral("12/17/2026"), armylist::computeTotals(d.rows));
        // The default holds for the whole process, and a failing QCOMPARE leaves the test at once,
        // so it is set to C before the comparison.
        QLocale::setDefault(QLocale::c());
        // A leader is listed under its unit but summed by its own code: Painboy stands below Big
        // Mek, yet his 30 go to Elites, 180 + 300 + 30 = 510. Likewise Nob alone adds 1 to Troops.
        // Without a name the title is Ork army, and without an author the by-line shrinks to the
        // date. Two HQ and two Troops satisfy the chart, so nothing follows the total.
        QCOMPARE(text, QStringLiteral("Ork army\n"
                                      "12/17/2026\n"
                                      "\n"
                                      "HQ\n"
                                      "Big Mek (400 pts)\n"
                                      "  Painboy (30 pts)\n"
                                      "  Mad Dok (35 pts)\n"
                                      "Warboss (400 pts)\n"
                                      "\n"
                                      "Elites\n"
                                      "Nobz (180 pts)\n"
                                      "Burnas (300 pts)\n"
                                      "  Nob alone (1 pts)\n"
                                      "\n"
                                      "Troops\n"
                                      "Boyz A (200 pts)\n"
                                      "Boyz B (210 pts)\n"
                                      "\n"
                                      "Fast Attack\n"
                                      "Warbikes (240 pts)\n"
                                      "\n"
                                      "Heavy Support\n"
                                      "Lootas (150 pts)\n"
                                      "  Nob leader (20 pts)\n"
                                      "\n"
                                      "Other\n"
                                      "Bosspole (5 pts)\n"
                                      "Grot (3 pts)\n"
                                      "\n"
                                      "HQ: 835 pts, 2 slots\n"
                                      "Elites: 510 pts, 2 slots\n"
                                      "Troops: 411 pts, 2 slots\n"
                                      "Fast Attack: 240 pts, 1 slot\n"
                                      "Heavy Support: 170 pts, 1 slot\n"
                                      "Other: 8 pts\n"
                                      "Total: 2,174 of 1,750 pts, 8 slots\n"));

        // A leader with no row above it stands in its own category, not indented;
        // an illegal chart's breaches follow the total, in verdict order.
        armylist::Document lone;
        // The leader stands above the units, so it must not be drawn under a Warboss that comes
        // later. Its points count for Elites, with 0 slots.
        lone.rows[3] = row(QStringLiteral("Nob"), QString(), QStringLiteral("20"), QStringLiteral("e"));
        // Three HQ units are one more than the chart allows, and no Troops leaves two lacking,
        // which gives two breaches to put in order.
        for (int i = 4; i < 7; ++i)
            lone.rows[i] = row(QStringLiteral("Warboss"), QString(), QStringLiteral("60"), QStringLiteral("HQ"));
        QCOMPARE(files::listAsForumText(lone, QStringLiteral("-"), armylist::computeTotals(lone.rows), QLocale::c()),
                 QStringLiteral("Ork army\n-\n\n"
                                "HQ\nWarboss (60 pts)\nWarboss (60 pts)\nWarboss (60 pts)\n\n"
                                "Elites\nNob (20 pts)\n\n"
                                "HQ: 180 pts, 3 slots\nElites: 20 pts, 0 slots\n"
                                "Total: 200 pts, 3 slots\n"
                                "3 HQ, at most 2\nneeds 2 more Troops\n"));
        // Without a chart the same rows give no breaches; endsWith() shows that the total is the
        // last line.
        lone.chart = armylist::Chart::None;
        QVERIFY(files::listAsForumText(lone, QStringLiteral("-"), armylist::computeTotals(lone.rows), QLocale::c())
                    .endsWith(QStringLiteral("Total: 200 pts, 3 slots\n")));
    }

    void forumTextOfAnEmptyOrUnsummableList()
    {
        armylist::Document empty;
        // Categories with nothing in them get neither a heading nor a sum line, but the total and
        // the chart's minimum of one HQ and two Troops are still reported.
        QCOMPARE(files::listAsForumText(empty, QStringLiteral("1/2/2026"), armylist::computeTotals(empty.rows)),
                 QStringLiteral("Ork army\n1/2/2026\n\n\nTotal: 0 pts, 0 slots\n"
                                "needs 1 more HQ\nneeds 2 more Troops\n"));
        armylist::Document bad = fixture();
        // The second character is the letter O, not a zero, so the cost cannot be read as a
        // number.
        armylist::cell(bad.rows, armylist::kCostColumn, 1) = QStringLiteral("5O");
        // One unreadable cost makes the whole total a question mark with the reason. The text ends
        // there, so the missing Troops unit is not reported either.
        QVERIFY(files::listAsForumText(bad, QString(), armylist::computeTotals(bad.rows))
                    .endsWith(QStringLiteral("\nTotal: ? (the cost '5O' is not a number)\n")));
        // The limit is still shown beside the unknown total, and the C locale writes it without a
        // comma.
        bad.pointsLimit = 1750;
        QVERIFY(files::listAsForumText(bad, QString(), armylist::computeTotals(bad.rows), QLocale::c())
                    .endsWith(QStringLiteral("\nTotal: ? of 1750 pts (the cost '5O' is not a number)\n")));
    }
};

// Only texts are compared here, so the main without a GUI is enough.
QTEST_GUILESS_MAIN(TestListText)
#include "tst_listtext.moc"
