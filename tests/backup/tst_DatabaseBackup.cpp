/*
 * Tests the backup routines beneath the dialog without any window. Each file test fixes the moment
 * through March5 or at(), so the expected timestamp name is known in advance. It then checks
 * BackupResult's done, error, fileName and filePath against the files actually present in the
 * Backup folder. When a name is already taken within one second, the routines add -2, -3 and so on
 * instead of overwriting. PostgreSQL dumps are verified by restoring them with pg_restore.
 * Failures are forced with a login lacking rights and an emptied PATH, and must be reported only
 * through the result, never through a message box.
 */
#include "BackupName.h"
#include "ConfigFile.h"
#include "ConnectionSettings.h"
#include "DatabaseBackup.h"
#include "DatabaseConnection.h"
#include "DatabaseSession.h"
#include "MessageRecorder.h"
#include "SQLiteFile.h"
#include "SqlServerBackup.h"
#include "TempDepot.h"
#include "TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

QDateTime at(int hour, int minute, int second)
{
    // One fixed day, so names built from these moments differ only in their time part.
    return QDateTime(QDate(2012, 3, 5), QTime(hour, minute, second));
}

// Gives the stem 20120305090507 used throughout.
const QDateTime March5 = at(9, 5, 7);

QStringList backupFolder()
{
    // BackupFolder is a C string, and sorting by name keeps comparisons of several files
    // deterministic.
    return QDir(QString::fromLatin1(BackupFolder)).entryList(QDir::Files, QDir::Name);
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // An unreadable file yields an empty array, so a comparison with expected contents fails
    // instead of aborting.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    // True only if every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// Points Config.dat at an Access file of the depot, which holds the bytes given.
bool makeAccessDepot(const QByteArray &contents)
{
    // The file is created with a slash, but the configured path uses a backslash, so the backup
    // has to reach the same file through the Windows-style path.
    return writeFile(QStringLiteral("Data/Depot.mdb"), contents)
        && ConfigFile::Write(ConfigFile::TypeSection, ConfigFile::TypeKey, QStringLiteral("Access"))
        && ConfigFile::Write(ConfigFile::AccessSection, ConfigFile::PathKey, QStringLiteral("Data\\Depot.mdb"));
}

bool runOnServer(const DepotSetup::ServerSettings &server, const QString &sql)
{
    DatabaseConnection connection;
    if (!connection.ConnectPostgreSQL(server.host, server.port, server.database, server.user, server.password))
        return false;
    return ExecuteStatements(connection, {sql});
}

QString serverValue(const DepotSetup::ServerSettings &server, const QString &sql)
{
    DatabaseConnection connection;
    if (!connection.ConnectPostgreSQL(server.host, server.port, server.database, server.user, server.password))
        return {};
    QSqlQuery query(connection.Database());
    // An empty string stands for connection failure, a failed query or no row alike.
    return query.exec(sql) && query.next() ? query.value(0).toString() : QString();
}

// Runs a client program of PostgreSQL with the test server's PG* settings.
bool runClient(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    // A timeout of 60000 ms, one minute, or a crash counts as failure before any output is read.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        qWarning("%s did not finish", qPrintable(program));
        return false;
    }
    // Standard output is returned even when the exit code is nonzero.
    if (output)
        *output = process.readAllStandardOutput();
    if (process.exitCode() != 0)
        qWarning("%s: %s", qPrintable(program), process.readAllStandardError().constData());
    return process.exitCode() == 0;
}

// Puts an environment variable back when it ends.
class EnvironmentScope
{
public:
    // Saves the current value before overwriting it; the destructor writes the saved value back
    // with qputenv.
    EnvironmentScope(const char *name, const QByteArray &value)
        : m_Name(name)
        , m_Previous(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentScope() { qputenv(m_Name, m_Previous); }

private:
    // Only the pointer is kept, so the name must outlive the scope; the caller passes a string
    // literal.
    const char *m_Name;
    QByteArray m_Previous;
};

} // namespace

class TestDatabaseBackup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesFollowTheClock_data();
    void namesFollowTheClock();
    void namesSortAsTheirMoments();
    void serverPathJoinsTheTypedDirectory_data();
    void serverPathJoinsTheTypedDirectory();
    void sqlServerStatementQuotesItsValues_data();
    void sqlServerStatementQuotesItsValues();
    void sqliteCopyIsConsistentWhileAnotherConnectionWrites();
    void accessCopyIsTheConfiguredFileWithoutConnecting();
    void collidingNamesKeepTheOlderBackup_data();
    void collidingNamesKeepTheOlderBackup();
    void fileBackupNeedsTheBackupFolder_data();
    void fileBackupNeedsTheBackupFolder();
    void postgresqlDumpRestoresIntoAnotherDatabase();
    void missingPgDumpIsNamed();
    void dumpTheServerRejectsIsAFailure();
};

void TestDatabaseBackup::namesFollowTheClock_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("name");

    // Every field is two digits except the four-digit year, so the name is always 14 characters
    // long.
    QTest::newRow("morning, every field padded") << March5 << "20120305090507";
    QTest::newRow("two-digit fields") << QDateTime(QDate(2012, 12, 31), QTime(23, 59, 58)) << "20121231235958";
    QTest::newRow("midnight") << QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0)) << "20260101000000";
    // Moments that unpadded numbers would give one name.
    QTest::newRow("1:23:45") << at(1, 23, 45) << "20120305012345";
    QTest::newRow("12:3:45") << at(12, 3, 45) << "20120305120345";
}

void TestDatabaseBackup::namesFollowTheClock()
{
    QFETCH(QDateTime, moment);
    QFETCH(QString, name);
    // The same stem with each database type's extension.
    QCOMPARE(BackupName(moment, SqlServerBackupExtension), name + QStringLiteral(".bak"));
    QCOMPARE(BackupName(moment, PostgreSQLBackupExtension), name + QStringLiteral(".dump"));
    QCOMPARE(BackupName(moment, AccessBackupExtension), name + QStringLiteral(".mdb"));
    QCOMPARE(BackupName(moment, SQLiteBackupExtension), name + QStringLiteral(".db"));
}

void TestDatabaseBackup::namesSortAsTheirMoments()
{
    const QDate october1(2026, 10, 1);
    // These moments cross a month boundary and mix one- and two-digit fields, where unpadded names
    // would sort out of time order.
    const QList<QDateTime> moments{QDateTime(QDate(2026, 9, 30), QTime(23, 0, 0)), QDateTime(october1, QTime(1, 2, 3)),
                                   QDateTime(october1, QTime(1, 10, 0)),           QDateTime(october1, QTime(9, 5, 7)),
                                   QDateTime(october1, QTime(10, 0, 0)),
                                   QDateTime(QDate(2026, 12, 13), QTime(5, 53, 8))};
    QStringList names;
    for (const QDateTime &moment : moments)
        names << BackupName(moment, SQLiteBackupExtension);
    QStringList sorted = names;
    sorted.sort();
    // The list is already in time order, so sorting by text must leave it unchanged.
    QCOMPARE(sorted, names);
    // 5:53:08 on the last moment gives the padded time part 055308.
    QCOMPARE(names.last(), QStringLiteral("20261213055308.db"));
}

void TestDatabaseBackup::serverPathJoinsTheTypedDirectory_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("path");

    // Exactly one separator is added, of the kind the directory already uses. An empty directory
    // leaves the bare name for the server to place.
    QTest::newRow("default") << "D:\\Backup\\" << "D:\\Backup\\20120305090507.bak";
    QTest::newRow("no trailing backslash") << "D:\\Backup" << "D:\\Backup\\20120305090507.bak";
    QTest::newRow("server with slashes") << "/var/opt/mssql/backup" << "/var/opt/mssql/backup/20120305090507.bak";
    QTest::newRow("trailing slash") << "/var/backup/" << "/var/backup/20120305090507.bak";
    QTest::newRow("empty: the server's own folder") << "" << "20120305090507.bak";
}

void TestDatabaseBackup::serverPathJoinsTheTypedDirectory()
{
    QFETCH(QString, directory);
    QFETCH(QString, path);
    QCOMPARE(ServerBackupPath(directory, BackupName(March5, SqlServerBackupExtension)), path);
}

void TestDatabaseBackup::sqlServerStatementQuotesItsValues_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("statement");

    QTest::newRow("configured database") << "Depot" << "D:\\Backup\\20120305090507.bak"
                                         << "BACKUP DATABASE [Depot] TO DISK=?";
    // The closing bracket in the name is doubled to "]]", so the whole text stays one bracketed
    // identifier.
    QTest::newRow("bracket in the name") << "Depot]; DROP DATABASE x; --" << "D:\\b.bak"
                                         << "BACKUP DATABASE [Depot]]; DROP DATABASE x; --] TO DISK=?";
    // The quote does not change the statement, because the path never enters the text.
    QTest::newRow("quote in the path") << "Depot" << "D:\\O'Neil\\b.bak"
                                       << "BACKUP DATABASE [Depot] TO DISK=?";
}

void TestDatabaseBackup::sqlServerStatementQuotesItsValues()
{
    QFETCH(QString, database);
    QFETCH(QString, path);
    QFETCH(QString, statement);
    const SqlStatement backup = SqlServerBackupStatement(database, path);
    QCOMPARE(backup.Text(), statement);
    // The path goes as a bound value, exactly as typed.
    QCOMPARE(backup.Values(), QVariantList{path});
}

void TestDatabaseBackup::sqliteCopyIsConsistentWhileAnotherConnectionWrites()
{
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    // Enough rows for the copy to take many steps.
    QVERIFY(depot.execute({QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
        "INSERT INTO TX_Order(BH, SHR, BZ) SELECT 'B' || i, '收货人' || i, hex(randomblob(400)) FROM n")}));
    const QString database = depot.filePath(QStringLiteral("Data/Tovix.db"));
    const QString fingerprint = QStringLiteral("SELECT count(*) || '/' || sum(length(BZ)) FROM TX_Order");
    // The snapshot taken before the copy; the backup must match it, not the state after the
    // concurrent commits.
    const QString before = SQLiteFileValue(database, fingerprint);

    // Another window commits a waybill between every two steps of the copy.
    const QString writerName = QStringLiteral("other-window");
    int commitsDuringCopy = 0;
    BackupResult result;
    {
        // A named connection, so the default connection is untouched. It is opened inside the
        // block because removeDatabase below needs every QSqlDatabase and QSqlQuery copy to be
        // gone first.
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), writerName);
        writer.setDatabaseName(database);
        QVERIFY(writer.open());
        QSqlQuery insert(writer);
        DatabaseConnection conn;
        // The progress callback runs between copy steps, and each call commits one row through the
        // other connection.
        result = BackupToFile(conn, QStringLiteral("SQLite"), March5, [&](qint64 done, qint64 total) {
            QVERIFY(done <= total);
            // Bounded, so that a copy that starts over after each commit ends too.
            if (commitsDuringCopy < 50
                && insert.exec(QStringLiteral("INSERT INTO TX_Order(BH, BZ) VALUES('during', 'x')")))
                ++commitsDuringCopy;
        });
        writer.close();
    }
    QSqlDatabase::removeDatabase(writerName);

    QVERIFY2(result.done, qPrintable(result.error));
    QVERIFY2(commitsDuringCopy > 3, "the copy should take several steps");
    QCOMPARE(result.fileName, QStringLiteral("20120305090507.db"));
    QCOMPARE(QFileInfo(result.filePath).absolutePath(), depot.filePath(QStringLiteral("Backup")));
    QCOMPARE(SQLiteFileValue(result.filePath, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    // The copy holds none of the rows committed during it, while the live file holds all of them,
    // as the count check below shows.
    QCOMPARE(SQLiteFileValue(result.filePath, fingerprint), before);
    // The backup is a standalone file in delete journal mode, with no write-ahead log beside it.
    QCOMPARE(SQLiteFileValue(result.filePath, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
    QCOMPARE(SQLiteFileValue(database, QStringLiteral("SELECT count(*) FROM TX_Order WHERE BH = 'during'")),
             QString::number(commitsDuringCopy));
    QCOMPARE(backupFolder(), QStringList{QStringLiteral("20120305090507.db")});
}

void TestDatabaseBackup::accessCopyIsTheConfiguredFileWithoutConnecting()
{
    TempDepot depot;
    // A 16-byte header followed by 3 << 20 = 3145728 filler bytes, large enough for the copy to be
    // checked byte for byte.
    const QByteArray contents = QByteArray("Standard Jet DB ") + QByteArray(3 << 20, '\x5a');
    QVERIFY(makeAccessDepot(contents));
    MessageRecorder messages;
    DatabaseConnection conn;
    const BackupResult result = BackupToFile(conn, QStringLiteral("Access"), March5);
    QVERIFY2(result.done, qPrintable(result.error));
    QCOMPARE(result.fileName, QStringLiteral("20120305090507.mdb"));
    QCOMPARE(contentsOf(result.filePath), contents);
    // No Access driver here: a connection attempt would have said so.
    QCOMPARE(messages.count(), 0);
}

void TestDatabaseBackup::collidingNamesKeepTheOlderBackup_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("extension");
    QTest::newRow("SQLite") << "SQLite" << ".db";
    QTest::newRow("Access") << "Access" << ".mdb";
}

void TestDatabaseBackup::collidingNamesKeepTheOlderBackup()
{
    QFETCH(QString, type);
    QFETCH(QString, extension);
    TempDepot depot;
    if (type == QLatin1String("Access"))
        QVERIFY(makeAccessDepot("the Access database"));
    // Takes the base name that at(1, 23, 45) would produce, so both backups below must pick
    // another name.
    const QString taken = QStringLiteral("Backup/20120305012345") + extension;
    QVERIFY(writeFile(taken, "an earlier backup"));

    // Two clicks within one second, after a backup of that second.
    DatabaseConnection conn;
    const BackupResult first = BackupToFile(conn, type, at(1, 23, 45));
    // The suffix starts at 2 and moves past every existing file, giving -2 and then -3 within the
    // same second.
    const BackupResult second = BackupToFile(conn, type, at(1, 23, 45));
    QVERIFY2(first.done && second.done, qPrintable(first.error + second.error));
    // The earlier backup must be left untouched.
    QCOMPARE(contentsOf(taken), QByteArray("an earlier backup"));
    QCOMPARE(first.fileName, QStringLiteral("20120305012345-2") + extension);
    QCOMPARE(second.fileName, QStringLiteral("20120305012345-3") + extension);
    // The earlier file plus the two new ones.
    QCOMPARE(backupFolder().size(), 3);
    QCOMPARE(contentsOf(first.filePath), contentsOf(second.filePath));
}

void TestDatabaseBackup::fileBackupNeedsTheBackupFolder_data()
{
    // Reuses the SQLite and Access rows.
    collidingNamesKeepTheOlderBackup_data();
}

void TestDatabaseBackup::fileBackupNeedsTheBackupFolder()
{
    QFETCH(QString, type);
    TempDepot depot;
    if (type == QLatin1String("Access"))
        QVERIFY(makeAccessDepot("the Access database"));
    // Removes the folder through the depot's path, and the check at the end looks for the relative
    // Backup, which assumes the depot is the working directory.
    QVERIFY(QDir(depot.path()).rmdir(QStringLiteral("Backup")));
    DatabaseConnection conn;
    const BackupResult result = BackupToFile(conn, type, March5);
    QVERIFY(!result.done);
    QVERIFY2(result.error.contains(QStringLiteral("Backup")), qPrintable(result.error));
    // A failed backup must not recreate the folder.
    QVERIFY(!QFileInfo::exists(QStringLiteral("Backup")));
}

void TestDatabaseBackup::postgresqlDumpRestoresIntoAnotherDatabase()
{
    TOVIX_OPEN_DEPOT(depot, QStringLiteral("PostgreSQL"));
    // The doubled quote is SQL escaping, so the stored value is 王'五, which is checked after the
    // restore.
    QVERIFY(depot.execute({QStringLiteral("INSERT INTO TX_Order(BH, SHR) VALUES('20120305957', '王''五')")}));
    const QString folder = depot.filePath(QStringLiteral("Backup"));
    DatabaseConnection conn;
    const BackupResult result = BackupOnServer(conn, folder, March5);
    QVERIFY2(result.done, qPrintable(result.error));
    QCOMPARE(result.fileName, QStringLiteral("20120305090507.dump"));
    QCOMPARE(result.filePath, QDir(folder).filePath(result.fileName));

    QByteArray listing;
    // --list only reads the archive's table of contents. Unquoted identifiers are folded to lower
    // case in PostgreSQL, hence tx_order.
    QVERIFY(runClient(QStringLiteral("pg_restore"), {QStringLiteral("--list"), result.filePath}, &listing));
    QVERIFY(listing.contains("TABLE DATA public tx_order"));
    ScratchDatabase restored;
    QVERIFY(restored.isCreated());
    // --no-owner lets the restoring user own the objects, and --exit-on-error makes any failed
    // item give a nonzero exit.
    QVERIFY(runClient(QStringLiteral("pg_restore"), {QStringLiteral("--no-owner"), QStringLiteral("--exit-on-error"),
                                                     QStringLiteral("--dbname=") + restored.settings().database,
                                                     result.filePath}));
    QCOMPARE(serverValue(restored.settings(), QStringLiteral("SELECT SHR FROM TX_Order WHERE BH = '20120305957'")),
             QStringLiteral("王'五"));

    // A second dump at a moment of the same name keeps the first.
    const QByteArray firstDump = contentsOf(result.filePath);
    // The same moment again gives the -2 suffix, and the first dump's bytes must not change.
    const BackupResult again = BackupOnServer(conn, folder, March5);
    QVERIFY2(again.done, qPrintable(again.error));
    QCOMPARE(again.fileName, QStringLiteral("20120305090507-2.dump"));
    QCOMPARE(contentsOf(result.filePath), firstDump);
}

void TestDatabaseBackup::missingPgDumpIsNamed()
{
    TOVIX_OPEN_DEPOT(depot, QStringLiteral("PostgreSQL"));
    QTemporaryDir emptyPath;
    MessageRecorder messages;
    DatabaseConnection conn;
    BackupResult result;
    {
        // PATH points at an empty directory, so pg_dump cannot be found by name. The scope
        // restores PATH before the assertions run.
        const EnvironmentScope path("PATH", QFile::encodeName(emptyPath.path()));
        result = BackupOnServer(conn, depot.filePath(QStringLiteral("Backup")), March5);
    }
    QVERIFY(!result.done);
    QVERIFY2(result.error.contains(QStringLiteral("pg_dump")), qPrintable(result.error));
    // The failure comes back only in the result, with no message box and no partial dump.
    QCOMPARE(messages.count(), 0);
    QVERIFY(backupFolder().isEmpty());
}

void TestDatabaseBackup::dumpTheServerRejectsIsAFailure()
{
    TOVIX_OPEN_DEPOT(depot, QStringLiteral("PostgreSQL"));
    // A login that may connect but may not read the tables.
    const QString clerk = QStringLiteral("tovix_clerk_%1").arg(QCoreApplication::applicationPid());
    const DepotSetup::ServerSettings admin = PostgresServer::Admin();
    QVERIFY(runOnServer(admin, QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'counter'").arg(clerk)));
    const QString type = QStringLiteral("PostgreSQL");
    ConnectionSettings::Server server = ConnectionSettings::LoadServer(type);
    server.user = clerk;
    // The saved server settings now log in as this role, so BackupOnServer connects with it.
    QVERIFY(ConnectionSettings::SaveServer(type, server, QStringLiteral("counter")));

    MessageRecorder messages;
    BackupResult result;
    {
        // The connection is destroyed before the role is dropped.
        DatabaseConnection conn;
        result = BackupOnServer(conn, depot.filePath(QStringLiteral("Backup")), March5);
    }
    // The role is dropped before the assertions, because a failing QVERIFY returns from the test
    // and would leave the role behind.
    QVERIFY(runOnServer(admin, QStringLiteral("DROP ROLE %1").arg(clerk)));
    QVERIFY(!result.done);
    // pg_dump's own words, in whatever language the server speaks.
    QVERIFY2(result.error.contains(QStringLiteral("pg_dump:")), qPrintable(result.error));
    QCOMPARE(messages.count(), 0);
    // A rejected dump leaves no file in the Backup folder.
    QVERIFY(backupFolder().isEmpty());
}

TOVIX_TEST_MAIN(TestDatabaseBackup)
#include "tst_DatabaseBackup.moc"
