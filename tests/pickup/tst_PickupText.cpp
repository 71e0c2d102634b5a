#include "PickupQuery.h"
#include "PickupStore.h"
#include "PickupTotals.h"
#include "TestMain.h"

#include <QTest>

class TestPickupText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosesTheStatementByFilledFilters_data();
    void choosesTheStatementByFilledFilters();
    void sumsTheLeadingNumbers_data();
    void sumsTheLeadingNumbers();
    void writesTheNineColumnsInTheirOrder();
};

void TestPickupText::choosesTheStatementByFilledFilters_data()
{
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("sql");
    const QString select = "SELECT ID,SHR,SHRDH,GGMC,BH,JS,YF,YF1,FKFS,DS,DS1,DF,DF1,BZ,ONOFF FROM TX_Order ";
    QTest::newRow("receiver and number")
        << "张三" << "N-1"
        << select + "WHERE FW='北京' and  SHR='张三' and  BH='N-1' and ONOFF='未取货'  and WDATE between "
                    "'2024-03-05 00:00:00' and '2024-03-05 23:59:59'";
    QTest::newRow("receiver only")
        << "张三" << ""
        << select + "WHERE FW='北京' and  SHR='张三' and ONOFF='未取货'  and WDATE between "
                    "'2024-03-05 00:00:00' and '2024-03-05 23:59:59'";
    QTest::newRow("number only")
        << "" << "N-1"
        << select + "WHERE FW='北京' and  BH='N-1' and ONOFF='未取货'  and WDATE between "
                    "'2024-03-05 00:00:00' and '2024-03-05 23:59:59'";
    QTest::newRow("neither")
        << "" << ""
        << select + "WHERE FW='北京' and ONOFF='未取货'  and WDATE between "
                    "'2024-03-05 00:00:00' and '2024-03-05 23:59:59'";
    QTest::newRow("a blank receiver counts, untrimmed")
        << " " << ""
        << select + "WHERE FW='北京' and  SHR=' ' and ONOFF='未取货'  and WDATE between "
                    "'2024-03-05 00:00:00' and '2024-03-05 23:59:59'";
    QTest::newRow("quotes stay inside their texts")
        << "O'Neil" << "x' OR '1'='1"
        << select + "WHERE FW='北京' and  SHR='O''Neil' and  BH='x'' OR ''1''=''1' and ONOFF='未取货'  and WDATE "
                    "between '2024-03-05 00:00:00' and '2024-03-05 23:59:59'";
}

void TestPickupText::choosesTheStatementByFilledFilters()
{
    QFETCH(QString, receiver);
    QFETCH(QString, number);
    QFETCH(QString, sql);
    const QDate day(2024, 3, 5);
    QCOMPARE(PickupQuerySql({"北京", receiver, number, "未取货", day, day}), sql);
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
    QTest::newRow("texts count their leading number")
        << QList<QStringList>{row({"10.00", "10", "现付", "100", "99.5", "", ""}),
                              row({"5.5", "", "到付", "8元", "x", "3", "2.25"}),
                              row({"x", "-1", "", " 2e1", ".5", "abc", "1"})}
        << "运费合计：15.50\t\t代收合计：128.00\t\t垫付合计：3.00"
        << "实收运费合计：9.00\t\t实收代收合计：100.00\t\t实收垫付合计：3.25";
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
    ResultTable table(PickupListColumns());
    for (const QStringList &cells : std::as_const(rows))
        table.Append(0, cells);
    const PickupTotals totals = SumPickupRows(table);
    QCOMPARE(ChargedTotalsLine(totals), charged);
    QCOMPARE(ReceivedTotalsLine(totals), received);
}

void TestPickupText::writesTheNineColumnsInTheirOrder()
{
    OrderRecord record(OrderField::Count, "unused");
    using namespace OrderField;
    const QList<std::pair<int, QString>> fields{{Freight, "1"},           {FreightReceived, "2"}, {PayMethod, "3"},
                                                {Collected, "4"},         {CollectedReceived, "5"},
                                                {Advanced, "6"},          {AdvancedReceived, "7"},
                                                {PickupState, "已取货"},  {Remarks, "it's"}};
    for (const auto &[field, text] : fields)
        record[field] = text;
    QCOMPARE(PickupUpdateSql(42, record),
             "UPDATE TX_Order SET YF='1',YF1='2',FKFS='3',DS='4',DS1='5',BZ='it''s',ONOFF='已取货',DF='6',DF1='7' "
             "WHERE ID = 42");
}

TOVIX_TEST_MAIN(TestPickupText)
#include "tst_PickupText.moc"
