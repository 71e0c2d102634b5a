/*
 * Checks DateRangeProblem: no text when the last day is on or after the first, otherwise a message
 * naming both dates as yyyy-MM-dd and asking for a later end.
 */
#include "DateRangeCheck.h"
#include "TestMain.h"

#include <QTest>

class TestDateRangeCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void periodMustNotEndBeforeItStarts_data();
    void periodMustNotEndBeforeItStarts();
};

void TestDateRangeCheck::periodMustNotEndBeforeItStarts_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QString>("problem");
    QTest::newRow("one day") << QDate(2026, 12, 13) << QDate(2026, 12, 13) << QString();
    QTest::newRow("a month") << QDate(2026, 11, 13) << QDate(2026, 12, 13) << QString();
    // The year changes across these two days, yet the range is valid, so whole dates are compared
    // rather than month and day.
    QTest::newRow("across a year") << QDate(2025, 12, 31) << QDate(2026, 1, 1) << QString();
    QTest::newRow("a day before")
        << QDate(2026, 12, 13) << QDate(2026, 12, 12)
        << QStringLiteral("结束日期 2026-12-12 早于开始日期 2026-12-13，这段日期里不会有单据。\n\n"
                          "请把结束日期改为开始日期当天或以后，再查询。");
    // Same month and day one year earlier: 2025-03-05 is before 2026-03-05, so the range is
    // refused.
    QTest::newRow("a year before, same day")
        << QDate(2026, 3, 5) << QDate(2025, 3, 5)
        << QStringLiteral("结束日期 2025-03-05 早于开始日期 2026-03-05，这段日期里不会有单据。\n\n"
                          "请把结束日期改为开始日期当天或以后，再查询。");
}

void TestDateRangeCheck::periodMustNotEndBeforeItStarts()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QString, problem);
    QCOMPARE(DateRangeProblem(first, last), problem);
}

TOVIX_TEST_MAIN(TestDateRangeCheck)
#include "tst_DateRangeCheck.moc"
