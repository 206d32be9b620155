// The army's date text: the locale's short date with a four-digit year, read
// back to the same day, and old two-digit years placed in the right century.
#include "armylist/datetext.h"

#include <QTest>

using namespace army;

class TestDateText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en_US") << "en_US" << "3/7/2031";
        QTest::newRow("de_DE") << "de_DE" << "07.03.2031";
        QTest::newRow("en_GB") << "en_GB" << "07/03/2031";
        QTest::newRow("ja_JP") << "ja_JP" << "2031/03/07";
        QTest::newRow("C") << "C" << QLocale::c().toString(QDate(2031, 3, 7), shortDateFormat(QLocale::c()));
    }

    void roundTrip()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        const QLocale l(locale);
        const QDate date(2031, 3, 7);
        const QString text = dateText(date, l);
        QCOMPARE(text, expected);
        QVERIFY(text.contains(QStringLiteral("2031")));
        QCOMPARE(parseDateText(text, QDate(2026, 12, 16), l), std::optional<QDate>(date));
        // Far-off years survive too: the year is never cut to two digits.
        const QDate old(1901, 1, 2);
        QCOMPARE(parseDateText(dateText(old, l), QDate(2026, 12, 16), l), std::optional<QDate>(old));
    }

    void twoDigitYears_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("this century") << "12/16/26" << QDate(2026, 12, 16) << QDate(2026, 12, 16);
        QTest::newRow("last century, far back") << "5/1/98" << QDate(2026, 12, 16) << QDate(1998, 5, 1);
        QTest::newRow("fifty years ahead stays ahead") << "1/1/76" << QDate(2026, 12, 16) << QDate(2076, 1, 1);
        QTest::newRow("fifty-one ahead goes back") << "1/1/78" << QDate(2026, 12, 16) << QDate(1978, 1, 1);
        QTest::newRow("near a century's turn") << "6/30/02" << QDate(2095, 1, 1) << QDate(2102, 6, 30);
    }

    void twoDigitYears()
    {
        QFETCH(QString, text);
        QFETCH(QDate, today);
        QFETCH(QDate, expected);
        QCOMPARE(parseDateText(text, today, QLocale(QStringLiteral("en_US"))), std::optional<QDate>(expected));
    }

    void notADate()
    {
        const QLocale us(QStringLiteral("en_US"));
        for (const QString &text : {QStringLiteral(""), QStringLiteral("16.12.2026"),
                                    QStringLiteral("13/40/2026"), QStringLiteral("yesterday")})
            QVERIFY2(!parseDateText(text, QDate(2026, 12, 16), us), qPrintable(text));
        QCOMPARE(notADateMessage(QStringLiteral("x")), QStringLiteral("'x' is not a valid date"));
    }
};

QTEST_GUILESS_MAIN(TestDateText)
#include "tst_datetext.moc"
