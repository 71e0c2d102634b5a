#include "AdoConn.h"
#include "DepotIndex.h"
#include "DepotUpgrade.h"
#include "MessageRecorder.h"
#include "Schema.h"
#include "SqlText.h"
#include "TempDepot.h"
#include "TestMain.h"

#include <QSqlRecord>
#include <QTest>

namespace {

QStringList column(AdoConn &conn, const QString &sql, const QString &name)
{
    QStringList values;
    conn.m_RecordSet.Open(sql);
    for (conn.m_RecordSet.MoveFirst(); !conn.m_RecordSet.IsEOF(); conn.m_RecordSet.MoveNext())
        values << conn.m_RecordSet.GetCollect(name);
    conn.m_RecordSet.Close();
    return values;
}


} // namespace

class TestSchema : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createsTheEightTables_data() { AddStoreRows(); }
    void createsTheEightTables();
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
    void sqlServerDialect();
};

void TestSchema::createsTheEightTables()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    AdoConn conn;
    QCOMPARE(conn.ConnectDatabase(), 1);
    for (const TableDefinition &table : DepotTables()) {
        QSqlRecord record = conn.m_Connection.Database().record(
            store == QLatin1String("PostgreSQL") ? table.name.toLower() : table.name);
        QStringList columns;
        for (int i = 0; i < record.count(); ++i)
            columns << record.fieldName(i).toUpper();
        QCOMPARE(columns, QStringList{QStringLiteral("ID")} + table.columns);
    }
    conn.m_Connection.Close();
}

void TestSchema::holdsTheFirstData()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    AdoConn conn;
    QCOMPARE(conn.ConnectDatabase(), 1);
    QCOMPARE(column(conn, QStringLiteral("SELECT * FROM TX_Corp"), QStringLiteral("GSMC")).size(), 1);
    QCOMPARE(column(conn, SqlFormat("SELECT * FROM TX_Admin where YHZH='%s' and YHMM='%s'",
                                    {FirstAccount, FirstPassword}),
                    QStringLiteral("YHMC")),
             QStringList{QStringLiteral("管理员")});
    QCOMPARE(column(conn, QStringLiteral("SELECT ISTAKE FROM TX_Take ORDER BY ID"), QStringLiteral("ISTAKE")),
             (QStringList{QStringLiteral("未取货"), QStringLiteral("已取货")}));
    QVERIFY(column(conn, QStringLiteral("SELECT FKFS FROM TX_Pay"), QStringLiteral("FKFS")).contains(QStringLiteral("代扣")));
    QVERIFY(!column(conn, QStringLiteral("SELECT FWDD FROM TX_Site"), QStringLiteral("FWDD")).isEmpty());
    QVERIFY(!column(conn, QStringLiteral("SELECT GGMC FROM TX_Spec"), QStringLiteral("GGMC")).isEmpty());
    conn.m_Connection.Close();
}

void TestSchema::waybillRoundTrip()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    const QStringList values{"2026-12-12", "20261212935120042", "管理员", "北京", "王五's 商行", "13800000000",
                             "朝阳区", "服装鞋帽", "3", "12.5", "提付", "25.00", "0.00", "100.00", "0.00",
                             "赵六", "13900000000", "轻放", "2026-12-12 09:35:12"};
    AdoConn conn;
    QCOMPARE(conn.ConnectDatabase(), 1);
    conn.m_Command.SetCommandText(SqlFormat(
        "INSERT INTO TX_Order(KPRQ,BH,KPRY,FW,SHR,SHRDH,SHDZ,GGMC,JS,HWZL,FKFS,YF,BJJE,DS,DF,FHR,FHRDH,BZ,WDATE) "
        "VALUES('%s','%s','%s','%s','%s','%s','%s','%s','%s','%s','%s','%s','%s','%s','%s','%s','%s','%s','%s')",
        {values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7], values[8],
         values[9], values[10], values[11], values[12], values[13], values[14], values[15], values[16],
         values[17], values[18]}));
    QVERIFY(conn.m_Command.Execute(1));
    QCOMPARE(conn.m_Command.RecordsAffected(), 1);

    conn.m_RecordSet.Open(QStringLiteral("SELECT * FROM TX_Order"));
    QVERIFY(!conn.m_RecordSet.IsEOF());
    const QStringList names = DepotTables().at(3).columns;
    for (int i = 0; i < values.size(); ++i)
        QCOMPARE(conn.m_RecordSet.GetCollect(names.at(i)), values.at(i));
    QVERIFY(conn.m_RecordSet.GetCollect(QStringLiteral("ID")).toInt() > 0);
    QCOMPARE(conn.m_RecordSet.GetCollect(QStringLiteral("YF1")), QString());
    QCOMPARE(conn.m_RecordSet.GetCollect(QStringLiteral("ONOFF")), QString::fromUtf8(FirstPickupState));
    conn.m_RecordSet.MoveNext();
    QVERIFY(conn.m_RecordSet.IsEOF());
    conn.m_RecordSet.Close();
    conn.m_Connection.Close();
    QCOMPARE(messages.count(), 0);
}

void TestSchema::lookupValuesAreUnique()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    QVERIFY(!depot.execute({QStringLiteral("INSERT INTO TX_Site(FWDD) VALUES('北京')")}));
    QCOMPARE(messages.count(), 1);
    QVERIFY(depot.execute({QStringLiteral("INSERT INTO TX_Client(KHXM,KHDH) VALUES('甲','1')"),
                           QStringLiteral("INSERT INTO TX_Client(KHXM,KHDH) VALUES('甲','1')")}));
}

void TestSchema::numberIndexComesWithTheTables()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    const QString definition = DepotIndexDefinition(depot.store(), QStringLiteral("IX_TX_Order_BH"));
    QVERIFY2(definition.contains(QStringLiteral("(BH)"), Qt::CaseInsensitive), qPrintable(definition));
    QVERIFY2(!definition.contains(QStringLiteral("UNIQUE"), Qt::CaseInsensitive), qPrintable(definition));
    // The rows of one save share their number.
    QVERIFY(depot.execute({QStringLiteral("INSERT INTO TX_Order(BH) VALUES('N-1')"),
                           QStringLiteral("INSERT INTO TX_Order(BH) VALUES('N-1')")}));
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
    QVERIFY(depot.execute({QStringLiteral("DROP INDEX IX_TX_Order_BH")}));
    QCOMPARE(DepotIndexDefinition(depot.store(), QStringLiteral("IX_TX_Order_BH")), QString());
    AdoConn conn;
    QVERIFY(AddMissingIndexes(conn));
    QVERIFY(!DepotIndexDefinition(depot.store(), QStringLiteral("IX_TX_Order_BH")).isEmpty());
    // Once there, the index is only looked up.
    QVERIFY(AddMissingIndexes(conn));
    QCOMPARE(messages.count(), 0);
}

void TestSchema::sqlServerDialect()
{
    const QString sql = SchemaStatements(SqlDialect::SqlServer).join(QLatin1Char('\n'));
    QVERIFY(sql.contains(QStringLiteral("CREATE TABLE TX_Order (ID INT IDENTITY(1,1) PRIMARY KEY, KPRQ NVARCHAR(255)")));
    QVERIFY(sql.contains(QStringLiteral("ONOFF NVARCHAR(255) DEFAULT N'未取货'")));
    QVERIFY(sql.contains(QStringLiteral("CREATE INDEX IX_TX_Order_FW_WDATE ON TX_Order (FW, WDATE)")));
    QVERIFY(sql.contains(QStringLiteral("CREATE UNIQUE INDEX UX_TX_Take_ISTAKE ON TX_Take (ISTAKE)")));
    QCOMPARE(sql.count(QStringLiteral("CREATE TABLE")), 8);

    const QList<IndexAddition> additions = IndexAdditions(SqlDialect::SqlServer);
    QCOMPARE(additions.size(), 1);
    QCOMPARE(additions.first().createStatement, QStringLiteral("CREATE INDEX IX_TX_Order_BH ON TX_Order (BH)"));
    QVERIFY(additions.first().presenceQuery.contains(QStringLiteral("sys.indexes")));
    QVERIFY(IndexAdditions(SqlDialect::Access).isEmpty());
}

TOVIX_TEST_MAIN(TestSchema)
#include "tst_Schema.moc"
