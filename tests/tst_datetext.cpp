// The army's date text: the locale's short date with a four-digit year, read
// back to the same day, and old two-digit years placed in the right century;
// the date a file stores, read back under every locale Qt knows; dates in
// other locales' forms read when every form that reads them agrees.
#include "armylist/datetext.h"

#include "armylist/armylist.h"

#include <QTest>

using namespace armylist;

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
        QTest::newRow("C") << "C" << "7 Mar 2031";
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
                // So that a file's DATE line is taken with it, wherever the file is read.
                QVERIFY2(someShortFormReads(text, date), qPrintable(where));
                QVERIFY2(!someShortFormReads(text, date.addDays(1)), qPrintable(where));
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

    // A text the reader's own form cannot read is looked for in the forms of
    // other locales; an invalid date means no reading.
    void otherLocalesForms_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");
        const QDate dec17(2026, 12, 17);

        QTest::newRow("de_DE short under en_US") << "en_US" << "17.12.2026" << dec17;
        QTest::newRow("en_US short under de_DE") << "de_DE" << "12/17/2026" << dec17;
        QTest::newRow("en_GB short under en_US") << "en_US" << "17/12/2026" << dec17;
        QTest::newRow("ja_JP short under fr_FR") << "fr_FR" << "2026/12/17" << dec17;
        QTest::newRow("ko_KR short under en_US") << "en_US" << "2026. 12. 17." << dec17;
        QTest::newRow("ar_EG digits under en_US") << "en_US" << QStringLiteral("١٧\u200F/١٢\u200F/٢٠٢٦") << dec17;
        QTest::newRow("yyyy-MM-dd under ja_JP") << "ja_JP" << "2026-12-17" << dec17;

        QTest::newRow("German long under en_US") << "en_US" << "Donnerstag, 17. Dezember 2026" << dec17;
        QTest::newRow("German long without the weekday") << "en_US" << "17. Dezember 2026" << dec17;
        QTest::newRow("English long under de_DE") << "de_DE" << "Thursday, December 17, 2026" << dec17;
        QTest::newRow("English month in lower case") << "de_DE" << "december 17, 2026" << dec17;
        QTest::newRow("Russian month in its genitive") << "en_US" << QStringLiteral("17 декабря 2026 г.") << dec17;
        QTest::newRow("French short month name") << "en_US" << QStringLiteral("17 déc. 2026") << dec17;
        QTest::newRow("Japanese long, numeric with its weekday")
            << "en_US" << QStringLiteral("2026年12月17日木曜日") << dec17;
        QTest::newRow("Korean long without the weekday") << "en_US" << QStringLiteral("2026년 12월 17일") << dec17;

        // The reader's own form comes first, so its reading wins ...
        QTest::newRow("05/06/2026 under en_US is May") << "en_US" << "05/06/2026" << QDate(2026, 5, 6);
        QTest::newRow("05/06/2026 under en_GB is June") << "en_GB" << "05/06/2026" << QDate(2026, 6, 5);
        // ... but where it cannot read the text, day-first and month-first forms disagree.
        QTest::newRow("05/06/2026 under de_DE") << "de_DE" << "05/06/2026" << QDate();
        QTest::newRow("05/06/2026 under ja_JP") << "ja_JP" << "05/06/2026" << QDate();
        QTest::newRow("1/2/3 under de_DE") << "de_DE" << "1/2/3" << QDate();
        // Listopad is November in Polish and Czech, October in Croatian.
        QTest::newRow("month name two locales read differently") << "de_DE" << "17 listopad 2026" << QDate();
        // "Mar" is May in Teso; the C locale's forms, as a system without a
        // locale set writes dates, come before the other locales' names.
        QTest::newRow("C locale's short form under de_DE") << "de_DE" << "9 Mar 2024" << QDate(2024, 3, 9);
        QTest::newRow("C locale's long form under de_DE") << "de_DE" << "Saturday, 9 March 2024" << QDate(2024, 3, 9);
        QTest::newRow("another locale's two-digit year") << "en_US" << "17.12.26" << QDate();
        QTest::newRow("no such day in any form") << "en_US" << "31.02.2026" << QDate();
        QTest::newRow("no such month") << "en_US" << "13/40/2026" << QDate();
        QTest::newRow("month name, no such day") << "en_US" << "32 December 2026" << QDate();
        QTest::newRow("words") << "en_US" << "yesterday" << QDate();
        QTest::newRow("empty") << "en_US" << "" << QDate();
        QTest::newRow("a long line of month names") << "en_US" << QString(300, u'd') + "December 17, 2026" << QDate();
    }

    void otherLocalesForms()
    {
        QFETCH(QString, reader);
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        const std::optional<QDate> read = parseDateText(text, QDate(2026, 6, 1), QLocale(reader));
        QCOMPARE(read.value_or(QDate()), expected);
    }

    // Every locale's stored date and long date, read under a locale of another
    // form: a day above 12 leaves no doubt between day and month.
    void everyLocaleReadElsewhere()
    {
        const QList<QLocale> locales =
            QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        const QDate date(2026, 12, 17);
        for (const QLocale &writer : locales) {
            const QString bare =
                writer.toString(date, writer.dateFormat(QLocale::LongFormat).remove(QStringLiteral("dddd")));
            const QString texts[] = {writtenDateText(date, writer),
                                     writer.toString(date, QLocale::LongFormat)};
            for (const char *readerName : {"en_US", "de_DE"}) {
                const QLocale reader(readerName);
                for (const QString &text : texts) {
                    // Qt reads no digits outside the Basic Multilingual Plane;
                    // such a locale writes yyyy-MM-dd, but its long form stays unread.
                    if (writer.zeroDigit().size() > 1 && text != texts[0])
                        continue;
                    const QString where = writer.name() + u' ' + QLatin1String(readerName) + u' ' + text;
                    QVERIFY2(parseDateText(text, QDate(2026, 6, 1), reader) == date, qPrintable(where));
                }
                // Whatever the long form with its weekday field cut out gives, it is never another day.
                const std::optional<QDate> read = parseDateText(bare, QDate(2026, 6, 1), reader);
                QVERIFY2(!read || *read == date, qPrintable(writer.name() + u' ' + bare));
            }
        }
    }

    // The dates the forms of digits of every locale read a text as: two or
    // more where day and month may be swapped.
    void numericReadings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QDate>>("expected");
        const QDate march5(2024, 3, 5);
        const QDate may3(2024, 5, 3);
        QTest::newRow("slashes, day and month in doubt") << "05/03/2024" << QList<QDate>{march5, may3};
        QTest::newRow("one digit each") << "3/5/2024" << QList<QDate>{march5, may3};
        QTest::newRow("the same day either way") << "05/05/2024" << QList<QDate>{QDate(2024, 5, 5)};
        QTest::newRow("a day above 12") << "17/03/2024" << QList<QDate>{QDate(2024, 3, 17)};
        QTest::newRow("dots, day first only") << "05.03.2024" << QList<QDate>{march5};
        QTest::newRow("year first") << "2024/03/05" << QList<QDate>{march5};
        QTest::newRow("a month name is no text of digits") << "5 Mar 2024" << QList<QDate>{};
        QTest::newRow("no date") << "13/13/2024" << QList<QDate>{};
        QTest::newRow("empty") << "" << QList<QDate>{};
    }
    void numericReadings()
    {
        QFETCH(QString, text);
        QFETCH(QList<QDate>, expected);
        QCOMPARE(armylist::numericReadings(text), expected);
    }

    void notADate()
    {
        const QLocale us(QStringLiteral("en_US"));
        for (const QString &text : {QStringLiteral(""), QStringLiteral("13/40/2026"), QStringLiteral("yesterday")})
            QVERIFY2(!parseDateText(text, QDate(2026, 12, 16), us), qPrintable(text));
        QCOMPARE(notADateMessage(QStringLiteral("x")), QStringLiteral("'x' is not a valid date"));
        // A date line from a file is quoted to 100 characters at most.
        QCOMPARE(notADateMessage(QString(5000, u'7')),
                 QStringLiteral("'%1…' is not a valid date").arg(QString(100, u'7')));
    }
};

QTEST_GUILESS_MAIN(TestDateText)
#include "tst_datetext.moc"
