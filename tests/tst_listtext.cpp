// The list as clipboard text: rows for a spreadsheet, the whole list for a forum.
#include "armylist/armylist.h"
#include "files/listtext.h"

#include <QTest>

namespace {

armylist::Row row(const QString &name, const QString &gear, const QString &cost, const QString &code)
{
    armylist::Row r;
    armylist::cell(r, 1) = name;
    for (int c = 2; c <= 10; ++c)
        armylist::cell(r, c) = QString::number(c);
    armylist::cell(r, armylist::kEquipmentColumn) = gear;
    armylist::cell(r, armylist::kCostColumn) = cost;
    armylist::cell(r, armylist::kCodeColumn) = code;
    return r;
}

armylist::Document fixture()
{
    armylist::Document d;
    d.name = QStringLiteral("Da Red Onez");
    d.author = QStringLiteral("J\u00fcrgen");
    d.date = QDate(2026, 12, 17);
    d.rows[0] = row(QStringLiteral("Warboss"), QStringLiteral("Power claw, Mega armour"), QStringLiteral("115"),
                    QStringLiteral("HQ"));
    d.rows[1] = row(QStringLiteral("- Nob"), QStringLiteral("Choppa\tSlugga <b>"), QStringLiteral("20"),
                    QStringLiteral("hq"));
    // Row 3 has no name: it is no unit of the list.
    armylist::cell(d.rows[2], armylist::kCostColumn) = QStringLiteral("5");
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
        QCOMPARE(files::rowsAsTabSeparated(d.rows, {1, 2}),
                 QStringLiteral("Unit/Character\tWS\tBS\tS\tT\tW\tI\tA\tLd\tSv\tEquipment\tCost\n"
                                "Warboss\t2\t3\t4\t5\t6\t7\t8\t9\t10\tPower claw, Mega armour\t115\n"
                                "- Nob\t2\t3\t4\t5\t6\t7\t8\t9\t10\tChoppa Slugga <b>\t20\n"));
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
        QCOMPARE(files::listAsForumText(d, QStringLiteral("17.12.2026"), armylist::computeTotals(d.rows)),
                 QStringLiteral("Da Red Onez\n"
                                "by J\u00fcrgen, 17.12.2026\n"
                                "\n"
                                "Warboss (115 pts): Power claw, Mega armour\n"
                                "- Nob (20 pts): Choppa Slugga <b>\n"
                                "16 Sluggaboyz (96 pts)\n"
                                "\n"
                                "HQ: 135 pts, 1 slot\n"
                                "Troops: 96 pts, 1 slot\n"
                                "Other: 5 pts\n"
                                "Total: 236 pts, 2 slots\n"));
    }

    void forumTextOfAnEmptyOrUnsummableList()
    {
        armylist::Document empty;
        QCOMPARE(files::listAsForumText(empty, QStringLiteral("1/2/2026"), armylist::computeTotals(empty.rows)),
                 QStringLiteral("Ork army\n1/2/2026\n\n\nTotal: 0 pts, 0 slots\n"));
        armylist::Document bad = fixture();
        armylist::cell(bad.rows, armylist::kCostColumn, 1) = QStringLiteral("5O");
        QVERIFY(files::listAsForumText(bad, QString(), armylist::computeTotals(bad.rows))
                    .endsWith(QStringLiteral("\nTotal: ? (the cost '5O' is not a number)\n")));
    }
};

QTEST_GUILESS_MAIN(TestListText)
#include "tst_listtext.moc"
