// The totals rules: which rows count, in which category, with or without a slot.
#include "armylist/armylist.h"

#include <QTest>

using namespace armylist;

namespace {

// Checks how computeTotals adds up a grid of costs and codes, and how parseInteger and
// notAnIntegerMessage treat the cost texts. Each case is written as a short list of Line values,
// which rowsOf turns into the grid that computeTotals takes. The result holds either totals or the
// cost text that could not be read, so the tests check which of the two they got before they look
// further.
struct Line {
    QString cost;
    QString code;
};

// Fills the grid from row 1 on: lines[0] lands in row 1, and row 0 is left as it came.
Rows rowsOf(const QList<Line> &lines)
{
    Rows rows;
    for (int i = 0; i < lines.size(); ++i) {
        // Rows without a cost get a name too, so it is the empty cost alone that makes them not
        // count.
        cell(rows, kNameColumn, i + 1) = QStringLiteral("unit");
        cell(rows, kCostColumn, i + 1) = lines[i].cost;
        cell(rows, kCodeColumn, i + 1) = lines[i].code;
    }
    return rows;
}

} // namespace

// Lets a QTest column hold these lists. The macro specialises a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Line>)

class TestTotals : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void totals_data()
    {
        QTest::addColumn<QList<Line>>("lines");
        // points HQ, E, T, FA, HS, total; slots HQ, E, T, FA, HS, total
        QTest::addColumn<QList<qint64>>("points");
        QTest::addColumn<QList<int>>("slots");

        QTest::newRow("empty grid") << QList<Line>{} << QList<qint64>{0, 0, 0, 0, 0, 0}
                                    << QList<int>{0, 0, 0, 0, 0, 0};
        QTest::newRow("upper-case codes take a slot each")
            << QList<Line>{{"60", "HQ"}, {"120", "E"}, {"144", "T"}, {"50", "FA"}, {"75", "HS"}}
            << QList<qint64>{60, 120, 144, 50, 75, 449} << QList<int>{1, 1, 1, 1, 1, 5};
        QTest::newRow("lower-case codes count points without a slot")
            << QList<Line>{{"10", "hq"}, {"20", "e"}, {"30", "t"}, {"40", "fa"}, {"50", "hs"}}
            << QList<qint64>{10, 20, 30, 40, 50, 150} << QList<int>{0, 0, 0, 0, 0, 0};
        // Codes match exactly, with no folding of case and no trimming: "Hq", "HQ " and " t"
        // belong to no category. Their costs still reach the total, 10 + 20 + 30 + 40 + 5 = 105.
        QTest::newRow("other codes count in the total only")
            << QList<Line>{{"10", ""}, {"20", "cu"}, {"30", "Hq"}, {"40", "HQ "}, {"5", " t"}}
            << QList<qint64>{0, 0, 0, 0, 0, 105} << QList<int>{0, 0, 0, 0, 0, 0};
        // An empty cost is skipped and is not an error, and its row takes no slot even with an
        // upper-case code.
        QTest::newRow("a row without a cost is ignored whatever its code")
            << QList<Line>{{"", "HQ"}, {"", "T"}, {"25", "T"}}
            << QList<qint64>{0, 0, 25, 0, 0, 25} << QList<int>{0, 0, 1, 0, 0, 1};
        // The lower-case row adds its 20 to the same category, 144 + 128 + 48 + 20 = 340, but
        // leaves the slots at 3.
        QTest::newRow("three troops rows are three slots")
            << QList<Line>{{"144", "T"}, {"128", "T"}, {"48", "T"}, {"20", "t"}}
            << QList<qint64>{0, 0, 340, 0, 0, 340} << QList<int>{0, 0, 3, 0, 0, 3};
        // HQ gets -5 + 7 = 2, and the row without a code brings the total to 2 - 10 = -8. A
        // negative cost still takes its slot.
        QTest::newRow("negative and signed costs")
            << QList<Line>{{"-5", "HQ"}, {"+7", "hq"}, {"-10", ""}}
            << QList<qint64>{2, 0, 0, 0, 0, -8} << QList<int>{1, 0, 0, 0, 0, 1};
    }

    void totals()
    {
        QFETCH(QList<Line>, lines);
        QFETCH(QList<qint64>, points);
        // A variable can be called slots only where Qt's lower-case keyword macros are off, so the
        // section above has to say Q_SLOTS.
        QFETCH(QList<int>, slots);
        const TotalsResult result = computeTotals(rowsOf(lines));
        // QVERIFY leaves the function when it fails, so the next line does not dereference empty
        // totals.
        QVERIFY(result.totals);
        const Totals &t = *result.totals;
        QCOMPARE((QList<qint64>{t.points[HQ], t.points[Elites], t.points[Troops],
                                t.points[FastAttack], t.points[HeavySupport], t.totalPoints()}),
                 points);
        QCOMPARE((QList<int>{t.slots[HQ], t.slots[Elites], t.slots[Troops], t.slots[FastAttack],
                             t.slots[HeavySupport], t.totalSlots()}),
                 slots);
    }

    void badCost_data()
    {
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters")
            << QStringLiteral("abc") << QStringLiteral("'abc' is not a valid integer value");
        QTest::newRow("decimal point")
            << QStringLiteral("12.5") << QStringLiteral("'12.5' is not a valid integer value");
        QTest::newRow("leading blank")
            << QStringLiteral(" 12") << QStringLiteral("' 12' is not a valid integer value");
        QTest::newRow("trailing blank")
            << QStringLiteral("12 ") << QStringLiteral("'12 ' is not a valid integer value");
        QTest::newRow("sign alone")
            << QStringLiteral("-") << QStringLiteral("'-' is not a valid integer value");
        QTest::newRow("hexadecimal")
            << QStringLiteral("0x10") << QStringLiteral("'0x10' is not a valid integer value");
        // One more than the largest 32-bit integer, 2147483647.
        QTest::newRow("beyond 32 bits")
            << QStringLiteral("2147483648") << QStringLiteral("'2147483648' is not a valid integer value");
        // Quoted whole: only a longer text is cut.
        QTest::newRow("100 characters")
            << QString(100, u'x') << u'\'' + QString(100, u'x') + QStringLiteral("' is not a valid integer value");
    }

    void badCost()
    {
        QFETCH(QString, cost);
        QFETCH(QString, message);
        // The bad cost stands between two good rows: one unreadable cost withholds the totals
        // altogether, not just its own row's share.
        const TotalsResult result = computeTotals(rowsOf({{"10", "HQ"}, {cost, "T"}, {"5", "E"}}));
        QVERIFY(!result.totals);
        QCOMPARE(result.badCost, cost);
        QCOMPARE(notAnIntegerMessage(cost), message);
    }

    // A cost from a file may be a megabyte long: the message quotes 100 characters
    // and "…", since a message box lays out its whole text.
    void longBadCostIsQuotedInPart()
    {
        const QString cost = QString(1024 * 1024, u'I');
        const TotalsResult result = computeTotals(rowsOf({{cost, "T"}}));
        // The result keeps the whole text; the cut is made only in the message.
        QCOMPARE(result.badCost, cost);
        QCOMPARE(notAnIntegerMessage(result.badCost),
                 u'\'' + QString(100, u'I') + QStringLiteral("…' is not a valid integer value"));
        // 101 characters is the shortest text that is cut.
        QCOMPARE(notAnIntegerMessage(QString(101, u'9')),
                 u'\'' + QString(100, u'9') + QStringLiteral("…' is not a valid integer value"));
    }

    void integerLimits()
    {
        QCOMPARE(parseInteger(QStringLiteral("2147483647")), std::optional<int>(2147483647));
        // Written as a subtraction because 2147483648 does not fit an int, even with a minus sign
        // before it.
        QCOMPARE(parseInteger(QStringLiteral("-2147483648")), std::optional<int>(-2147483647 - 1));
        QCOMPARE(parseInteger(QStringLiteral("007")), std::optional<int>(7));
        // The 40 rows' sum may pass the 32-bit range without wrapping round.
        QList<Line> big(40, Line{QStringLiteral("2147483647"), QStringLiteral("HS")});
        const TotalsResult result = computeTotals(rowsOf(big));
        QVERIFY(result.totals);
        // The cast comes before the multiplication, so the expected 85899345880 is itself worked
        // out in 64 bits.
        QCOMPARE(result.totals->totalPoints(), qint64(2147483647) * 40);
    }
};

QTEST_GUILESS_MAIN(TestTotals)
#include "tst_totals.moc"
