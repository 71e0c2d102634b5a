/*
 * Tests the depot schema: the column names held by DepotTables, the tables, first rows and indexes
 * made in each store listed by AddStoreRows, and the steps AddMissingIndexes and AddMissingTables
 * that bring an older depot up to date. It also tests the SQL Server and Access statements, which
 * are built without a database. Store tests open a fresh depot through TOVIX_OPEN_DEPOT and read
 * it through DatabaseConnection, QueryColumn, DepotRows and DepotIndexDefinition. MessageRecorder
 * counts the messages the code under test records, so a test can require none or exactly one.
 */
#include "DatabaseConnection.h"
#include "DatabaseSession.h"
#include "DepotIndex.h"
#include "DepotUpgrade.h"
#include "MessageRecorder.h"
#include "Schema.h"
#include "TempDepot.h"
#include "TestMain.h"

#include <QSqlRecord>
#include <QTest>

namespace {

// Collects the named column from each result row. QueryColumn's success flag is ignored, so
// callers see only the returned values.
QStringList column(DatabaseConnection &conn, const SqlStatement &sql, const QString &name)
{
    QStringList values;
    QueryColumn(conn, sql, name, &values);
    return values;
}


} // namespace

class TestSchema : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsTheStoredColumnNames_data();
    void keepsTheStoredColumnNames();
    void createsTheDepotTables_data() { AddStoreRows(); }
    void createsTheDepotTables();
    void holdsTheFirstData_data() { AddStoreRows(); }
    void holdsTheFirstData();
    void waybillRoundTrip_data() { AddStoreRows(); }
    void waybillRoundTrip();
    void lookupValuesAreUnique_data() { AddStoreRows(); }
    void lookupValuesAreUnique();
    void numberIndexComesWithTheTables_data() { AddStoreRows(); }
    void numberIndexComesWithTheTables();
    void olderDepotGetsTheNumberIndex_data() { AddStoreRows(); }
    void olderDepotGetsTheNumberIndex();
    void olderDepotGetsTheHistoryTables_data() { AddStoreRows(); }
    void olderDepotGetsTheHistoryTables();
    void sqlServerDialect();
};

// Depots made earlier hold these names in this order, field by field: the
// column table must go on naming them so.
void TestSchema::keepsTheStoredColumnNames_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("accounts") << "TX_Admin" << QStringList{"YHZH", "YHMM", "YHMC"};
    QTest::newRow("customers") << "TX_Client" << QStringList{"KHXM", "KHDH", "KHDZ"};
    QTest::newRow("company") << "TX_Corp" << QStringList{"GSMC", "GSDH", "GSDZ"};
    QTest::newRow("waybills") << "TX_Order"
                              << QStringLiteral("KPRQ BH KPRY FW SHR SHRDH SHDZ GGMC JS HWZL FKFS YF BJJE DS DF FHR "
                                                "FHRDH BZ WDATE YF1 DS1 DF1 ONOFF")
                                     .split(QLatin1Char(' '));
    QTest::newRow("destinations") << "TX_Site" << QStringList{"FWDD"};
    QTest::newRow("goods names") << "TX_Spec" << QStringList{"GGMC"};
    QTest::newRow("payment methods") << "TX_Pay" << QStringList{"FKFS"};
    QTest::newRow("pickup states") << "TX_Take" << QStringList{"ISTAKE"};
}

void TestSchema::keepsTheStoredColumnNames()
{
    QFETCH(QString, table);
    QFETCH(QStringList, stored);
    QStringList made;
    // If no definition has that name, made stays empty and the comparison fails, so a renamed
    // table is caught as well.
    for (const TableDefinition &definition : DepotTables()) {
        if (definition.name == table)
            made = definition.columns;
    }
    QCOMPARE(made, stored);
}

void TestSchema::createsTheDepotTables()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    DatabaseConnection conn;
    QVERIFY(conn.ConnectDatabase());
    // The history tables are checked along with the depot tables.
    for (const TableDefinition &table : DepotTables() + HistoryTables()) {
        QSqlRecord record = conn.Database().record(
            store == QLatin1String("PostgreSQL") ? table.name.toLower() : table.name);
        QStringList columns;
        for (int i = 0; i < record.count(); ++i)
            columns << record.fieldName(i).toUpper();
        // Every table must start with ID, followed by its columns in definition order.
        QCOMPARE(columns, QStringList{QStringLiteral("ID")} + table.columns);
    }
    conn.Close();
}

void TestSchema::holdsTheFirstData()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    DatabaseConnection conn;
    // The company table holds exactly one row at first.
    QCOMPARE(column(conn, QStringLiteral("SELECT * FROM TX_Corp"), QStringLiteral("GSMC")).size(), 1);
    // A statement with bound values. The first account and password must find exactly one row.
    QCOMPARE(column(conn, {QStringLiteral("SELECT * FROM TX_Admin where YHZH=? and YHMM=?"),
                           {QString::fromLatin1(FirstAccount), QString::fromLatin1(FirstPassword)}},
                    QStringLiteral("YHMC")),
             QStringList{QStringLiteral("管理员")});
    // Ordered by ID, so the two pickup states must be in this order.
    QCOMPARE(column(conn, QStringLiteral("SELECT ISTAKE FROM TX_Take ORDER BY ID"), QStringLiteral("ISTAKE")),
             (QStringList{QStringLiteral("未取货"), QStringLiteral("已取货")}));
    // The payment methods must include this one, and the destination and goods-name tables must
    // not be empty.
    QVERIFY(column(conn, QStringLiteral("SELECT FKFS FROM TX_Pay"), QStringLiteral("FKFS")).contains(QStringLiteral("代扣")));
    QVERIFY(!column(conn, QStringLiteral("SELECT FWDD FROM TX_Site"), QStringLiteral("FWDD")).isEmpty());
    QVERIFY(!column(conn, QStringLiteral("SELECT GGMC FROM TX_Spec"), QStringLiteral("GGMC")).isEmpty());
}

void TestSchema::waybillRoundTrip()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    // Nineteen values for the nineteen columns named in the INSERT. The apostrophe in one value
    // checks that bound values carry quotes through.
    const QStringList values{"2026-12-12", "20261212935120042", "管理员", "北京", "王五's 商行", "13800000000",
                             "朝阳区", "服装鞋帽", "3", "12.5", "提付", "25.00", "0.00", "100.00", "0.00",
                             "赵六", "13900000000", "轻放", "2026-12-12 09:35:12"};
    DatabaseConnection conn;
    {
        // Scoped so the session ends before the rows are read back through conn.
        DatabaseSession session(conn);
        int inserted = 0;
        QVERIFY(session.Execute(
            {QStringLiteral("INSERT INTO TX_Order(KPRQ,BH,KPRY,FW,SHR,SHRDH,SHDZ,GGMC,JS,HWZL,FKFS,YF,BJJE,DS,DF,FHR,"
                            "FHRDH,BZ,WDATE) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
             QVariantList(values.cbegin(), values.cend())},
            &inserted));
        QCOMPARE(inserted, 1);
    }
    // Relies on TX_Order being at index 3 in DepotTables.
    const QStringList names = DepotTables().at(3).columns;
    QList<QStringList> rows;
    // ID is asked for after the named columns, so it comes last in each row and the first nineteen
    // entries line up with values.
    QVERIFY(QueryRows(conn, QStringLiteral("SELECT * FROM TX_Order"),
                      names + QStringList{QStringLiteral("ID")}, &rows));
    QCOMPARE(rows.size(), 1);
    const QStringList &row = rows.first();
    QCOMPARE(row.mid(0, values.size()), values);
    QVERIFY(row.last().toInt() > 0);
    // YF1 was not inserted, so it reads as empty.
    QCOMPARE(row.at(names.indexOf(QStringLiteral("YF1"))), QString());
    // ONOFF was not inserted either, yet it must hold FirstPickupState, so the column has that
    // default.
    QCOMPARE(row.at(names.indexOf(QStringLiteral("ONOFF"))), QString::fromUtf8(FirstPickupState));
    QCOMPARE(messages.count(), 0);
}

void TestSchema::lookupValuesAreUnique()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    // This destination must already be present, so inserting it again fails and records one
    // message. Customers have no such rule, so two equal rows both go in.
    QVERIFY(!depot.execute({QStringLiteral("INSERT INTO TX_Site(FWDD) VALUES('北京')")}));
    QCOMPARE(messages.count(), 1);
    QVERIFY(depot.execute({QStringLiteral("INSERT INTO TX_Client(KHXM,KHDH) VALUES('甲','1')"),
                           QStringLiteral("INSERT INTO TX_Client(KHXM,KHDH) VALUES('甲','1')")}));
}

void TestSchema::numberIndexComesWithTheTables()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    // The index on BH must exist and must not be unique, since the rows of one save share their
    // number.
    const QString definition = DepotIndexDefinition(depot.store(), QStringLiteral("IX_TX_Order_BH"));
    QVERIFY2(definition.contains(QStringLiteral("(BH)"), Qt::CaseInsensitive), qPrintable(definition));
    QVERIFY2(!definition.contains(QStringLiteral("UNIQUE"), Qt::CaseInsensitive), qPrintable(definition));
    // The rows of one save share their number.
    QVERIFY(depot.execute({QStringLiteral("INSERT INTO TX_Order(BH) VALUES('N-1')"),
                           QStringLiteral("INSERT INTO TX_Order(BH) VALUES('N-1')")}));
    // Only on SQLite is index use checked, through EXPLAIN QUERY PLAN, whose detail text names the
    // index the query uses.
    if (depot.store() == TempDepot::Store::SQLite) {
        const QList<QStringList> plan = DepotRows(
            QStringLiteral("EXPLAIN QUERY PLAN SELECT BH FROM TX_Order WHERE BH='N-1'"), {QStringLiteral("detail")});
        QVERIFY2(!plan.isEmpty() && plan.constFirst().constFirst().contains(QStringLiteral("IX_TX_Order_BH")),
                 qPrintable(plan.value(0).value(0)));
    }
}

void TestSchema::olderDepotGetsTheNumberIndex()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    // Dropping the index makes this depot look like an older one.
    QVERIFY(depot.execute({QStringLiteral("DROP INDEX IX_TX_Order_BH")}));
    QCOMPARE(DepotIndexDefinition(depot.store(), QStringLiteral("IX_TX_Order_BH")), QString());
    DatabaseConnection conn;
    // The index is missing here, so AddMissingIndexes must create it.
    QVERIFY(AddMissingIndexes(conn));
    QVERIFY(!DepotIndexDefinition(depot.store(), QStringLiteral("IX_TX_Order_BH")).isEmpty());
    // Once there, the index is only looked up.
    QVERIFY(AddMissingIndexes(conn));
    // Neither call may record a message.
    QCOMPARE(messages.count(), 0);
}

void TestSchema::olderDepotGetsTheHistoryTables()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    // Dropping both history tables also removes their indexes, as the next check shows.
    QVERIFY(depot.execute({QStringLiteral("DROP TABLE TX_HistoryField"), QStringLiteral("DROP TABLE TX_History")}));
    QCOMPARE(DepotIndexDefinition(depot.store(), QStringLiteral("IX_TX_History_DDID")), QString());
    DatabaseConnection conn;
    QVERIFY(AddMissingTables(conn));
    // Every history index must come back with the tables.
    for (const char *index : {"IX_TX_History_DDID", "IX_TX_History_XGSJ", "IX_TX_HistoryField_JLID"})
        QVERIFY2(!DepotIndexDefinition(depot.store(), QString::fromLatin1(index)).isEmpty(), index);
    // The tables take entries again, and once there they are only looked up.
    QVERIFY(depot.execute({QStringLiteral("INSERT INTO TX_History(DDID,BH) VALUES(7,'N-7')")}));
    QVERIFY(AddMissingTables(conn));
    QCOMPARE(DepotRows(QStringLiteral("SELECT BH FROM TX_History"), {QStringLiteral("BH")}),
             QList<QStringList>{{QStringLiteral("N-7")}});
    QCOMPARE(messages.count(), 0);
}

void TestSchema::sqlServerDialect()
{
    // All statements are joined into one text so each expected piece can be searched for.
    const QString sql = SchemaStatements(SqlDialect::SqlServer).join(QLatin1Char('\n'));
    QVERIFY(sql.contains(QStringLiteral("CREATE TABLE TX_Order (ID INT IDENTITY(1,1) PRIMARY KEY, KPRQ NVARCHAR(255)")));
    QVERIFY(sql.contains(QStringLiteral("ONOFF NVARCHAR(255) DEFAULT N'未取货'")));
    QVERIFY(sql.contains(QStringLiteral("CREATE INDEX IX_TX_Order_FW_WDATE ON TX_Order (FW, WDATE)")));
    QVERIFY(sql.contains(QStringLiteral("CREATE UNIQUE INDEX UX_TX_Take_ISTAKE ON TX_Take (ISTAKE)")));
    // The SQL Server statements create ten tables, including TX_HistoryField.
    QCOMPARE(sql.count(QStringLiteral("CREATE TABLE")), 10);
    QVERIFY(sql.contains(QStringLiteral("CREATE TABLE TX_HistoryField (ID INT IDENTITY(1,1) PRIMARY KEY, JLID INTEGER")));

    // SQL Server gets one index addition. Its presence query reads sys.indexes with the table and
    // index names bound as values. Access gets none.
    const QList<IndexAddition> additions = IndexAdditions(SqlDialect::SqlServer);
    QCOMPARE(additions.size(), 1);
    QCOMPARE(additions.first().createStatement, QStringLiteral("CREATE INDEX IX_TX_Order_BH ON TX_Order (BH)"));
    QVERIFY(additions.first().presenceQuery.Text().contains(QStringLiteral("sys.indexes")));
    QCOMPARE(additions.first().presenceQuery.Values(),
             (QVariantList{QStringLiteral("TX_Order"), QStringLiteral("IX_TX_Order_BH")}));
    QVERIFY(IndexAdditions(SqlDialect::Access).isEmpty());

    // Access gets the history tables too: it reads each table to see
    // whether it is there, and creates it with its indexes when not.
    const QList<TableAddition> accessTables = TableAdditions(SqlDialect::Access);
    QCOMPARE(accessTables.size(), 2);
    for (const TableAddition &table : accessTables) {
        // For Access, a failing presence query counts as "table missing".
        QVERIFY(table.missingWhenQueryFails);
        QVERIFY(table.presenceQuery.Text().startsWith(QStringLiteral("SELECT * FROM TX_History")));
        QVERIFY(table.createStatements.first().startsWith(QStringLiteral("CREATE TABLE TX_History")));
        // Each Access table comes with at least one index statement after its CREATE TABLE.
        QVERIFY(table.createStatements.size() >= 2);
    }
    // For SQL Server, a failing presence query does not count as "table missing".
    QVERIFY(!TableAdditions(SqlDialect::SqlServer).first().missingWhenQueryFails);
}

TOVIX_TEST_MAIN(TestSchema)
#include "tst_Schema.moc"
