// Where a list stands: the chart's verdict, the status line, the limit and
// chart as changes of the list, and their lines in the list's file.
#include "armylist/armylistmodel.h"
#include "armylist/armystatus.h"
#include "armylist/listcommands.h"
#include "armylisttesting.h"
#include "files/armylistfile.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

using armylist::Chart;

namespace {

// Rows with the given codes, each costing `cost`.
armylist::Rows rowsOf(const QStringList &codes, const QString &cost = QStringLiteral("10"))
{
    // The rows are filled by index and never grown here, so codes must fit in what Rows holds. The
    // longest list these tests pass has 27 codes, two T and 25 HQ. An empty list leaves the rows
    // as they were constructed.
    armylist::Rows rows;
    for (int i = 0; i < codes.size(); ++i) {
        armylist::cell(rows[i], armylist::kNameColumn) = QStringLiteral("Unit %1").arg(i + 1);
        armylist::cell(rows[i], armylist::kCostColumn) = cost;
        armylist::cell(rows[i], armylist::kCodeColumn) = codes[i];
    }
    return rows;
}

QStringList repeat(const QString &code, int times)
{
    QStringList codes;
    for (int i = 0; i < times; ++i)
        codes << code;
    return codes;
}

// A legal standard army: 1 HQ, 2 Troops.
QStringList legalCore()
{
    return {QStringLiteral("HQ"), QStringLiteral("T"), QStringLiteral("T")};
}

// Runs the rows through the same two steps as the status line, totals first and then status, but
// returns only the chart's part of the text. The limit of 0 means no limit, so points play no part
// in the chart tests.
QString verdict(const armylist::Rows &rows, Chart chart)
{
    const armylist::ArmyStatus status = armylist::armyStatus(armylist::computeTotals(rows), 0, chart);
    return armylist::chartStatusText(status, QLocale::c());
}

} // namespace

// Qt Test runs each test once for every row of the function with the same name plus "_data". The
// expected texts are exact, so a change in wording, separator or order of the status has to be
// made here too.
class TestArmyStatus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The statusText test formats with a plain QLocale(), which takes this default. Without it
        // the grouping in texts such as "1,750" would depend on the machine running the test.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void chartVerdict_data()
    {
        // QFETCH finds a column by its name and type, so both must match the ones in
        // chartVerdict(). The chart travels as an int and is cast back there.
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<int>("chart");
        QTest::addColumn<QString>("expected");

        const int standard = int(Chart::Standard);
        const QStringList core = legalCore();
        // A missing category is reported by how many units it still needs, and several findings
        // are joined by a middle dot. With no rows, HQ is 1 short and Troops 2 short.
        QTest::newRow("empty list: HQ and Troops missing")
            << QStringList() << standard << "needs 1 more HQ \u00b7 needs 2 more Troops";
        QTest::newRow("HQ 1, Troops 2: the least") << core << standard << "Chart: legal";
        QTest::newRow("HQ 0") << QStringList{"T", "T"} << standard << "needs 1 more HQ";
        QTest::newRow("HQ 2: the most") << core + QStringList{"HQ"} << standard << "Chart: legal";
        // The core already holds one HQ, so two more make 3, one above the most allowed. The cases
        // here pin both ends of each range: HQ 1 to 2, Troops 2 to 6, the other three categories 0
        // to 3.
        QTest::newRow("HQ 3") << core + repeat("HQ", 2) << standard << "3 HQ, at most 2";
        QTest::newRow("HQ 25") << QStringList{"T", "T"} + repeat("HQ", 25) << standard << "25 HQ, at most 2";
        QTest::newRow("Troops 1") << QStringList{"HQ", "T"} << standard << "needs 1 more Troops";
        QTest::newRow("Troops 6: the most") << QStringList{"HQ"} + repeat("T", 6) << standard << "Chart: legal";
        // Built from a lone HQ and not from the core, whose two Troops would make the count 9
        // instead of 7.
        QTest::newRow("Troops 7") << QStringList{"HQ"} + repeat("T", 7) << standard << "7 Troops, at most 6";
        QTest::newRow("Elites 3: the most") << core + repeat("E", 3) << standard << "Chart: legal";
        QTest::newRow("Elites 4") << core + repeat("E", 4) << standard << "4 Elites, at most 3";
        QTest::newRow("Fast Attack 3") << core + repeat("FA", 3) << standard << "Chart: legal";
        QTest::newRow("Fast Attack 4") << core + repeat("FA", 4) << standard << "4 Fast Attack, at most 3";
        QTest::newRow("Heavy Support 3") << core + repeat("HS", 3) << standard << "Chart: legal";
        QTest::newRow("Heavy Support 4") << core + repeat("HS", 4) << standard << "4 Heavy Support, at most 3";
        // Every breach, in the order HQ, Troops, Elites, Fast Attack, Heavy Support,
        // whatever the order of the rows.
        QTest::newRow("all at once, in verdict order")
            << repeat("HS", 4) + repeat("FA", 5) + repeat("E", 4) + QStringList{"T"} + repeat("HQ", 3) << standard
            << "3 HQ, at most 2 \u00b7 needs 1 more Troops \u00b7 4 Elites, at most 3 \u00b7 5 Fast Attack, at most 3"
               " \u00b7 4 Heavy Support, at most 3";
        // Leaders (lower-case codes) cost points in their category but take no slot,
        // exactly as the slot totals count them; other codes take none either.
        QTest::newRow("leaders take no slot") << core + QStringList{"hq", "hq", "e", "e", "e", "e"} << standard
                                              << "Chart: legal";
        // The lower-case hq adds nothing to the HQ slots, so the list is still short by one
        // although a leader is present.
        QTest::newRow("a leader is no HQ") << QStringList{"hq", "T", "T"} << standard << "needs 1 more HQ";
        // Codes are matched exactly: an empty code, mixed case and a written-out category name
        // take no slot, so the legal core around them stays legal.
        QTest::newRow("other codes count nowhere")
            << core + QStringList{"X", "", "Hq", "hQ", "ELITE"} << standard << "Chart: legal";
        // Without a chart the verdict is an empty string, even for 25 HQ that the standard chart
        // would refuse.
        QTest::newRow("no chart: nothing to say") << repeat("HQ", 25) << int(Chart::None) << "";
        QTest::newRow("no chart, empty list") << QStringList() << int(Chart::None) << "";
    }
    void chartVerdict()
    {
        QFETCH(QStringList, codes);
        QFETCH(int, chart);
        QFETCH(QString, expected);
        const armylist::Rows rows = rowsOf(codes);
        QCOMPARE(verdict(rows, Chart(chart)), expected);
        const armylist::ArmyStatus status = armylist::armyStatus(armylist::computeTotals(rows), 0, Chart(chart));
        // Whether the list should be legal is derived from the expected text: "Chart: legal" or
        // nothing at all, as with no chart, counts as legal, and any other verdict is a breach.
        QCOMPARE(status.legal(), expected.isEmpty() || expected == QLatin1String("Chart: legal"));
    }

    void statusText_data()
    {
        // The cost applies to each row, so the total is the number of codes times the cost. For
        // "points left" that is 3 x 500 = 1,500, which leaves 250 of 1,750.
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("chart");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("warning");

        const int standard = int(Chart::Standard);
        const int none = int(Chart::None);
        const QStringList core = legalCore();  // 3 rows
        QTest::newRow("points left") << core << "500" << 1750 << standard
                                     << "1,500 of 1,750 pts \u00b7 250 left \u00b7 Chart: legal" << false;
        // The limit itself is still allowed: a total equal to it shows "0 left" and raises no
        // warning.
        QTest::newRow("exactly the limit") << core << "500" << 1500 << standard
                                           << "1,500 of 1,500 pts \u00b7 0 left \u00b7 Chart: legal" << false;
        // 3 x 607 = 1,821, which is 71 over 1,750. The chart is legal, so the points alone raise
        // the warning.
        QTest::newRow("over") << core << "607" << 1750 << standard
                              << "1,821 of 1,750 pts \u00b7 71 over \u00b7 Chart: legal" << true;
        // A limit of 0 stands for no limit, so both the "of" part and the points left disappear
        // from the text.
        QTest::newRow("no limit") << core << "500" << 0 << standard << "1,500 pts \u00b7 Chart: legal" << false;
        QTest::newRow("no limit, no chart") << repeat("HQ", 5) << "299" << 0 << none << "1,495 pts" << false;
        QTest::newRow("no chart, over") << core << "607" << 1750 << none << "1,821 of 1,750 pts \u00b7 71 over"
                                        << true;
        QTest::newRow("illegal within the limit")
            << QStringList{"HQ", "T"} << "100" << 1750 << standard
            << "200 of 1,750 pts \u00b7 1,550 left \u00b7 needs 1 more Troops" << true;
        // 4 x 455 = 1,820, which is 70 over. The points come first, then the chart's findings in
        // their own order.
        QTest::newRow("over and illegal") << repeat("HQ", 3) + QStringList{"T"} << "455" << 1750 << standard
                                          << "1,820 of 1,750 pts \u00b7 70 over \u00b7 3 HQ, at most 2 \u00b7 needs 1 "
                                             "more Troops"
                                          << true;
        // A negative total is counted like any other: 3 x -10 = -30, and 100 - (-30) leaves 130.
        QTest::newRow("negative costs") << core << "-10" << 100 << standard
                                        << "-30 of 100 pts \u00b7 130 left \u00b7 Chart: legal" << false;
        // A cost that cannot be summed: "?" as the totals show, no word about the
        // points or the chart, and not legal.
        QTest::newRow("cannot sum, with a limit") << core << "5O" << 1750 << standard << "? of 1,750 pts" << true;
        // The warning shows even with neither a limit nor a chart to break, because the total
        // itself is unknown.
        QTest::newRow("cannot sum, no limit") << core << "x" << 0 << none << "? pts" << true;
    }
    void statusText()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, cost);
        QFETCH(int, limit);
        QFETCH(int, chart);
        QFETCH(QString, expected);
        QFETCH(bool, warning);
        const armylist::ArmyStatus status =
            armylist::armyStatus(armylist::computeTotals(rowsOf(codes, cost)), limit, Chart(chart));
        QCOMPARE(armylist::statusText(status, QLocale()), expected);
        QCOMPARE(status.needsWarning(), warning);
    }

    void numbersInTheLocale()
    {
        // The status holds numbers and not finished text, so one status can be written in two
        // locales. 3 x 1,000 = 3,000 is 500 over 2,500; only the digit grouping changes, the words
        // stay the same.
        const armylist::ArmyStatus status =
            armylist::armyStatus(armylist::computeTotals(rowsOf(legalCore(), "1000")), 2500, Chart::Standard);
        QCOMPARE(armylist::pointsStatusText(status, QLocale(QLocale::German, QLocale::Germany)),
                 QStringLiteral("3.000 of 2.500 pts \u00b7 500 over"));
        QCOMPARE(armylist::pointsStatusText(status, QLocale::c()), QStringLiteral("3000 of 2500 pts \u00b7 500 over"));
    }

    // The limit and the chart are changes of the list like any other: undone,
    // redone, marking it changed; spinning the limit is one step.
    void limitAndChartThroughUndo()
    {
        armylist::ArmyListModel model;
        model.setDocument(armylist::freshDocument());
        // Makes the fresh document the saved state, so that isModified() starts out false and can
        // be seen to return to false after the last undo.
        model.markSaved();
        // Declared after the model and so destroyed before it, since the commands on the stack
        // were given a pointer to the model.
        QUndoStack stack;
        QSignalSpy limits(&model, &armylist::ArmyListModel::pointsLimitChanged);
        QSignalSpy changes(&model, &armylist::ArmyListModel::listChanged);
        using Field = armylist::HeaderEditCommand::Field;

        // push() carries out each command at once, so the model changes and signals four times,
        // while the commands merge into a single step on the stack.
        for (int limit : {50, 100, 150, 1750})
            stack.push(new armylist::HeaderEditCommand(&model, Field::PointsLimit, limit));
        QCOMPARE(model.pointsLimit(), 1750);
        QCOMPARE(stack.count(), 1);
        QVERIFY(model.isModified());
        QCOMPARE(limits.count(), 4);
        QCOMPARE(changes.count(), 4);

        stack.push(new armylist::HeaderEditCommand(&model, Field::Chart, int(Chart::None)));
        stack.push(new armylist::HeaderEditCommand(&model, Field::Chart, int(Chart::Standard)));
        // Each choice of chart is a step of its own.
        QCOMPARE(stack.count(), 3);
        QCOMPARE(model.chart(), Chart::Standard);
        stack.undo();
        QCOMPARE(model.chart(), Chart::None);
        QCOMPARE(model.document().chart, Chart::None);
        stack.undo();
        QCOMPARE(model.chart(), Chart::Standard);
        // Undoes the merged step as a whole: the limit goes from 1,750 straight to 0, with no stop
        // at 150, 100 or 50.
        stack.undo();
        QCOMPARE(model.pointsLimit(), 0);
        QVERIFY(!model.isModified());
        stack.redo();
        QCOMPARE(model.pointsLimit(), 1750);
        QCOMPARE(model.document().pointsLimit, 1750);
        QVERIFY(model.isModified());

        // Spinning back to where it began is no step at all.
        stack.clear();
        // Clearing the stack undoes nothing, so the limit is still 1,750 and this becomes the
        // saved state. The two pushes below merge into a change from 1,750 to 1,750, which leaves
        // the stack empty.
        model.markSaved();
        stack.push(new armylist::HeaderEditCommand(&model, Field::PointsLimit, 1800));
        stack.push(new armylist::HeaderEditCommand(&model, Field::PointsLimit, 1750));
        QCOMPARE(stack.count(), 0);
        QVERIFY(!model.isModified());

        // A name typed after the limit is a step of its own.
        stack.push(new armylist::HeaderEditCommand(&model, Field::PointsLimit, 2000));
        stack.push(new armylist::HeaderEditCommand(&model, Field::Name, QStringLiteral("Goffs")));
        // The name step lies between the two limits, so this one has no limit step directly
        // beneath it to merge with. One undo therefore gives 2,000 and not 1,750.
        stack.push(new armylist::HeaderEditCommand(&model, Field::PointsLimit, 2500));
        QCOMPARE(stack.count(), 3);
        stack.undo();
        QCOMPARE(model.pointsLimit(), 2000);
    }

    // Opening a list replaces its limit and chart along with everything else,
    // and undoing that puts them back.
    void openingReplacesLimitAndChart()
    {
        armylist::ArmyListModel model;
        QUndoStack stack;
        QSignalSpy charts(&model, &armylist::ArmyListModel::chartChanged);
        // Both settings are given values other than the model's starting ones, limit 0 and the
        // standard chart, so that the replacement and its undo can both be seen.
        armylist::Document opened = armylist::freshDocument();
        opened.pointsLimit = 1000;
        opened.chart = Chart::None;
        stack.push(new armylist::ReplaceListCommand(&model, armylist::ReplaceListCommand::Kind::Open, opened,
                                                    armylist::ReplaceListCommand::Mark::Saved));
        QCOMPARE(model.pointsLimit(), 1000);
        QCOMPARE(model.chart(), Chart::None);
        // Opening announces the new chart once. The list also counts as unmodified, because the
        // command was pushed with Mark::Saved.
        QCOMPARE(charts.count(), 1);
        QVERIFY(!model.isModified());
        stack.undo();
        QCOMPARE(model.pointsLimit(), 0);
        QCOMPARE(model.chart(), Chart::Standard);
    }

    void fileLines_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("chart");
        QTest::addColumn<QByteArray>("after");
        // The default values, no limit and the standard chart, write no line at all.
        QTest::newRow("neither") << 0 << int(Chart::Standard) << QByteArray();
        QTest::newRow("limit") << 1750 << int(Chart::Standard) << QByteArray("LIMIT 1750\r\n");
        QTest::newRow("no chart") << 0 << int(Chart::None) << QByteArray("CHART NONE\r\n");
        // 99999 is the largest limit that is read back; 100000 is refused in the malformed lines
        // below.
        QTest::newRow("both, the most") << 99999 << int(Chart::None) << QByteArray("LIMIT 99999\r\nCHART NONE\r\n");
    }
    void fileLines()
    {
        QFETCH(int, limit);
        QFETCH(int, chart);
        QFETCH(QByteArray, after);
        armylist::Document d;
        // A fixed date, so that the DATE line before the tested lines is known to the byte.
        d.date = QDate(2026, 12, 17);
        d.rows = rowsOf(legalCore());
        d.pointsLimit = limit;
        d.chart = Chart(chart);
        const QByteArray bytes = files::writeArmyList(d, QLocale::c());
        // The date's line comes first in the block, then the limit and the chart.
        QVERIFY(bytes.endsWith("END\r\nDATE 2026-12-17\r\n" + after));
        // Reads the bytes back and compares the whole document as well as the two settings, so
        // rows and date must survive the round trip too.
        const files::ReadResult read = files::readArmyList(bytes, armylist::freshDocument());
        QVERIFY(read.message.isEmpty());
        QCOMPARE(read.document.pointsLimit, limit);
        QCOMPARE(read.document.chart, Chart(chart));
        QCOMPARE(read.document, d);
    }

    // A line that is not well formed is passed over without a word; the list opens.
    void malformedOrAbsentLines_data()
    {
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("chart");
        const int standard = int(Chart::Standard);
        const int none = int(Chart::None);
        QTest::newRow("absent") << QByteArray() << 41 << 0 << standard;
        QTest::newRow("LF endings") << QByteArray("LIMIT 500\nCHART NONE\n") << 41 << 500 << none;
        // A value is taken whole or not at all: the leading 17 is not used as a limit.
        QTest::newRow("letters") << QByteArray("LIMIT 17fifty\r\n") << 41 << 0 << standard;
        QTest::newRow("negative") << QByteArray("LIMIT -5\r\n") << 41 << 0 << standard;
        QTest::newRow("zero") << QByteArray("LIMIT 0\r\n") << 41 << 0 << standard;
        QTest::newRow("too large") << QByteArray("LIMIT 100000\r\n") << 41 << 0 << standard;
        // Exactly one blank separates key and value, and the keys are matched by case, as the next
        // rows show.
        QTest::newRow("two blanks") << QByteArray("LIMIT  1750\r\n") << 41 << 0 << standard;
        QTest::newRow("lower-case key") << QByteArray("limit 1750\r\nchart none\r\n") << 41 << 0 << standard;
        QTest::newRow("unknown chart") << QByteArray("CHART SPEARHEAD\r\n") << 41 << 0 << standard;
        QTest::newRow("second line ignored") << QByteArray("LIMIT 1750\r\nLIMIT 2000\r\n") << 41 << 1750 << standard;
        // A malformed line does not use up the key. The first well-formed LIMIT counts, here 2000,
        // while in the row above 1750 stands and the later 2000 is ignored.
        QTest::newRow("bad first, good second") << QByteArray("LIMIT x\r\nLIMIT 2000\r\n") << 41 << 2000 << standard;
        QTest::newRow("unknown keys around")
            << QByteArray("COLOUR green\r\nLIMIT 750\r\n\r\nCHART NONE\r\nZ\r\n") << 41 << 750 << none;
        QTest::newRow("version 40 with none") << QByteArray() << 40 << 0 << standard;
    }
    void malformedOrAbsentLines()
    {
        QFETCH(QByteArray, after);
        QFETCH(int, version);
        QFETCH(int, limit);
        QFETCH(int, chart);
        armylist::Document d;
        d.rows = rowsOf(legalCore());
        const QByteArray bytes =
            armylisttesting::joinLines(armylisttesting::fileLines(d, QStringLiteral("17.12.2026"), version)) + after;
        // Opened over a list with a limit and no chart: the file's own settings win.
        armylist::Document current = armylist::freshDocument();
        // No row expects a limit of 300, so a limit carried over from the current list would fail
        // in each of them.
        current.pointsLimit = 300;
        current.chart = Chart::None;
        files::ReadContext context;
        // Fits the day.month.year form of the date given to fileLines() above.
        context.locale = QLocale(QLocale::German, QLocale::Germany);
        const files::ReadResult read = files::readArmyList(bytes, current, context);
        QCOMPARE(read.message, QString());
        QCOMPARE(read.document.pointsLimit, limit);
        QCOMPARE(read.document.chart, Chart(chart));
    }
};

// Needs no GUI, since only the model, the texts and the file format are tested. The .moc is
// included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestArmyStatus)
#include "tst_armystatus.moc"
