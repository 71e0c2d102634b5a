#include "AmountText.h"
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
    void formatsAmounts_data();
    void formatsAmounts();
};

void TestWaybillText::numbersFromTheClock_data()
{
    QTest::addColumn<QDateTime>("clock");
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<QString>("number");

    const QDate day(2026, 12, 7);
    QTest::newRow("09:05:03.045") << QDateTime(day, QTime(9, 5, 3)) << 45 << "202612079530045";
    QTest::newRow("23:59:59.999") << QDateTime(day, QTime(23, 59, 59)) << 999 << "202612072359590999";
    QTest::newRow("00:00:00.000") << QDateTime(day, QTime(0, 0, 0)) << 0 << "202612070000000";
    QTest::newRow("one-digit milliseconds") << QDateTime(day, QTime(12, 30, 10)) << 7 << "202612071230100007";
    QTest::newRow("three-digit milliseconds") << QDateTime(day, QTime(1, 15, 3)) << 120 << "2026120711530120";
    // The milliseconds are a separate reading: those of the clock are not used.
    QTest::newRow("second reading") << QDateTime(day, QTime(10, 0, 0, 999)) << 1 << "2026120710000001";
}

void TestWaybillText::numbersFromTheClock()
{
    QFETCH(QDateTime, clock);
    QFETCH(int, milliseconds);
    QFETCH(QString, number);
    QCOMPARE(WaybillNumber(clock, milliseconds), number);
}

void TestWaybillText::currentNumberIsTodays()
{
    const QString before = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString number = CurrentWaybillNumber();
    const QString after = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    QVERIFY2(number.startsWith(before) || number.startsWith(after), qPrintable(number));
    QVERIFY2(number.size() >= 15 && number.size() <= 18, qPrintable(number));
    QCOMPARE(number.toULongLong() > 0, true);
}

void TestWaybillText::formatsAmounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formatted");

    QTest::newRow("letters") << "abc" << "0.00";
    QTest::newRow("empty") << "" << "0.00";
    QTest::newRow("one decimal") << "12.5" << "12.50";
    QTest::newRow("unit after the number") << QStringLiteral("7元") << "7.00";
    QTest::newRow("already formatted") << "0.00" << "0.00";
    QTest::newRow("rounded half up") << "3.456" << "3.46";
    QTest::newRow("leading blanks") << "  \t8" << "8.00";
    QTest::newRow("sign") << "-5" << "-5.00";
    QTest::newRow("plus sign") << "+2.5" << "2.50";
    QTest::newRow("point first") << ".5" << "0.50";
    QTest::newRow("point last") << "5." << "5.00";
    QTest::newRow("lone point") << "." << "0.00";
    QTest::newRow("lone sign") << "-" << "0.00";
    QTest::newRow("exponent") << "1e3" << "1000.00";
    QTest::newRow("incomplete exponent") << "2e" << "2.00";
    QTest::newRow("thousands separator ends the number") << "1,234.5" << "1.00";
    QTest::newRow("text before the number") << QStringLiteral("约50") << "0.00";
    QTest::newRow("overflow") << "1e999" << "0.00";
}

void TestWaybillText::formatsAmounts()
{
    QFETCH(QString, text);
    QFETCH(QString, formatted);
    QCOMPARE(FormatAmount(text), formatted);
}

TOVIX_TEST_MAIN(TestWaybillText)
#include "tst_WaybillText.moc"
