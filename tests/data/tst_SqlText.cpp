/*
 * Checks the SQL text helpers: how SqlFormat quotes %s values and treats %d places, the day-bound
 * and timestamp strings, and the N prefixes that WithNationalLiterals adds. A connection applies
 * those prefixes only while its dialect is SQL Server. The store-backed tests run once for each
 * store row from AddStoreRows. They write rows through the depot from TOVIX_OPEN_DEPOT and read
 * them back through a new AdoConn, so a value passes only if it survives a real round trip. The
 * helpers in the anonymous namespace each connect, read every row of one query, and close the
 * record set before the connection.
 */
#include "AdoConn.h"
#include "AdoConnection.h"
#include "ConfigFile.h"
#include "MessageRecorder.h"
#include "SqlText.h"
#include "TempDepot.h"
#include "TestMain.h"

#include <QTest>

namespace {

// Returns the KHXM of every TX_Client row whose KHXM equals name, or an empty list when
// ConnectDatabase fails. Because name goes through %s, a value containing quotes can only match
// itself.
QStringList customersNamed(AdoConn &conn, const QString &name)
{
    QStringList found;
    if (!conn.ConnectDatabase())
        return found;
    conn.m_RecordSet.Open(SqlFormat("SELECT * FROM TX_Client where KHXM='%s'", {name}));
    for (; !conn.m_RecordSet.IsEOF(); conn.m_RecordSet.MoveNext())
        found << conn.m_RecordSet.GetCollect(QStringLiteral("KHXM"));
    conn.m_RecordSet.Close();
    conn.m_Connection.Close();
    return found;
}

// Returns the BH numbers of FW 北京 orders whose WDATE runs from the first second of first to the
// last second of last. SQL between includes both ends, so a row stamped exactly on either bound is
// kept.
QStringList waybillsBetween(AdoConn &conn, const QDate &first, const QDate &last)
{
    QStringList found;
    if (!conn.ConnectDatabase())
        return found;
    conn.m_RecordSet.Open(SqlFormat("SELECT BH FROM TX_Order where FW='%s' and WDATE between '%s' and '%s'",
                                    {QStringLiteral("北京"), DayStart(first), DayEnd(last)}));
    for (; !conn.m_RecordSet.IsEOF(); conn.m_RecordSet.MoveNext())
        found << conn.m_RecordSet.GetCollect(QStringLiteral("BH"));
    conn.m_RecordSet.Close();
    conn.m_Connection.Close();
    // The query has no ORDER BY, so rows may come back in a different order on each store; sorting
    // makes the result comparable.
    found.sort();
    return found;
}


} // namespace

class TestSqlText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatsStatements_data();
    void formatsStatements();
    void numberPlaceNeverTakesText();
    void formatsDayBounds();
    void sqlServerTakesNationalLiterals_data();
    void sqlServerTakesNationalLiterals();
    void onlySqlServerConnectionsChangeLiterals();
    // Each store-backed test takes one data row per store from AddStoreRows and reads it as the
    // store column.
    void quotedValuesStayLiteral_data() { AddStoreRows(); }
    void quotedValuesStayLiteral();
    void dayRangeCoversWholeDays_data() { AddStoreRows(); }
    void dayRangeCoversWholeDays();
};

// Each row holds a value for the %s place and the whole statement expected back. The %d place
// always takes 7, so only the quoting of the value varies.
void TestSqlText::formatsStatements_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("sql");
    QTest::newRow("plain") << QStringLiteral("张三") << QStringLiteral("SELECT * FROM T where A='张三' and ID=7");
    // A single quote inside the value is doubled, so O'Brien becomes 'O''Brien'.
    QTest::newRow("quote doubled") << QStringLiteral("O'Brien")
                                   << QStringLiteral("SELECT * FROM T where A='O''Brien' and ID=7");
    // Every quote in the text is doubled, so all of it stays one literal compared with A, and its
    // or never becomes SQL.
    QTest::newRow("injection stays a literal")
        << QStringLiteral("' or '1'='1") << QStringLiteral("SELECT * FROM T where A=''' or ''1''=''1' and ID=7");
    // Substitution makes a single pass: %s, %d and %% inside a value stay as written, while %% in
    // the format itself becomes one %.
    QTest::newRow("format marks in a value are text")
        << QStringLiteral("%s %d %%") << QStringLiteral("SELECT * FROM T where A='%s %d %%' and ID=7");
    // A NUL character inside the value is removed, leaving ab.
    QTest::newRow("NUL dropped") << QStringLiteral("a") + QChar(0) + QStringLiteral("b")
                                 << QStringLiteral("SELECT * FROM T where A='ab' and ID=7");
}

void TestSqlText::formatsStatements()
{
    QFETCH(QString, value);
    QFETCH(QString, sql);
    QCOMPARE(SqlFormat("SELECT * FROM T where A='%s' and ID=%d", {value, 7}), sql);
}

// A %d place given text prints 0, so "1 or 1=1" cannot widen the DELETE. The second statement
// shows that %% in the format comes out as a single %.
void TestSqlText::numberPlaceNeverTakesText()
{
    QCOMPARE(SqlFormat("DELETE FROM T where ID=%d", {QStringLiteral("1 or 1=1")}),
             QStringLiteral("DELETE FROM T where ID=0"));
    QCOMPARE(SqlFormat("SELECT 100%% FROM T where ID=%d", {42}), QStringLiteral("SELECT 100% FROM T where ID=42"));
}

// DayStart and DayEnd give the first and last whole second of the day as yyyy-MM-dd hh:mm:ss.
// WaybillTimestamp drops milliseconds, so 07:08:09.999 prints as 07:08:09 rather than being
// rounded up.
void TestSqlText::formatsDayBounds()
{
    const QDate day(2026, 1, 5);
    QCOMPARE(DayStart(day), QStringLiteral("2026-01-05 00:00:00"));
    QCOMPARE(DayEnd(day), QStringLiteral("2026-01-05 23:59:59"));
    QCOMPARE(WaybillTimestamp(QDateTime(day, QTime(7, 8, 9, 999))), QStringLiteral("2026-01-05 07:08:09"));
}

// Each row pairs a statement with the text sent to SQL Server: every single-quoted literal gains
// an N, unless N or n already stands directly before its opening quote.
void TestSqlText::sqlServerTakesNationalLiterals_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("sent");
    const auto row = [](const char *name, const char *sql, const char *sent) {
        QTest::newRow(name) << QString::fromUtf8(sql) << QString::fromUtf8(sent);
    };
    row("values", "INSERT INTO TX_Client(KHXM,KHDH) VALUES('张三','138')",
        "INSERT INTO TX_Client(KHXM,KHDH) VALUES(N'张三',N'138')");
    // Doubled quotes inside a literal do not end it, so the whole pattern %O''Brien% gets just one
    // N.
    row("like and doubled quotes", "select * from TX_Client where KHXM like '%O''Brien%' and ID=3",
        "select * from TX_Client where KHXM like N'%O''Brien%' and ID=3");
    // The empty literal and the literal holding one doubled quote each become a national literal.
    row("empty literal and quote pair", "VALUES('','''')", "VALUES(N'',N'''')");
    row("already national", "DEFAULT N'未取货', x=n'a'", "DEFAULT N'未取货', x=n'a'");
    // The N at the end of FKFSN does not stand directly before the quote, because ( lies between
    // them, so the literal is still prefixed.
    row("name ending in N", "WHERE FKFSN IN('a')", "WHERE FKFSN IN(N'a')");
    row("no literal", "SELECT FWDD FROM TX_Site", "SELECT FWDD FROM TX_Site");
}

void TestSqlText::sqlServerTakesNationalLiterals()
{
    QFETCH(QString, sql);
    QFETCH(QString, sent);
    QCOMPARE(WithNationalLiterals(sql), sent);
}

// The dialect follows the last connect call made on the object, and StatementText adds N prefixes
// only in the SqlServer dialect. The results of the connect calls are not checked, only the
// dialect they set.
void TestSqlText::onlySqlServerConnectionsChangeLiterals()
{
    const QString sql = SqlFormat("select KHDH from TX_Client where KHXM like '%s'", {QStringLiteral("Zhang 张")});
    CAdoConnection connection;
    connection.ConnectSQLServer(QStringLiteral("127.0.0.1"), QStringLiteral("TOVIX"), QStringLiteral("sa"),
                                QString());
    QCOMPARE(connection.Dialect(), SqlDialect::SqlServer);
    QCOMPARE(connection.StatementText(sql), QStringLiteral("select KHDH from TX_Client where KHXM like N'Zhang 张'"));

    // Other stores take the text as it is, also once a SQL Server connection
    // of the same object was tried.
    connection.ConnectSQLite(QStringLiteral("missing.db"));
    QCOMPARE(connection.Dialect(), SqlDialect::SQLite);
    QCOMPARE(connection.StatementText(sql), sql);
    connection.ConnectPostgreSQL(QStringLiteral("127.0.0.1"), QStringLiteral("1"), QStringLiteral("tovix"),
                                 QStringLiteral("u"), QString());
    QCOMPARE(connection.Dialect(), SqlDialect::PostgreSQL);
    QCOMPARE(connection.StatementText(sql), sql);
}

// Stores a name holding single quotes, double quotes and backslashes, one of them at the very end,
// and expects to read exactly that name back. The injection text must match no row, and no message
// may be shown.
void TestSqlText::quotedValuesStayLiteral()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    if (depot.store() == TempDepot::Store::PostgreSQL) {
        // A server that would read a backslash as an escape.
        const QString database = ConfigFile::Read(ConfigFile::PostgreSQLSection, ConfigFile::DatabaseKey);
        // ALTER DATABASE SET applies to sessions opened afterwards, so it runs before
        // customersNamed makes its own connection.
        QVERIFY(depot.execute({QStringLiteral("ALTER DATABASE %1 SET standard_conforming_strings = off").arg(database)}));
    }
    const QString tricky = QStringLiteral("O'Brien's \"货运\" \\ 行\\");
    QVERIFY(depot.execute({SqlFormat("INSERT INTO TX_Client(KHXM,KHDH) VALUES('%s','%s')", {tricky, "1"}),
                           SqlFormat("INSERT INTO TX_Client(KHXM,KHDH) VALUES('%s','%s')", {"李四", "2"})}));
    AdoConn conn;
    QCOMPARE(customersNamed(conn, tricky), QStringList{tricky});
    // The quotes are doubled, so the text is compared as a literal and selects nothing.
    QCOMPARE(customersNamed(conn, QStringLiteral("' or '1'='1")), QStringList());
    QCOMPARE(messages.count(), 0);
}

// Stores five orders: one a second before the range, one at its first second, one at its last
// second, one a second after it, and one with another FW. Each query must return exactly the
// orders inside its whole days.
void TestSqlText::dayRangeCoversWholeDays()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    const char *insert = "INSERT INTO TX_Order(BH,FW,WDATE) VALUES('%s','%s','%s')";
    const QString beijing = QStringLiteral("北京");
    QVERIFY(depot.execute({SqlFormat(insert, {"before", beijing, "2026-03-09 23:59:59"}),
                           SqlFormat(insert, {"first", beijing, "2026-03-10 00:00:00"}),
                           SqlFormat(insert, {"last", beijing, "2026-03-11 23:59:59"}),
                           SqlFormat(insert, {"after", beijing, "2026-03-12 00:00:00"}),
                           SqlFormat(insert, {"elsewhere", "上海", "2026-03-10 12:00:00"})}));
    AdoConn conn;
    QCOMPARE(waybillsBetween(conn, QDate(2026, 3, 10), QDate(2026, 3, 11)), (QStringList{"first", "last"}));
    // One-day ranges on each side show that a day includes its last second and excludes the next
    // midnight.
    QCOMPARE(waybillsBetween(conn, QDate(2026, 3, 9), QDate(2026, 3, 9)), QStringList{"before"});
    QCOMPARE(waybillsBetween(conn, QDate(2026, 3, 12), QDate(2026, 3, 12)), QStringList{"after"});
}

TOVIX_TEST_MAIN(TestSqlText)
#include "tst_SqlText.moc"
