/*
 * Checks the waybill text rules: 18-digit numbers built from a date and time, the number that
 * follows one already taken, and amounts as a clerk types them. Each data function feeds rows
 * through QFETCH into its check. A FrozenClock held until the end of a row fixes the time that
 * CurrentWaybillNumber and NumberAfterTaken see. The amount rows also settle, from whether
 * formatting changed the text, which inputs ReadAmount and AmountProblem must accept.
 */
#include "AmountText.h"
#include "FrozenClock.h"
#include "TestMain.h"
#include "WaybillNumber.h"

#include <QTest>

class TestWaybillText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numbersFromTheClock_data();
    void numbersFromTheClock();
    void currentNumberIsTodays();
    void numberAfterTaken_data();
    void numberAfterTaken();
    void formatsAmounts_data();
    void formatsAmounts();
};

void TestWaybillText::numbersFromTheClock_data()
{
    QTest::addColumn<QDateTime>("clock");
    QTest::addColumn<QString>("number");

    const QDate day(2026, 12, 13);
    // Without leading zeros these two were both 2026121381100500.
    QTest::newRow("08:01:10.500") << QDateTime(day, QTime(8, 1, 10, 500)) << "202612130801100500";
    QTest::newRow("08:11:00.500") << QDateTime(day, QTime(8, 11, 0, 500)) << "202612130811000500";
    // The first and last millisecond of a day keep the width at 18 digits, with no field dropped
    // or widened.
    QTest::newRow("00:00:00.000") << QDateTime(day, QTime(0, 0, 0, 0)) << "202612130000000000";
    QTest::newRow("23:59:59.999") << QDateTime(day, QTime(23, 59, 59, 999)) << "202612132359590999";
    // A single-digit day is padded to 07, and 45 milliseconds to 0045.
    QTest::newRow("09:05:03.045") << QDateTime(QDate(2026, 12, 7), QTime(9, 5, 3, 45)) << "202612070905030045";
}

void TestWaybillText::numbersFromTheClock()
{
    QFETCH(QDateTime, clock);
    QFETCH(QString, number);
    // The pure formatting is checked first. The clock-driven form must then give the same text
    // while the frozen clock is alive.
    QCOMPARE(WaybillNumber(clock), number);
    FrozenClock frozen(clock);
    QCOMPARE(CurrentWaybillNumber(), number);
}

void TestWaybillText::currentNumberIsTodays()
{
    // The date is read on both sides of the call, so a run that crosses midnight still passes with
    // either day as the prefix.
    const QString before = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString number = CurrentWaybillNumber();
    const QString after = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    QVERIFY2(number.startsWith(before) || number.startsWith(after), qPrintable(number));
    // The 8 date digits and 10 time digits make 18 characters.
    QCOMPARE(number.size(), 18);
    // toULongLong gives 0 when the text is not a whole number, so this catches any stray
    // character. 18 digits fit within unsigned long long.
    QCOMPARE(number.toULongLong() > 0, true);
}

void TestWaybillText::numberAfterTaken_data()
{
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QDateTime>("clock");
    QTest::addColumn<QString>("next");

    const QDate day(2026, 12, 13);
    const QString taken = QStringLiteral("202612130801100500");
    // When the clock is past the taken number, the next number is the clock's own: 0500 taken and
    // a clock at 0502 give 0502.
    QTest::newRow("clock moved on") << taken << QDateTime(day, QTime(8, 1, 10, 502)) << "202612130801100502";
    // When the clock equals the taken time, the next number is one millisecond later, so two
    // numbers never match.
    QTest::newRow("clock stands still") << taken << QDateTime(day, QTime(8, 1, 10, 500)) << "202612130801100501";
    // A clock behind the taken number still gives taken plus one millisecond, so numbers never go
    // backwards.
    QTest::newRow("clock behind") << taken << QDateTime(day, QTime(8, 0, 0, 0)) << "202612130801100501";
    // One millisecond past 23:59:59.999 rolls into the next day at 0000000000.
    QTest::newRow("last millisecond of the day")
        << "202612132359590999" << QDateTime(day, QTime(23, 59, 59, 999)) << "202612140000000000";
    // Here only the taken number matters, because the clock is earlier. Since 2028 is a leap year,
    // the day after 28 February is 29 February.
    QTest::newRow("29 February") << "202802282359590999" << QDateTime(day, QTime(8, 0)) << "202802290000000000";
    // Only automatic numbers are made anew.
    QTest::newRow("by hand") << "HAND-7" << QDateTime(day, QTime(8, 0)) << "";
    // A 16-digit number is not an automatic number, so the result is empty.
    QTest::newRow("older form") << "2026121381100500" << QDateTime(day, QTime(8, 0)) << "";
    // Hour 24 is not a time of day, so the number is not treated as automatic.
    QTest::newRow("no such time") << "202612132461000000" << QDateTime(day, QTime(8, 0)) << "";
}

void TestWaybillText::numberAfterTaken()
{
    QFETCH(QString, taken);
    QFETCH(QDateTime, clock);
    QFETCH(QString, next);
    FrozenClock frozen(clock);
    QCOMPARE(NumberAfterTaken(taken), next);
}

void TestWaybillText::formatsAmounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formatted");

    // Empty or blank input formats as zero.
    QTest::newRow("empty") << "" << "0.00";
    QTest::newRow("blanks only") << "  " << "0.00";
    QTest::newRow("whole") << "12" << "12.00";
    QTest::newRow("one decimal") << "12.5" << "12.50";
    QTest::newRow("already formatted") << "0.00" << "0.00";
    // Extra decimals are rounded to two: 3.456 becomes 3.46.
    QTest::newRow("rounded half up") << "3.456" << "3.46";
    QTest::newRow("point first") << ".5" << "0.50";
    QTest::newRow("point last") << "5." << "5.00";
    QTest::newRow("blanks around") << " \t8 " << "8.00";
    QTest::newRow("ideographic blanks") << QStringLiteral("\u3000" "8\u3000") << "8.00";
    QTest::newRow("sign") << "-5" << "-5.00";
    QTest::newRow("plus sign") << "+2.5" << "2.50";
    // A negative zero loses its sign.
    QTest::newRow("minus zero") << "-0" << "0.00";
    // Commas are removed when they separate groups of exactly three digits.
    QTest::newRow("thousands") << "1,500" << "1500.00";
    QTest::newRow("thousands and decimals") << "1,234,567.5" << "1234567.50";
    // Full-width digits, signs, commas and points are read like their ASCII forms.
    QTest::newRow("full-width comma") << QStringLiteral("1，500") << "1500.00";
    QTest::newRow("full-width digits") << QStringLiteral("２００") << "200.00";
    QTest::newRow("full-width point") << QStringLiteral("１２．５") << "12.50";
    QTest::newRow("ideographic full stop") << QStringLiteral("12。5") << "12.50";
    QTest::newRow("full-width minus") << QStringLiteral("－３") << "-3.00";
    // A yen or yuan sign is allowed before the number, and 元 after it, together or alone.
    QTest::newRow("yen sign") << QStringLiteral("¥80") << "80.00";
    QTest::newRow("full-width yen sign") << QStringLiteral("￥ 1,500") << "1500.00";
    QTest::newRow("yuan after") << QStringLiteral("7元") << "7.00";
    QTest::newRow("both marks") << QStringLiteral("￥２００元") << "200.00";
    // Twelve whole digits are the most accepted. The thirteen-digit row at the end stays as typed.
    QTest::newRow("twelve digits") << "999999999999" << "999999999999.00";
    // What does not read stays as typed, for the clerk to correct.
    QTest::newRow("letters") << "abc" << "abc";
    QTest::newRow("thousand as a word") << QStringLiteral("2千") << QStringLiteral("2千");
    // A comma followed by two or four digits, or a leading comma, is not a thousands separator, so
    // the text does not read.
    QTest::newRow("comma as a decimal point") << "1,50" << "1,50";
    QTest::newRow("group of four") << "1,5000" << "1,5000";
    QTest::newRow("comma first") << ",500" << ",500";
    QTest::newRow("blank inside") << "1 500" << "1 500";
    QTest::newRow("two points") << "1.2.3" << "1.2.3";
    QTest::newRow("lone point") << "." << ".";
    QTest::newRow("lone sign") << "-" << "-";
    QTest::newRow("exponent") << "1e3" << "1e3";
    QTest::newRow("text before the number") << QStringLiteral("约50") << QStringLiteral("约50");
    QTest::newRow("text after the number") << "50kg" << "50kg";
    // 元 is accepted only after the number, never before it.
    QTest::newRow("yuan before") << QStringLiteral("元7") << QStringLiteral("元7");
    QTest::newRow("thirteen digits") << "1000000000000" << "1000000000000";
}

void TestWaybillText::formatsAmounts()
{
    QFETCH(QString, text);
    QFETCH(QString, formatted);
    QCOMPARE(FormatAmount(text), formatted);
    // Of the rows, only the formatted "0.00" reads and stays as it is.
    const bool reads = formatted != text || text == NoAmount;
    // ReadAmount must give a value exactly when AmountProblem gives no message, so the two agree
    // with FormatAmount.
    QCOMPARE(ReadAmount(text).has_value(), reads);
    QCOMPARE(AmountProblem(QStringLiteral("运费"), text).isEmpty(), reads);
    if (!reads)
        QVERIFY(AmountProblem(QStringLiteral("运费"), text).startsWith(QStringLiteral("运费“") + text));
}

TOVIX_TEST_MAIN(TestWaybillText)
#include "tst_WaybillText.moc"
