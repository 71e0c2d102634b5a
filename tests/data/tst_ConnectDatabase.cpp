/*
 * Checks DatabaseConnection::ConnectDatabase against the Config.dat each test sets up: which
 * settings connect, which fail, and what each failure tells the clerk. TempDepot leaves a
 * Config.dat that connects, and writeConfig overwrites it where a case needs other settings.
 * MessageRecorder captures each message box so its text, title, icon and owner can be checked.
 * Later tests cover separate connections per object, failing queries and statements, and writes on
 * a connection while one of its results is still being read.
 */
#include "DatabaseConnection.h"
#include "DatabaseSession.h"
#include "Gbk.h"
#include "MessageRecorder.h"
#include "PasswordScrambler.h"
#include "TempDepot.h"
#include "TestMain.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

namespace {

// An empty expected text marks a case that must connect without any message.
const QString NoMessage;
// Failure texts name the configured type; TypeFailure is for a DataType that is missing, empty or
// not recognised.
const QString AccessFailure = QStringLiteral("Access 2003 数据库配置错误，请联系开发商！");
const QString SqlServerFailure = QStringLiteral("SQL Server 2000 数据库配置错误，请联系开发商！");
const QString SQLiteFailure = QStringLiteral("SQLite 数据库配置错误，请联系开发商！");
const QString PostgreSQLFailure = QStringLiteral("PostgreSQL 数据库配置错误，请联系开发商！");
const QString TypeFailure = QStringLiteral("数据库配置错误，请联系开发商！");

void writeConfig(const QString &text)
{
    QFile file(QStringLiteral("Config.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Encoded with ToGbk; Truncate drops whatever settings were there before.
    file.write(ToGbk(text));
}

} // namespace

class TestConnectDatabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void connectsOrExplains_data();
    void connectsOrExplains();
    void unscramblesPasswordWhateverTheType();
    void readsConfigAfreshEachTime();
    void connectsToPostgreSQL();
    void namesTheServerThatCannotBeReached();
    void refusedLoginIsASettingsFault();
    void windowsHaveTheirOwnConnections();
    void failingQueryIsReported();
    void writesWhileReadingAResult_data() { AddStoreRows(); }
    void writesWhileReadingAResult();
    void failingStatementIsReported();
};

void TestConnectDatabase::connectsOrExplains_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");

    const QString sqlitePath = QStringLiteral("[SQLite]\r\nPath=Data/Tovix.db\r\n");
    // A null config makes the test delete Config.dat instead of writing one.
    QTest::newRow("no Config.dat") << QString() << 0 << TypeFailure;
    QTest::newRow("empty type") << QStringLiteral("[DB_Type]\r\nDataType=\r\n") << 0 << TypeFailure;
    // Type names are matched with their letter case: "sqlite" is refused even with a valid
    // [SQLite] section.
    QTest::newRow("type in other letter case")
        << QStringLiteral("[DB_Type]\r\nDataType=sqlite\r\n") + sqlitePath << 0 << TypeFailure;
    QTest::newRow("unknown type") << QStringLiteral("[DB_Type]\r\nDataType=MySQL\r\n") << 0 << TypeFailure;
    QTest::newRow("Access file missing")
        << QStringLiteral("[DB_Type]\r\nDataType=Access\r\n[Access]\r\nPath=Data/Tovix.mdb\r\n") << 0
        << AccessFailure;
    // A usable SQLite path and a SQL Server section are present, yet with DataType=Access only the
    // Access failure is shown.
    QTest::newRow("Access never falls back to a server")
        << QStringLiteral("[DB_Type]\r\nDataType=Access\r\n[Access]\r\nPath=Data/Tovix.db\r\n") + sqlitePath
               + QStringLiteral("[SQL Server]\r\nServerIp=127.0.0.1\r\nDataBase=TOVIX\r\nUserName=sa\r\n")
        << 0 << AccessFailure;
    // Port 1 after the comma is unreachable, yet SQL Server gives the plain settings failure
    // rather than naming the server.
    QTest::newRow("SQL Server unreachable")
        << QStringLiteral("[DB_Type]\r\nDataType=SQL Server\r\n[SQL Server]\r\nServerIp=127.0.0.1,1\r\n"
                          "DataBase=TOVIX\r\nUserName=sa\r\nPassWord=PbU_\r\n")
        << 0 << SqlServerFailure;
    QTest::newRow("SQLite file missing")
        << QStringLiteral("[DB_Type]\r\nDataType=SQLite\r\n[SQLite]\r\nPath=Data/Missing.db\r\n") << 0
        << SQLiteFailure;
    // A NUL inside the path is rejected as a SQLite settings failure.
    QTest::newRow("SQLite path with a NUL")
        << QStringLiteral("[DB_Type]\r\nDataType=SQLite\r\n[SQLite]\r\nPath=Data/Tovix.db") + QChar(0)
               + QStringLiteral("x\r\n")
        << 0 << SQLiteFailure;
    QTest::newRow("SQLite") << QStringLiteral("[DB_Type]\r\nDataType=SQLite\r\n") + sqlitePath << 1 << NoMessage;
    // A backslash separator in Path connects just like a forward slash.
    QTest::newRow("SQLite, backslash path")
        << QStringLiteral("[DB_Type]\r\nDataType=SQLite\r\n[SQLite]\r\nPath=Data\\Tovix.db\r\n") << 1 << NoMessage;
}

void TestConnectDatabase::connectsOrExplains()
{
    QFETCH(QString, config);
    QFETCH(int, result);
    QFETCH(QString, message);
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    // Removal must succeed, so the depot must have left a Config.dat behind.
    if (config.isEmpty())
        QVERIFY(QFile::remove(QStringLiteral("Config.dat")));
    else
        writeConfig(config);

    MessageRecorder messages;
    DatabaseConnection conn;
    QCOMPARE(conn.ConnectDatabase(), result == 1);
    // IsOpen must agree with the returned value, so a failed connect leaves nothing open.
    QCOMPARE(bool(conn.IsOpen()), result == 1);
    if (message.isEmpty()) {
        QCOMPARE(messages.count(), 0);
        return;
    }
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, message);
    QCOMPARE(messages.last().title, QStringLiteral("提示："));
    QCOMPARE(messages.last().icon, MessageIcon::Error);
    // Connection failures are shown with no owner window.
    QVERIFY(messages.last().owner == nullptr);
}

void TestConnectDatabase::unscramblesPasswordWhateverTheType()
{
    TempDepot depot;
    // DataType is Access, but the [SQL Server] fields are still loaded.
    writeConfig(QStringLiteral("[DB_Type]\r\nDataType=Access\r\n[SQL Server]\r\nServerIp=srv\r\nPassWord=PbU_\r\n"));
    MessageRecorder messages;
    DatabaseConnection conn;
    QVERIFY(!conn.ConnectDatabase());
    QCOMPARE(conn.m_DataType, QStringLiteral("Access"));
    QCOMPARE(conn.m_ServerIp, QStringLiteral("srv"));
    // The stored PassWord is unscrambled on load even though the type is Access.
    QCOMPARE(conn.m_PassWord, QStringLiteral("sa"));
}

void TestConnectDatabase::readsConfigAfreshEachTime()
{
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    MessageRecorder messages;
    DatabaseConnection conn;
    QVERIFY(conn.ConnectDatabase());
    conn.Close();
    writeConfig(QStringLiteral("[DB_Type]\r\nDataType=Access\r\n"));
    // The second call reads Config.dat again instead of reusing the first call's settings, so the
    // switch to Access makes it fail.
    QVERIFY(!conn.ConnectDatabase());
    // texts() holds every message, so the first connect raised none and the second exactly one.
    QCOMPARE(messages.texts(), QStringList{AccessFailure});
}

void TestConnectDatabase::connectsToPostgreSQL()
{
    TOVIX_REQUIRE_POSTGRESQL();
    TempDepot depot(TempDepot::Store::PostgreSQL);
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    MessageRecorder messages;
    DatabaseConnection conn;
    QVERIFY(conn.ConnectDatabase());
    // m_PassWord holds the unscrambled admin password after loading.
    QCOMPARE(conn.m_PassWord, PostgresServer::Admin().password);
    QSqlQuery query(conn.Database());
    QVERIFY(query.exec(QStringLiteral("SELECT YHZH FROM TX_Admin")) && query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("admin"));
    // The query is released before Close, so no active query is left on the connection being
    // closed.
    query = QSqlQuery();
    conn.Close();
    QCOMPARE(messages.count(), 0);
}

// Nothing listens on port 1: the server is out of reach, which is no fault of
// the settings, and the clerk is told which server to check.
void TestConnectDatabase::namesTheServerThatCannotBeReached()
{
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    writeConfig(QStringLiteral("[DB_Type]\r\nDataType=PostgreSQL\r\n[PostgreSQL]\r\nServerIp=127.0.0.1\r\nPort=1\r\n"
                               "DataBase=tovix\r\nUserName=tovix\r\n"));
    MessageRecorder messages;
    DatabaseConnection conn;
    QVERIFY(!conn.ConnectDatabase());
    QCOMPARE(messages.count(), 1);
    const QString text = messages.last().text;
    // The text starts with host:port, says the action was not saved, and carries the driver's own
    // error.
    QVERIFY2(text.startsWith(QStringLiteral("无法连接数据库服务器 127.0.0.1:1。")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("本次操作没有完成，数据没有保存。")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Connection refused")), qPrintable(text));
    QCOMPARE(messages.last().title, QStringLiteral("提示："));
    QCOMPARE(messages.last().icon, MessageIcon::Error);
}

// A server that answers but refuses the settings is the settings' fault.
void TestConnectDatabase::refusedLoginIsASettingsFault()
{
    TOVIX_REQUIRE_POSTGRESQL();
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    const DepotSetup::ServerSettings server = PostgresServer::Admin();
    writeConfig(QStringLiteral("[DB_Type]\r\nDataType=PostgreSQL\r\n[PostgreSQL]\r\nServerIp=%1\r\nPort=%2\r\n"
                               "DataBase=tovix_no_such_database\r\nUserName=%3\r\nPassWord=%4\r\n")
                    .arg(server.host, server.port, server.user,
                         ScramblePassword(server.password, PasswordScrambleKey)));
    MessageRecorder messages;
    DatabaseConnection conn;
    QVERIFY(!conn.ConnectDatabase());
    // Only the generic PostgreSQL settings message appears, not the unreachable-server text.
    QCOMPARE(messages.texts(), QStringList{PostgreSQLFailure});
}

void TestConnectDatabase::windowsHaveTheirOwnConnections()
{
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    DatabaseConnection first;
    DatabaseConnection second;
    QVERIFY(first.ConnectDatabase());
    QVERIFY(second.ConnectDatabase());
    first.Close();
    // Closing one DatabaseConnection leaves the other open and usable.
    QVERIFY(!first.IsOpen());
    QVERIFY(second.IsOpen());
    QSqlQuery query(second.Database());
    QVERIFY(query.exec(QStringLiteral("SELECT * FROM TX_Corp")));
    QVERIFY(query.next());
    // Readers and a writer in other windows or programs do not block each other.
    QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("wal"));
    query = QSqlQuery();
    second.Close();
}

void TestConnectDatabase::failingQueryIsReported()
{
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    MessageRecorder messages;
    DatabaseConnection conn;
    // A stale row that the failing query must clear.
    QList<QStringList> rows{{QStringLiteral("stale")}};
    QVERIFY(!QueryRows(conn, QStringLiteral("SELECT * FROM TX_Missing"), {QStringLiteral("ID")}, &rows));
    QVERIFY(rows.isEmpty());
    QCOMPARE(messages.count(), 1);
    // Query failures use the title 错误, unlike the 提示： of connection failures.
    QCOMPARE(messages.last().title, QStringLiteral("错误"));
    QCOMPARE(messages.last().icon, MessageIcon::Error);
    QVERIFY2(messages.last().text.contains(QStringLiteral("TX_Missing")), qPrintable(messages.last().text));
}

void TestConnectDatabase::failingStatementIsReported()
{
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    MessageRecorder messages;
    DatabaseConnection conn;
    DatabaseSession session(conn);
    QVERIFY(session.IsOpen());
    // Starts at -1 so the check below shows that Execute wrote 0 on failure.
    int changed = -1;
    QVERIFY(!session.Execute(QStringLiteral("UPDATE TX_Corp SET NOSUCH='x'"), &changed));
    QCOMPARE(changed, 0);
    // One action tells one failure, however many of its statements fail.
    QVERIFY(!session.Execute(QStringLiteral("UPDATE TX_Corp SET NOSUCH2='x'")));
    QCOMPARE(messages.count(), 1);
    QVERIFY2(messages.last().text.contains(QStringLiteral("NOSUCH")), qPrintable(messages.last().text));
}

// A window may run statements on its connection while it walks a result.
void TestConnectDatabase::writesWhileReadingAResult()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    DatabaseConnection conn;
    QVERIFY(conn.ConnectDatabase());
    QSqlQuery sites(conn.Database());
    // Ordered by ID so the first row can be checked again after the loop.
    QVERIFY(sites.exec(QStringLiteral("SELECT FWDD FROM TX_Site ORDER BY ID")));
    QStringList read;
    while (sites.next()) {
        read << sites.value(0).toString();
        // A second QSqlQuery on the same connection inserts while sites is still positioned inside
        // its result.
        QSqlQuery insert(conn.Database());
        QVERIFY(SqlStatement(QStringLiteral("INSERT INTO TX_Client(KHXM) VALUES(?)"), {read.last()}).Run(insert));
    }
    // The depot holds five sites, so five rows are read and five inserted.
    QCOMPARE(read.size(), 5);
    // After the inserts the result can still move back to its first row, and that row is
    // unchanged.
    QVERIFY(sites.first());
    QCOMPARE(sites.value(0).toString(), read.first());
    // Released before Close, as in connectsToPostgreSQL.
    sites = QSqlQuery();
    conn.Close();
    // Read through the depot after closing, all five inserted rows are there.
    QCOMPARE(DepotRows(QStringLiteral("SELECT KHXM FROM TX_Client ORDER BY ID"), {QStringLiteral("KHXM")}).size(), 5);
    QCOMPARE(messages.count(), 0);
}

TOVIX_TEST_MAIN(TestConnectDatabase)
#include "tst_ConnectDatabase.moc"
