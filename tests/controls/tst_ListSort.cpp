/*
 * Tests the column-sorting rules. As the rows show, CompareItems reads two cells as numbers when
 * both hold only digits and full stops, as dates when both have the dd/mm/yyyy form, and as text
 * otherwise. IsNumberText, NumberValue and DateValue expose the pieces that comparison rests on.
 * SortedRowOrder applies it to a whole column and returns row indices rather than texts, which
 * sortedCells maps back to cells. The last cases check that equal cells keep their order, and that
 * a comparison mixing text and number rules still yields every row exactly once.
 */
#include "ListSort.h"
#include "TestMain.h"

#include <QTest>

namespace {

// Reduces a comparison result to -1, 0 or 1, so the rows state only the direction and not the
// magnitude CompareItems returns.
int sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// Rebuilds the sorted column from the index order SortedRowOrder returns: for {"10", "9"}
// ascending that order is {1, 0}, giving {"9", "10"}.
QStringList sortedCells(const QStringList &cells, bool ascending)
{
    QStringList sorted;
    for (int index : SortedRowOrder(cells, ascending))
        sorted << cells[index];
    return sorted;
}

} // namespace

class TestListSort : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void comparesTwoCells_data();
    void comparesTwoCells();
    void readsNumbersAsACConversionWould_data();
    void readsNumbersAsACConversionWould();
    void readsOnlyTheDayMonthYearForm_data();
    void readsOnlyTheDayMonthYearForm();
    void sortsAColumn_data();
    void sortsAColumn();
    void keepsTheOrderOfEqualCells();
    void survivesAComparisonThatIsNotTransitive();
};

void TestListSort::comparesTwoCells_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("ascending");
    QTest::addColumn<int>("descending");

    // Each row gives the expected sign in both directions; the descending sign is the ascending
    // one negated in every row, and equal cells stay 0 either way.
    QTest::newRow("9 before 10") << "9" << "10" << -1 << 1;
    QTest::newRow("amounts as numbers") << "12.50" << "9.99" << 1 << -1;
    QTest::newRow("empty cell is zero") << "" << "0.50" << -1 << 1;
    QTest::newRow("empty equals zero") << "" << "0" << 0 << 0;
    QTest::newRow("equal numbers written differently") << "7.0" << "7" << 0 << 0;
    // "1.2.9" reads as 1.2 because the second full stop ends the number, and 1.2 is below 1.25.
    QTest::newRow("second full stop ends the number") << "1.2.9" << "1.25" << -1 << 1;
    // A minus sign makes the cell text, so "-1" and "-2" compare character by character and '1'
    // comes before '2'.
    QTest::newRow("minus signs compare as text") << "-1" << "-2" << -1 << 1;
    QTest::newRow("other characters compare as text") << "12元" << "9" << -1 << 1;
    QTest::newRow("space compares as text") << " 9" << "10" << -1 << 1;
    // Dates compare as the number yyyymmdd: 05/03/2012 is 20120305 and 01/04/2012 is 20120401, so
    // the March date comes first although its day is larger.
    QTest::newRow("month before day") << "05/03/2012" << "01/04/2012" << -1 << 1;
    QTest::newRow("year first") << "31/12/2011" << "01/01/2012" << -1 << 1;
    QTest::newRow("day last") << "02/04/2012" << "01/04/2012" << 1 << -1;
    QTest::newRow("same date") << "01/04/2012" << "01/04/2012" << 0 << 0;
    // The date rule needs both cells to be dates; against an empty cell the date is plain text and
    // sorts after it.
    QTest::newRow("date against empty is text") << "01/04/2012" << "" << 1 << -1;
    QTest::newRow("date with dashes is text") << "05-03-2012" << "01-04-2012" << 1 << -1;
    // The text order is not plain character codes: lower case precedes upper case here, yet
    // "apple" precedes "Beijing" in the next row.
    QTest::newRow("text is case-sensitive") << "abc" << "ABC" << -1 << 1;
    QTest::newRow("letters in alphabet order") << "Beijing" << "apple" << 1 << -1;
    QTest::newRow("Chinese in pinyin order") << "北京" << "上海" << -1 << 1;
    QTest::newRow("equal text") << "上海" << "上海" << 0 << 0;
}

void TestListSort::comparesTwoCells()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, ascending);
    QFETCH(int, descending);
    QCOMPARE(sign(CompareItems(a, b, true)), ascending);
    QCOMPARE(sign(CompareItems(a, b, false)), descending);
}

void TestListSort::readsNumbersAsACConversionWould_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("stop alone") << "." << 0.0;
    QTest::newRow("leading stop") << ".5" << 0.5;
    QTest::newRow("trailing stop") << "5." << 5.0;
    // Reading stops at the second full stop, as in the "1.2.9" comparison row.
    QTest::newRow("two stops") << "3.14.15" << 3.14;
    QTest::newRow("leading zeros") << "007.50" << 7.5;
    // This value exceeds 2^53, so both sides are the nearest double rather than the exact integer,
    // and the check asks for the same rounding a C conversion of the text gives.
    QTest::newRow("long number") << "20240315143005001" << 20240315143005001.0;
}

void TestListSort::readsNumbersAsACConversionWould()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QVERIFY(IsNumberText(text));
    QCOMPARE(NumberValue(text), value);
}

void TestListSort::readsOnlyTheDayMonthYearForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // -1 marks "no date", since value_or(-1) turns an empty optional into it.
    const int none = -1;
    QTest::newRow("dd/mm/yyyy") << "05/03/2012" << 20120305;
    // The fields are only packed, not range-checked: 0000 * 10000 + 99 * 100 + 99 gives 9999.
    QTest::newRow("fields are not checked") << "99/99/0000" << 9999;
    QTest::newRow("one-digit day") << "5/03/2012" << none;
    QTest::newRow("two-digit year") << "05/03/12" << none;
    QTest::newRow("trailing space") << "05/03/2012 " << none;
    QTest::newRow("letter in the year") << "05/03/20l2" << none;
    // Only ASCII digits count; a single full-width digit means the text is not a date.
    QTest::newRow("full-width digit") << "０5/03/2012" << none;
    QTest::newRow("ISO date") << "2012-03-05" << none;
}

void TestListSort::readsOnlyTheDayMonthYearForm()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(DateValue(text).value_or(-1), value);
}

void TestListSort::sortsAColumn_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("sorted");

    const QStringList amounts{"10", "9", "", "0.50", "100.5"};
    QTest::newRow("amounts ascending") << amounts << true << QStringList{"", "0.50", "9", "10", "100.5"};
    QTest::newRow("amounts descending") << amounts << false << QStringList{"100.5", "10", "9", "0.50", ""};
    const QStringList dates{"01/04/2012", "05/03/2012", "31/12/2011", "01/01/2013"};
    QTest::newRow("dates ascending") << dates << true
                                     << QStringList{"31/12/2011", "05/03/2012", "01/04/2012", "01/01/2013"};
    QTest::newRow("dates descending") << dates << false
                                      << QStringList{"01/01/2013", "01/04/2012", "05/03/2012", "31/12/2011"};
    // Chinese names sort among themselves by pinyin (li, wang, zhang) and before the Latin names,
    // and "abc" precedes "Zhao" despite its lower case.
    QTest::newRow("names") << QStringList{"张三", "李四", "王五", "Zhao", "abc"} << true
                           << QStringList{"李四", "王五", "张三", "abc", "Zhao"};
}

void TestListSort::sortsAColumn()
{
    QFETCH(QStringList, cells);
    QFETCH(bool, ascending);
    QFETCH(QStringList, sorted);
    QCOMPARE(sortedCells(cells, ascending), sorted);
}

void TestListSort::keepsTheOrderOfEqualCells()
{
    const QStringList cells{"5", "3", "5.0", "3.00", "5.00"};
    // Equal values keep their original row order in both directions. Ascending gives the 3s (rows
    // 1, 3) then the 5s (rows 0, 2, 4); descending puts rows 0, 2, 4 first, so it is not the
    // ascending order reversed.
    QCOMPARE(SortedRowOrder(cells, true), (std::vector<int>{1, 3, 0, 2, 4}));
    QCOMPARE(SortedRowOrder(cells, false), (std::vector<int>{0, 2, 4, 1, 3}));
}

void TestListSort::survivesAComparisonThatIsNotTransitive()
{
    // "10" < "9a" < "9" as text and number mix: no order satisfies every pair.
    QStringList cells;
    // Each of the 3000 passes adds a plain number, a number with a trailing "a" and an "x" text,
    // giving 9000 cells whose pairwise results cannot all be consistent.
    for (int i = 0; i < 3000; ++i)
        cells << QString::number(i % 97) << QString::number(i % 89) + QStringLiteral("a") << QStringLiteral("x%1").arg(i % 7);
    const std::vector<int> order = SortedRowOrder(cells, true);
    // The order only has to be a permutation of 0..n-1: sorting a copy and comparing it with 0, 1,
    // 2, ... catches lost, repeated or out-of-range indices.
    std::vector<int> seen(order);
    std::sort(seen.begin(), seen.end());
    std::vector<int> all(cells.size());
    std::iota(all.begin(), all.end(), 0);
    QCOMPARE(seen, all);
}

TOVIX_TEST_MAIN(TestListSort)
#include "tst_ListSort.moc"
