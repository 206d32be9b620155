// The army's date text: the locale's short date with a four-digit year, read
// back to the same day, and old two-digit years placed in the right century;
// the date a file stores, read back under every locale Qt knows.
#include "armylist/datetext.h"

#include "armylist/armylist.h"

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

    // Every locale Qt knows: the date a file stores reads back the same, in
    // the locale's own form wherever that reads back, otherwise as yyyy-MM-dd.
    void everyLocaleRoundTrips()
    {
        const QList<QLocale> locales =
            QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        QVERIFY(locales.size() > 300);
        // The ends of the date field's range, a leap day, dates far from today.
        const QDate dates[] = {QDate(1752, 9, 14), QDate(1901, 12, 31), QDate(2000, 2, 29),
                               QDate(2031, 3, 7), QDate(2199, 2, 28), QDate(9999, 12, 31)};
        QStringList ownForm;
        QStringList isoForm;
        for (const QLocale &l : locales) {
            bool own = true;
            for (const QDate &date : dates) {
                const QString text = writtenDateText(date, l);
                const QString where = l.name() + u' ' + date.toString(Qt::ISODate) + u' ' + text;
                for (const QDate today : {QDate(2026, 12, 16), QDate(1980, 1, 1), QDate(2090, 6, 1)})
                    QVERIFY2(parseDateText(text, today, l) == date, qPrintable(where));
                if (text == dateText(date, l))
                    continue;
                own = false;
                QVERIFY2(text == date.toString(Qt::ISODate), qPrintable(where));
            }
            (own ? ownForm : isoForm) << l.bcp47Name();
        }
        // The locales whose form was known to read back keep it; the two
        // scripts whose digits Qt cannot read back use yyyy-MM-dd.
        const QDate date(2031, 3, 7);
        for (const QString name : {"en_US", "de_DE", "en_GB", "ja_JP", "ar_EG", "C"})
            QCOMPARE(writtenDateText(date, QLocale(name)), dateText(date, QLocale(name)));
        QCOMPARE(writtenDateText(date, QLocale(QLocale::Chakma, QLocale::Bangladesh)),
                 QStringLiteral("2031-03-07"));
        QCOMPARE(writtenDateText(date, QLocale(QLocale::Fulah, QLocale::AdlamScript, QLocale::Guinea)),
                 QStringLiteral("2031-03-07"));
        qInfo("%d locales write their own short date, %d write yyyy-MM-dd: %s",
              int(ownForm.size()), int(isoForm.size()), qPrintable(isoForm.join(u' ')));
    }

    void notADate()
    {
        const QLocale us(QStringLiteral("en_US"));
        for (const QString &text : {QStringLiteral(""), QStringLiteral("16.12.2026"),
                                    QStringLiteral("13/40/2026"), QStringLiteral("yesterday")})
            QVERIFY2(!parseDateText(text, QDate(2026, 12, 16), us), qPrintable(text));
        QCOMPARE(notADateMessage(QStringLiteral("x")), QStringLiteral("'x' is not a valid date"));
        // A date line from a file is quoted to 100 characters at most.
        QCOMPARE(notADateMessage(QString(5000, u'7')),
                 QStringLiteral("'%1…' is not a valid date").arg(QString(100, u'7')));
    }
};

QTEST_GUILESS_MAIN(TestDateText)
#include "tst_datetext.moc"
