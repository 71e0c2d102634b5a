/*
 * Runs the setup program as a separate process against temporary depots and checks its backup and
 * restore commands from outside. It checks exit codes, printed output, waybill numbers read
 * straight from the SQLite files, and the files left in the depot's Backup folder. Helpers build
 * the inputs: waybills saved through TempDepot, damaged or foreign files to restore, and a second
 * connection that holds a write lock. Each test makes its own depot, so nothing is shared between
 * tests except the program path and the config file that commandsSayWhatIsWrong writes.
 */
#include "ConfigFile.h"
#include "SQLiteFile.h"
#include "TempDepot.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// exitCode stays -1 and output stays empty when the program does not finish in time, so any test
// that expects 0 or 1 fails in that case.
struct Run {
    int exitCode = -1;
    QString output;
};

// stderr is merged into stdout so that messages and refusals show up in output. The input is
// written and the write channel then closed, so a prompt that reads stdin sees end of input; with
// empty input this is the "nothing typed" case.
Run runSetup(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(TOVIX_SETUP_PROGRAM), arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// A path relative to the depot folder, resolved with depot.filePath.
const QString LiveDatabase = QStringLiteral("Data/Tovix.db");

// The waybill numbers of a SQLite file, sorted, joined by commas.
QString waybillNumbers(const QString &file)
{
    // The inner ORDER BY makes the joined list independent of insert order; for example, inserts
    // B1 then A1 read back as "A1,B1".
    return SQLiteFileValue(
        file, QStringLiteral("SELECT group_concat(BH, ',') FROM (SELECT BH FROM TX_Order ORDER BY BH)"));
}

bool saveWaybills(TempDepot &depot, const QStringList &numbers)
{
    // One INSERT per number, with a fixed consignee for SHR, all run by one depot.execute call,
    // whose result is returned.
    SqlStatements inserts;
    for (const QString &number : numbers)
        inserts << SqlStatement(QStringLiteral("INSERT INTO TX_Order(BH, SHR) VALUES(?, '收货人')"), {number});
    return depot.execute(inserts);
}

// The path a line of output names after label.
QString pathAfter(const QString &output, const QString &label)
{
    // The label is escaped so characters such as ':' match literally. The capture runs up to the
    // first whitespace after the label, and an empty string comes back when the label is absent.
    const QRegularExpression line(QRegularExpression::escape(label) + QStringLiteral("\\s*(\\S+)"));
    return line.match(output).captured(1);
}

quint64 inodeOf(const QString &file)
{
    // Returns 0 when stat fails. The restore test compares inode numbers to tell a copy into the
    // same file from a file moved into its place.
    struct stat status {};
    return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? quint64(status.st_ino) : 0;
}

// A backup of the depot whose last page (a page of its tables, not the
// schema) is overwritten: it still opens and lists its tables.
bool writeDamagedBackup(TempDepot &depot, const QString &target)
{
    // 200 rows with 200-character remarks spread the table over many pages, so the last page is
    // table data and the schema page at the start stays intact.
    SqlStatements inserts;
    for (int i = 0; i < 200; ++i)
        inserts << SqlStatement(QStringLiteral("INSERT INTO TX_Order(BH, BZ) VALUES(?, ?)"),
                                {QStringLiteral("D%1").arg(i), QString(200, QLatin1Char('z'))});
    const QString live = depot.filePath(LiveDatabase);
    // The page size is read before VACUUM INTO, and the copy keeps it. With 4096-byte pages and a
    // 49152-byte copy, the last 4096 bytes from offset 45056 are overwritten.
    const int pageSize = SQLiteFileValue(live, QStringLiteral("PRAGMA page_size")).toInt();
    // An empty result from VACUUM INTO is taken as success, since the statement returns no rows.
    if (!depot.execute(inserts) || pageSize <= 0
        || !SQLiteFileValue(live, QStringLiteral("VACUUM INTO '%1'").arg(target)).isEmpty())
        return false;
    QFile file(target);
    return file.open(QIODevice::ReadWrite) && file.seek(file.size() - pageSize)
        && file.write(QByteArray(pageSize, 'x')) == pageSize;
}

// Writes the file of a restore test that is to be refused.
bool writeFaultyFile(TempDepot &depot, const QString &fault, const QString &target)
{
    // Both QFile objects are only opened in the branches that need them. "missing" and "live" fall
    // through to return true: "missing" writes nothing, and "live" already names the live
    // database.
    QFile live(depot.filePath(LiveDatabase));
    QFile file(target);
    if (fault == QLatin1String("damaged page"))
        return writeDamagedBackup(depot, target);
    if (fault == QLatin1String("truncated"))
        return live.open(QIODevice::ReadOnly) && file.open(QIODevice::WriteOnly)
            && file.write(live.read(live.size() / 2)) > 0;
    if (fault == QLatin1String("garbage"))
        return file.open(QIODevice::WriteOnly) && file.write(QByteArray(8192, 'x')) > 0;
    if (fault == QLatin1String("foreign"))
        return SQLiteFileValue(target, QStringLiteral("CREATE TABLE TX_Admin(YHZH TEXT)")).isEmpty()
            && QFileInfo(target).size() > 0;
    return true;
}

QStringList backupFiles(const TempDepot &depot)
{
    // An empty list also comes back when the Backup folder does not exist, so "no backup was made"
    // holds both ways.
    return QDir(depot.filePath(QStringLiteral("Backup"))).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestSetupBackupRestore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void restoreBringsBackExactlyTheBackedUpWaybills();
    void restoreRefusesAFileThatIsNoDepotDatabase_data();
    void restoreRefusesAFileThatIsNoDepotDatabase();
    void restoreWaitsForAWriterAndThenGivesUp();
    void restoreAsksFirstUnlessTold_data();
    void restoreAsksFirstUnlessTold();
    void commandsSayWhatIsWrong_data();
    void commandsSayWhatIsWrong();
    void backsUpAPostgreSQLDepotIntoTheFolder();
    void programNeedsNoWindowLibraries();
};

void TestSetupBackupRestore::restoreBringsBackExactlyTheBackedUpWaybills()
{
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    QVERIFY(saveWaybills(depot, {QStringLiteral("A1"), QStringLiteral("A2")}));
    // On success the program prints only the path of the new backup file, so trimming the output
    // gives the path.
    const Run backup = runSetup({QStringLiteral("backup"), depot.path()});
    QVERIFY2(backup.exitCode == 0, qPrintable(backup.output));
    const QString backupFile = backup.output.trimmed();
    const QDir backupFolder(depot.filePath(QStringLiteral("Backup")));
    QVERIFY2(QFileInfo(backupFile).isFile() && QFileInfo(backupFile).dir() == backupFolder, qPrintable(backup.output));
    QCOMPARE(waybillNumbers(backupFile), QStringLiteral("A1,A2"));

    // These waybills come after the backup, so a correct restore must drop them.
    QVERIFY(saveWaybills(depot, {QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")}));
    const quint64 liveInode = inodeOf(depot.filePath(LiveDatabase));
    const Run restore = runSetup({QStringLiteral("restore"), depot.path(), backupFile, QStringLiteral("--yes")});
    QVERIFY2(restore.exitCode == 0, qPrintable(restore.output));
    QVERIFY2(restore.output.contains(QStringLiteral("holds 2 waybills")), qPrintable(restore.output));
    QCOMPARE(waybillNumbers(depot.filePath(LiveDatabase)), QStringLiteral("A1,A2"));
    // The backup was copied into the database, not put in place of its file.
    QCOMPARE(inodeOf(depot.filePath(LiveDatabase)), liveInode);

    // The backup taken before the restore holds the later waybills and undoes it.
    const QString undoFile = pathAfter(restore.output, QStringLiteral("before the restore:"));
    QCOMPARE(waybillNumbers(undoFile), QStringLiteral("A1,A2,B1,B2,B3"));
    // Restoring the automatic pre-restore backup must bring back all five waybills, and the
    // integrity check then confirms that two restores in a row leave a sound file.
    const Run undo = runSetup({QStringLiteral("restore"), depot.path(), undoFile, QStringLiteral("--yes")});
    QVERIFY2(undo.exitCode == 0, qPrintable(undo.output));
    QCOMPARE(waybillNumbers(depot.filePath(LiveDatabase)), QStringLiteral("A1,A2,B1,B2,B3"));
    QCOMPARE(SQLiteFileValue(depot.filePath(LiveDatabase), QStringLiteral("PRAGMA integrity_check")),
             QStringLiteral("ok"));
}

void TestSetupBackupRestore::restoreRefusesAFileThatIsNoDepotDatabase_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("damaged page") << "damaged page" << "已损坏";
    QTest::newRow("truncated backup") << "truncated" << "不是 SQLite 数据库";
    QTest::newRow("garbage") << "garbage" << "不是 SQLite 数据库";
    QTest::newRow("foreign SQLite database") << "foreign" << "缺少表 TX_Order";
    QTest::newRow("missing file") << "missing" << "不存在";
    QTest::newRow("the database itself") << "live" << "正在使用的数据库";
}

void TestSetupBackupRestore::restoreRefusesAFileThatIsNoDepotDatabase()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    // In the "live" row the file offered for restore is the live database itself.
    const QString chosen = fault == QLatin1String("live") ? depot.filePath(LiveDatabase)
                                                          : depot.filePath(QStringLiteral("chosen.db"));
    QVERIFY(writeFaultyFile(depot, fault, chosen));
    // The waybill is saved after the faulty file is written. For "damaged page",
    // writeDamagedBackup has also put D0 to D199 into the live database, so the snapshot holds
    // those as well.
    QVERIFY(saveWaybills(depot, {QStringLiteral("A1")}));
    const QString before = waybillNumbers(depot.filePath(LiveDatabase));

    const Run restore = runSetup({QStringLiteral("restore"), depot.path(), chosen, QStringLiteral("--yes")});
    QCOMPARE(restore.exitCode, 1);
    QVERIFY2(restore.output.contains(QStringLiteral("refused")) && restore.output.contains(reason),
             qPrintable(restore.output));
    QCOMPARE(waybillNumbers(depot.filePath(LiveDatabase)), before);
    // Makes sure the snapshot really read waybills, so that the equality above cannot pass on two
    // empty reads.
    QVERIFY(before.contains(QStringLiteral("A1")));
    // A refused restore must not even take the backup it normally takes before restoring.
    QCOMPARE(backupFiles(depot), QStringList());
}

void TestSetupBackupRestore::restoreWaitsForAWriterAndThenGivesUp()
{
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    QVERIFY(saveWaybills(depot, {QStringLiteral("A1")}));
    const QString backupFile = runSetup({QStringLiteral("backup"), depot.path()}).output.trimmed();
    QVERIFY(QFileInfo(backupFile).isFile());
    QVERIFY(saveWaybills(depot, {QStringLiteral("B1")}));
    {
        // Another window in the middle of saving a waybill.
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        writer.setDatabaseName(depot.filePath(LiveDatabase));
        QVERIFY(writer.open());
        QSqlQuery query(writer);
        QVERIFY(query.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO TX_Order(BH) VALUES('C1')")));
        const Run restore = runSetup({QStringLiteral("restore"), depot.path(), backupFile, QStringLiteral("--yes")});
        QCOMPARE(restore.exitCode, 1);
        QVERIFY2(restore.output.contains(QStringLiteral("failed, the database is as it was")),
                 qPrintable(restore.output));
        // The commit proves the open transaction was untouched: C1 is then stored next to A1 and
        // B1.
        QVERIFY(query.exec(QStringLiteral("COMMIT")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    QCOMPARE(waybillNumbers(depot.filePath(LiveDatabase)), QStringLiteral("A1,B1,C1"));
}

void TestSetupBackupRestore::restoreAsksFirstUnlessTold_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("waybills");
    // Both "n" and no input at all must refuse with exit code 1 and keep A1 and B1; only "y"
    // restores the backup holding A1 alone.
    QTest::newRow("no") << QByteArray("n\n") << 1 << "A1,B1";
    QTest::newRow("nothing typed") << QByteArray() << 1 << "A1,B1";
    QTest::newRow("yes") << QByteArray("y\n") << 0 << "A1";
}

void TestSetupBackupRestore::restoreAsksFirstUnlessTold()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, exitCode);
    QFETCH(QString, waybills);
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    QVERIFY(saveWaybills(depot, {QStringLiteral("A1")}));
    const QString backupFile = runSetup({QStringLiteral("backup"), depot.path()}).output.trimmed();
    QVERIFY(QFileInfo(backupFile).isFile());
    QVERIFY(saveWaybills(depot, {QStringLiteral("B1")}));

    const Run restore = runSetup({QStringLiteral("restore"), depot.path(), backupFile}, answer);
    QCOMPARE(restore.exitCode, exitCode);
    // The question must name the backup file, written with the platform's separators.
    QVERIFY2(restore.output.contains(QDir::toNativeSeparators(backupFile)), qPrintable(restore.output));
    QCOMPARE(waybillNumbers(depot.filePath(LiveDatabase)), waybills);
}

void TestSetupBackupRestore::commandsSayWhatIsWrong_data()
{
    QTest::addColumn<QString>("storeType");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QString depot = QStringLiteral("DEPOT");
    // Exit code 2 is for a command that lacks an argument it needs; 1 is for a command that cannot
    // be carried out.
    QTest::newRow("backup without a depot") << "SQLite" << QStringList{QStringLiteral("backup")} << 2 << "needs";
    // NODEPOT becomes the depot's Backup folder: a folder that exists but is not a depot.
    QTest::newRow("backup of no depot") << "SQLite" << QStringList{QStringLiteral("backup"), QStringLiteral("NODEPOT")}
                                        << 1 << "no depot";
    QTest::newRow("PostgreSQL backup without a folder")
        << "PostgreSQL" << QStringList{QStringLiteral("backup"), depot} << 2 << "--folder";
    QTest::newRow("SQL Server backup without a folder")
        << "SQL Server" << QStringList{QStringLiteral("backup"), depot} << 2 << "server's machine";
    QTest::newRow("restore without a file") << "SQLite" << QStringList{QStringLiteral("restore"), depot} << 2
                                            << "backup file";
    QTest::newRow("PostgreSQL restore")
        << "PostgreSQL"
        << QStringList{QStringLiteral("restore"), depot, QStringLiteral("x.dump"), QStringLiteral("--yes")} << 1
        << "not available";
}

void TestSetupBackupRestore::commandsSayWhatIsWrong()
{
    QFETCH(QString, storeType);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    // The row's store type is written to the config before the program runs.
    QVERIFY(ConfigFile::Write(ConfigFile::TypeSection, ConfigFile::TypeKey, storeType));
    // NODEPOT is replaced first because it contains DEPOT; in the other order "NODEPOT" would
    // become "NO" followed by the depot path.
    arguments.replaceInStrings(QStringLiteral("NODEPOT"), depot.filePath(QStringLiteral("Backup")));
    arguments.replaceInStrings(QStringLiteral("DEPOT"), depot.path());
    const Run run = runSetup(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.output.contains(message), qPrintable(run.output));
    // None of these failures may leave a file in the Backup folder.
    QCOMPARE(backupFiles(depot), QStringList());
}

void TestSetupBackupRestore::backsUpAPostgreSQLDepotIntoTheFolder()
{
    TOVIX_OPEN_DEPOT(depot, QStringLiteral("PostgreSQL"));
    // The backup below must produce a .dump file in the chosen folder, not in the depot.
    QVERIFY(saveWaybills(depot, {QStringLiteral("20120305957")}));
    QTemporaryDir folder;
    const Run backup = runSetup({QStringLiteral("backup"), depot.path(), QStringLiteral("--folder"), folder.path()});
    QVERIFY2(backup.exitCode == 0, qPrintable(backup.output));
    const QFileInfo dump(backup.output.trimmed());
    QCOMPARE(dump.dir(), QDir(folder.path()));
    QVERIFY2(dump.fileName().endsWith(QLatin1String(".dump")), qPrintable(backup.output));
    QFile file(dump.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // pg_dump's custom format, which pg_restore reads.
    QCOMPARE(file.read(5), QByteArray("PGDMP"));
}

void TestSetupBackupRestore::programNeedsNoWindowLibraries()
{
    // The check needs ldd and is skipped where ldd is not installed.
    const QString ldd = QStandardPaths::findExecutable(QStringLiteral("ldd"));
    if (ldd.isEmpty())
        QSKIP("no ldd on this system");
    QProcess process;
    process.start(ldd, {QStringLiteral(TOVIX_SETUP_PROGRAM)});
    QVERIFY(process.waitForFinished(30000));
    const QString libraries = QString::fromUtf8(process.readAllStandardOutput());
    // The program must link Qt6Core but neither Qt6Gui nor Qt6Widgets, as listed by ldd.
    QVERIFY2(libraries.contains(QStringLiteral("Qt6Core")), qPrintable(libraries));
    QVERIFY2(!libraries.contains(QStringLiteral("Qt6Gui")) && !libraries.contains(QStringLiteral("Qt6Widgets")),
             qPrintable(libraries));
}

TOVIX_TEST_MAIN(TestSetupBackupRestore)
#include "tst_SetupBackupRestore.moc"
