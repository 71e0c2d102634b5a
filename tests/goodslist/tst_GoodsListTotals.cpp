/*
 * Checks how SumGoodsList adds up the freight, collected and advanced amount columns of a goods
 * list result, and how TotalsLine formats the three sums. Each test builds a ResultTable from cell
 * rows through the row and sum helpers, so the totals come from the same table type that the
 * window's query fills. The data-driven test puts one cell text into all three amount columns, so
 * every case checks the three columns alike.
 */
#include "GoodsListQuery.h"
#include "GoodsListTotals.h"
#include "TestMain.h"

#include <QTest>

namespace {

QStringList row(const QString &freight, const QString &collected, const QString &advanced)
{
    // Every cell starts empty, and pieces gets a nonzero value, so the expected totals show that
    // it is left out of every sum.
    QStringList cells(GoodsListColumn::Count);
    cells[GoodsListColumn::Freight] = freight;
    cells[GoodsListColumn::Collected] = collected;
    cells[GoodsListColumn::Advanced] = advanced;
    cells[GoodsListColumn::Pieces] = QStringLiteral("99");
    return cells;
}

GoodsListTotals sum(const QList<QStringList> &rows)
{
    ResultTable table(GoodsListColumns());
    for (const QStringList &cells : rows)
        table.Append(0, cells);
    return SumGoodsList(table);
}

} // namespace

class TestGoodsListTotals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void amountCellsCountByTheirLeadingNumber_data();
    void amountCellsCountByTheirLeadingNumber();
    void sumsEveryRowIntoItsColumn();
    void totalsLineHasTabsAndTwoDecimals();
};

void TestGoodsListTotals::amountCellsCountByTheirLeadingNumber_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<double>("counted");

    // Only a number at the start of a cell counts. Text after it is dropped, while text before it,
    // hex, inf, nan and an exponent out of double range each count as 0.
    QTest::newRow("decimal") << "12.5" << 12.5;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("unit after the number") << QStringLiteral("3元") << 3.0;
    QTest::newRow("formatted") << "1234.56" << 1234.56;
    QTest::newRow("negative") << "-2.5" << -2.5;
    QTest::newRow("leading blanks") << "  4" << 4.0;
    // The comma is no decimal mark, so "1,5" counts as 1.
    QTest::newRow("comma ends the number") << "1,5" << 1.0;
    QTest::newRow("text first") << QStringLiteral("约5") << 0.0;
    QTest::newRow("hexadecimal is no amount") << "0x10" << 0.0;
    QTest::newRow("infinity is no amount") << "inf" << 0.0;
    QTest::newRow("nan is no amount") << "nan" << 0.0;
    QTest::newRow("too large for a double") << "1e400" << 0.0;
}

void TestGoodsListTotals::amountCellsCountByTheirLeadingNumber()
{
    QFETCH(QString, cell);
    QFETCH(double, counted);
    const GoodsListTotals totals = sum({row(cell, cell, cell)});
    QCOMPARE(totals.freight, counted);
    QCOMPARE(totals.collected, counted);
    QCOMPARE(totals.advanced, counted);
}

void TestGoodsListTotals::sumsEveryRowIntoItsColumn()
{
    // Trace: freight 12.5 + 0 (empty) + 3 ("3元") = 15.5; collected 100 + 3 + 0 = 103; advanced 0 +
    // 7.25 + 0 ("x") = 7.25.
    const GoodsListTotals totals =
        sum({row("12.5", "100", ""), row("", QStringLiteral("3元"), "7.25"), row(QStringLiteral("3元"), "", "x")});
    QCOMPARE(totals.freight, 15.5);
    QCOMPARE(totals.collected, 103.0);
    QCOMPARE(totals.advanced, 7.25);
    // No rows at all give zero totals.
    QCOMPARE(sum({}).freight, 0.0);
}

void TestGoodsListTotals::totalsLineHasTabsAndTwoDecimals()
{
    // Each sum is rounded to two decimals, so 1234.567 shows as 1234.57, and two tabs separate the
    // three labelled parts.
    QCOMPARE(TotalsLine({15.5, 0.0, 1234.567}),
             QStringLiteral("运费合计：15.50\t\t代收合计：0.00\t\t垫付合计：1234.57"));
}

TOVIX_TEST_MAIN(TestGoodsListTotals)
#include "tst_GoodsListTotals.moc"
