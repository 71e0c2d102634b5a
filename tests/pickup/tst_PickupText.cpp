/*
 * Tests the pickup logic beneath the window: the list query, the totals of the listed amounts, and
 * the write of the nine pickup fields. The query and save tests run once for each store listed by
 * StoreNames or AddStoreRows, against a depot filled through WaybillInsert. The totals test fills
 * a ResultTable by hand and needs no database. Every database test holds a MessageRecorder and
 * expects it to stay empty, so an error that shows a message box fails the test.
 */
#include "DatabaseConnection.h"
#include "DatabaseSession.h"
#include "MessageRecorder.h"
#include "OrderById.h"
#include "PickupFixture.h"
#include "PickupQuery.h"
#include "PickupStore.h"
#include "PickupTotals.h"
#include "TempDepot.h"
#include "TestMain.h"

#include <QTest>

namespace {

// Waybills of 北京 on SaveDay, not picked up, unless a column says otherwise.
bool addPickupScene(TempDepot &depot)
{
    // Each waybill differs from N-1 in one field. N-1 and N-2 keep the default receiver, which the
    // 张三 rows find. N-5 is picked up, N-6 goes to 上海 and N-7 is saved at the next midnight, so
    // none of the three is ever listed. The quoted number and the receiver O'Neil show that quotes
    // are matched as literal characters.
    return depot.execute({WaybillInsert("N-1"), WaybillInsert("N-2"),
                          WaybillInsert("N-3", {{OrderField::Receiver, "李四"}}),
                          WaybillInsert("N-4", {{OrderField::Receiver, " "}}),
                          WaybillInsert("x' OR '1'='1", {{OrderField::Receiver, "O'Neil"}}),
                          WaybillInsert("N-5", {{OrderField::PickupState, "已取货"}}),
                          WaybillInsert("N-6", {{OrderField::Destination, "上海"}}),
                          WaybillInsert("N-7", {{OrderField::SavedAt, "2024-03-06 00:00:00"}})});
}

} // namespace

class TestPickupText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosesTheRowsByFilledFilters_data();
    void choosesTheRowsByFilledFilters();
    void sumsTheLeadingNumbers_data();
    void sumsTheLeadingNumbers();
    void writesTheNineColumnsInTheirOrder_data() { AddStoreRows(); }
    void writesTheNineColumnsInTheirOrder();
};

void TestPickupText::choosesTheRowsByFilledFilters_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("found");
    // Every case is repeated for each store, so all the stores are held to the same results.
    for (const QString &store : StoreNames()) {
        NewStoreRow("receiver and number", store) << "张三" << "N-1" << QStringList{"N-1"};
        NewStoreRow("receiver only", store) << "张三" << "" << QStringList{"N-1", "N-2"};
        NewStoreRow("number only", store) << "" << "N-3" << QStringList{"N-3"};
        // With both text filters empty, only destination, state and day narrow the list, which
        // leaves the five remaining waybills.
        NewStoreRow("neither", store) << "" << "" << QStringList{"N-1", "N-2", "N-3", "N-4", "x' OR '1'='1"};
        // A receiver of one space is a real filter, not an empty one, and it is compared
        // untrimmed, so only N-4 matches.
        NewStoreRow("a blank receiver counts, untrimmed", store) << " " << "" << QStringList{"N-4"};
        NewStoreRow("quotes stay inside their texts", store) << "O'Neil" << "x' OR '1'='1"
                                                              << QStringList{"x' OR '1'='1"};
        // The quoted number on its own finds only the waybill whose number holds exactly those
        // characters, not every row.
        NewStoreRow("a quoted condition matches nothing more", store) << "" << "x' OR '1'='1"
                                                                      << QStringList{"x' OR '1'='1"};
    }
}

void TestPickupText::choosesTheRowsByFilledFilters()
{
    QFETCH(QString, store);
    QFETCH(QString, receiver);
    QFETCH(QString, number);
    QFETCH(QStringList, found);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    QVERIFY(addPickupScene(depot));
    DatabaseConnection conn;
    ResultTable rows;
    // The query takes destination 北京, the row's receiver and number, state 未取货, and a period that
    // starts and ends on SaveDay.
    QVERIFY(QueryPickupList(conn, {"北京", receiver, number, "未取货", SaveDay, SaveDay}, &rows));
    QStringList numbers;
    for (int row = 0; row < rows.RowCount(); ++row)
        numbers << rows.Text(row, PickupColumn::Number);
    // The rows are sorted because the order a store returns them in is not fixed; the expected
    // lists are already sorted.
    numbers.sort();
    QCOMPARE(numbers, found);
    QCOMPARE(messages.count(), 0);
}

void TestPickupText::sumsTheLeadingNumbers_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("charged");
    QTest::addColumn<QString>("received");
    // Columns 5 to 11: YF, YF1, FKFS, DS, DS1, DF, DF1.
    const auto row = [](const QStringList &amounts) { return QStringList{"", "", "", "", ""} + amounts; };
    QTest::newRow("no rows") << QList<QStringList>{} << "运费合计：0.00\t\t代收合计：0.00\t\t垫付合计：0.00"
                             << "实收运费合计：0.00\t\t实收代收合计：0.00\t\t实收垫付合计：0.00";
    // Each amount counts by its leading number, and a text without one adds nothing. Freight:
    // 10.00 + 5.5 + x = 15.50. Collected: 100 + 8元 + " 2e1" (read as 20) = 128.00. Advanced: 3 +
    // abc = 3.00. Received freight: 10 + (-1) = 9.00. Received collected: 99.5 + x + .5 = 100.00.
    // Received advanced: 2.25 + 1 = 3.25.
    QTest::newRow("texts count their leading number")
        << QList<QStringList>{row({"10.00", "10", "现付", "100", "99.5", "", ""}),
                              row({"5.5", "", "到付", "8元", "x", "3", "2.25"}),
                              row({"x", "-1", "", " 2e1", ".5", "abc", "1"})}
        << "运费合计：15.50\t\t代收合计：128.00\t\t垫付合计：3.00"
        << "实收运费合计：9.00\t\t实收代收合计：100.00\t\t实收垫付合计：3.25";
    // Large sums print with two decimals, with no grouping and no exponent, so 9876543.2 shows as
    // 9876543.20.
    QTest::newRow("millions")
        << QList<QStringList>{row({"1234567.00", "1234567", "现付", "9876543.21", "9876543.2", "1377000.5", "1377000"})}
        << "运费合计：1234567.00\t\t代收合计：9876543.21\t\t垫付合计：1377000.50"
        << "实收运费合计：1234567.00\t\t实收代收合计：9876543.20\t\t实收垫付合计：1377000.00";
}

void TestPickupText::sumsTheLeadingNumbers()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, charged);
    QFETCH(QString, received);
    // The table uses the pickup list's own columns, so the sum reads the same positions the window
    // fills.
    ResultTable table(PickupListColumns());
    for (const QStringList &cells : std::as_const(rows))
        table.Append(0, cells);
    const PickupTotals totals = SumPickupRows(table);
    QCOMPARE(ChargedTotalsLine(totals), charged);
    QCOMPARE(ReceivedTotalsLine(totals), received);
}

void TestPickupText::writesTheNineColumnsInTheirOrder()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    // The test writes to the first waybill by ID and keeps N-2 as a witness that no other row
    // changes.
    QVERIFY(depot.execute({WaybillInsert("N-1"), WaybillInsert("N-2")}));
    const QList<QStringList> ids = DepotRows(QStringLiteral("SELECT ID FROM TX_Order ORDER BY ID"), {"ID"});
    QCOMPARE(ids.size(), 2);
    const int id = ids.first().first().toInt();
    DatabaseConnection conn;
    OrderRecord before;
    QCOMPARE(LoadOrderById(conn, id, &before), Presence::Found);

    // Every field starts as "unused". Because the reloaded record equals the old one with only the
    // nine fields replaced, no other field of the record reaches the store.
    OrderRecord record(OrderField::Count, "unused");
    using namespace OrderField;
    const QList<std::pair<int, QString>> fields{{Freight, "1"},           {FreightReceived, "2"}, {PayMethod, "3"},
                                                {Collected, "4"},         {CollectedReceived, "5"},
                                                {Advanced, "6"},          {AdvancedReceived, "7"},
                                                {PickupState, "已取货"},  {Remarks, "it's"}};
    for (const auto &[field, text] : fields)
        record[field] = text;
    QCOMPARE(SavePickup(conn, id, record, {}), PickupSaved::Written);
    OrderRecord after;
    QCOMPARE(LoadOrderById(conn, id, &after), Presence::Found);
    OrderRecord expected = before;
    for (const auto &[field, text] : fields)
        expected[field] = text;
    QCOMPARE(after, expected);
    // N-2 still has an empty remark, so the write touched only the row with that ID.
    QCOMPARE(DepotRows(QStringLiteral("SELECT BZ FROM TX_Order WHERE BH='N-2'"), {"BZ"}), QList<QStringList>{{""}});
    // An ID above both inserted rows has no row, and the result tells that case apart as
    // NoSuchWaybill instead of reporting a write.
    QCOMPARE(SavePickup(conn, id + 100, record, {}), PickupSaved::NoSuchWaybill);
    QCOMPARE(messages.count(), 0);
}

TOVIX_TEST_MAIN(TestPickupText)
#include "tst_PickupText.moc"
