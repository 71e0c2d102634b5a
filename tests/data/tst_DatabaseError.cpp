/*
 * Checks, with table-driven Qt tests, that ClassifyDatabaseFailure sorts a driver's error code and
 * text into a DatabaseFailure, and that DatabaseFailureMessage builds a message from a failure and
 * the database's text. Each _data slot fills rows that its paired slot fetches by column name, so
 * names and types must match between the two. The classification rows pair driver output with the
 * expected kind. Some rows have no code and some have localized text, so the classifier has to
 * work from whichever of the two carries the meaning.
 */
#include "DatabaseError.h"
#include "TestMain.h"

#include <QTest>

// Registering the enum lets QTest store it in a data column and print it when a QCOMPARE fails.
Q_DECLARE_METATYPE(DatabaseFailure)

// The drivers' own codes and texts, as libpq, FreeTDS, Microsoft's ODBC
// driver and SQLite give them.
class TestDatabaseError : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classifiesTheDriversErrors_data();
    void classifiesTheDriversErrors();
    void messageKeepsTheDatabasesText_data();
    void messageKeepsTheDatabasesText();
};

void TestDatabaseError::classifiesTheDriversErrors_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<DatabaseFailure>("failure");

    using enum DatabaseFailure;
    // The libpq rows carry an empty code, so for them the text alone must lead to Unreachable.
    // This row holds the libpq text followed by the Qt driver's own appended phrase.
    QTest::newRow("libpq refused") << QString()
                                   << QStringLiteral("connection to server at \"127.0.0.1\", port 1 failed: Connection "
                                                     "refused\n\tIs the server running on that host and accepting "
                                                     "TCP/IP connections? QPSQL: Unable to connect")
                                   << Unreachable;
    QTest::newRow("older libpq refused") << QString()
                                         << QStringLiteral("could not connect to server: Connection refused")
                                         << Unreachable;
    QTest::newRow("libpq hung server") << QString() << QStringLiteral("timeout expired\nQPSQL: Unable to connect")
                                       << Unreachable;
    QTest::newRow("libpq unknown host")
        << QString()
        << QStringLiteral("could not translate host name \"db.depot\" to address: Name or service not known")
        << Unreachable;
    QTest::newRow("libpq server gone mid-action")
        << QString() << QStringLiteral("server closed the connection unexpectedly") << Unreachable;
    // These are the same failures in localized wording. A classifier that matched only English
    // phrases would send them to Other.
    QTest::newRow("libpq refused, Chinese desktop")
        << QString()
        << QStringLiteral("连接到\"127.0.0.1\"上的服务器，端口1失败：拒绝连接\n\t服务器是否在该主机上运行并接受TCP/IP连接?")
        << Unreachable;
    QTest::newRow("libpq hung server, Chinese desktop") << QString() << QStringLiteral("超时满\n") << Unreachable;
    QTest::newRow("libpq unknown host, Chinese desktop")
        << QString() << QStringLiteral("无法解释主机名 \"db.depot\" 到地址: 未知的名称或服务") << Unreachable;
    // A rejected password or a missing database also fails at connect time, but the server was
    // reached, so these must stay Other. A rule that treated every connection failure as
    // Unreachable would break these two rows.
    QTest::newRow("libpq wrong password")
        << QString()
        << QStringLiteral("connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  password "
                          "authentication failed for user \"counter\"")
        << Other;
    QTest::newRow("libpq missing database")
        << QString()
        << QStringLiteral("connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  database \"tovix\" "
                          "does not exist")
        << Other;
    // The ODBC and FreeTDS rows carry a code beside the driver's text. A FreeTDS login failure,
    // like the libpq one, is Other.
    QTest::newRow("ODBC client unable to connect") << QStringLiteral("08001")
                                                   << QStringLiteral("Client unable to establish connection")
                                                   << Unreachable;
    QTest::newRow("ODBC link failure") << QStringLiteral("08S01") << QStringLiteral("Communication link failure")
                                       << Unreachable;
    QTest::newRow("ODBC login timeout") << QStringLiteral("HYT00") << QStringLiteral("Login timeout expired")
                                        << Unreachable;
    QTest::newRow("FreeTDS server unavailable")
        << QStringLiteral("20009")
        << QStringLiteral("[FreeTDS][SQL Server]Unable to connect: Adaptive Server is unavailable or does not exist")
        << Unreachable;
    QTest::newRow("FreeTDS login failed")
        << QStringLiteral("18456")
        << QStringLiteral("[FreeTDS][SQL Server]Login failed for user 'sa'. [FreeTDS][SQL Server]Unable to connect "
                          "to data source")
        << Other;
    QTest::newRow("PostgreSQL lock timeout") << QStringLiteral("55P03")
                                             << QStringLiteral("ERROR:  canceling statement due to lock timeout")
                                             << LockTimeout;
    // The code is the same as in the English row while the text is localized, so the code alone
    // has to reach LockTimeout.
    QTest::newRow("PostgreSQL lock timeout, Chinese server") << QStringLiteral("55P03")
                                                             << QStringLiteral("错误:  由于锁超时,取消语句")
                                                             << LockTimeout;
    QTest::newRow("SQL Server lock timeout") << QStringLiteral("1222")
                                             << QStringLiteral("Lock request time out period exceeded.")
                                             << LockTimeout;
    QTest::newRow("SQLite full") << QStringLiteral("13") << QStringLiteral("database or disk is full") << DiskFull;
    QTest::newRow("PostgreSQL disk full") << QStringLiteral("53100")
                                          << QStringLiteral("could not extend file: No space left on device")
                                          << DiskFull;
    QTest::newRow("SQLite read-only") << QStringLiteral("8") << QStringLiteral("attempt to write a readonly database")
                                      << ReadOnly;
    QTest::newRow("SQLite locked") << QStringLiteral("5") << QStringLiteral("database is locked") << Busy;
    QTest::newRow("SQLite table locked") << QStringLiteral("6") << QStringLiteral("database table is locked") << Busy;
    // Errors in the statement itself, such as a missing table, a duplicate key or bad syntax, are
    // Other. Only the listed conditions get their own kind.
    QTest::newRow("SQLite missing table") << QStringLiteral("1") << QStringLiteral("no such table: TX_Missing")
                                          << Other;
    QTest::newRow("PostgreSQL duplicate") << QStringLiteral("23505")
                                          << QStringLiteral("duplicate key value violates unique constraint")
                                          << Other;
    QTest::newRow("PostgreSQL syntax") << QStringLiteral("42601") << QStringLiteral("syntax error at or near \"x\"")
                                       << Other;
}

void TestDatabaseError::classifiesTheDriversErrors()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    QFETCH(DatabaseFailure, failure);
    // The expected value is fetched as the enum itself, so a mismatch reports both kinds.
    QCOMPARE(ClassifyDatabaseFailure(code, text), failure);
}

void TestDatabaseError::messageKeepsTheDatabasesText_data()
{
    QTest::addColumn<DatabaseFailure>("failure");
    QTest::addColumn<QString>("headline");

    using enum DatabaseFailure;
    // Each kind has its own headline. The one for Other ends in a colon that leads into the
    // database text.
    QTest::newRow("lock") << LockTimeout << QStringLiteral("另一台电脑正在使用这些记录");
    QTest::newRow("full") << DiskFull << QStringLiteral("磁盘已满，数据没有保存。");
    QTest::newRow("read-only") << ReadOnly << QStringLiteral("数据库文件是只读的，数据没有保存。");
    QTest::newRow("busy") << Busy << QStringLiteral("数据库正被其他程序占用");
    QTest::newRow("other") << Other << QStringLiteral("数据库操作失败：");
}

void TestDatabaseError::messageKeepsTheDatabasesText()
{
    QFETCH(DatabaseFailure, failure);
    QFETCH(QString, headline);
    // A fixed ASCII text keeps this check apart from anything a driver says.
    const QString databaseText = QStringLiteral("the database's own words");
    const QString message = DatabaseFailureMessage(failure, databaseText);
    // The message must open with the kind's headline and close with a newline followed by the
    // database text unchanged, whatever lies between. For the "lock" row, the message starts with
    // that headline and ends with a newline plus "the database's own words".
    QVERIFY2(message.startsWith(headline), qPrintable(message));
    QVERIFY2(message.endsWith(QLatin1Char('\n') + databaseText), qPrintable(message));
}

TOVIX_TEST_MAIN(TestDatabaseError)
#include "tst_DatabaseError.moc"
