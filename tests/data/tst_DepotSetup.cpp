/*
 * Runs the depot setup program as a child process and checks what it leaves on disk and in the
 * database. runSetup returns the exit code and merged output of one run. corpRows counts TX_Corp
 * rows from inside a depot folder, which shows whether a run created, kept or replaced the data.
 * The cases cover help and unknown commands, a new embedded depot, refusals that must write
 * nothing, a template refresh and a PostgreSQL depot on a scratch database.
 */
#include "ConfigFile.h"
#include "DatabaseConnection.h"
#include "DatabaseSession.h"
#include "Gbk.h"
#include "IniFile.h"
#include "PasswordScrambler.h"
#include "TempDepot.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The defaults stand for a run that never finished: exit code -1 and empty output. -1 fails every
// exit-code check below, which expect 0, 1 or 2.
struct Run {
    int exitCode = -1;
    QString output;
};

Run runSetup(const QStringList &arguments)
{
    QProcess process;
    // Merging the channels lets checks look for a message without knowing whether the program
    // wrote it to stdout or stderr.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(TOVIX_SETUP_PROGRAM), arguments);
    // If the program has not ended within 60 seconds, the default Run is returned.
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

int corpRows(const QString &depotDir)
{
    // The connection is made with the depot as the current directory, and the previous directory
    // is restored before returning. A failed query gives -1, which differs from an empty table's
    // 0.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(depotDir);
    DatabaseConnection conn;
    QList<QStringList> found;
    const int rows = QueryRows(conn, QStringLiteral("SELECT * FROM TX_Corp"), {QStringLiteral("GSMC")}, &found)
        ? int(found.size())
        : -1;
    QDir::setCurrent(previous);
    return rows;
}

} // namespace

class TestDepotSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void explainsItself();
    void makesAnEmbeddedDepot();
    void refusesAnExistingDepot();
    void refusesSettingsGbkCannotKeep();
    void makesAPostgreSQLDepot();
    void addsMissingTemplatesToAnOlderDepot();
};

void TestDepotSetup::initTestCase()
{
    QVERIFY2(QFile::exists(QStringLiteral(TOVIX_SETUP_PROGRAM)), TOVIX_SETUP_PROGRAM " is missing");
}

void TestDepotSetup::explainsItself()
{
    // Help exits 0 and names the init command and the PostgreSQL option. An unknown command exits
    // 2, which differs from the 1 that the refusals below return.
    const Run help = runSetup({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.output.contains(QStringLiteral("init DIR")), qPrintable(help.output));
    QVERIFY(help.output.contains(QStringLiteral("--postgresql")));
    QCOMPARE(runSetup({QStringLiteral("frobnicate")}).exitCode, 2);
}

void TestDepotSetup::makesAnEmbeddedDepot()
{
    QTemporaryDir dir;
    const QString depot = dir.filePath(QStringLiteral("depot"));
    const Run init = runSetup({QStringLiteral("init"), depot});
    QVERIFY2(init.exitCode == 0, qPrintable(init.output));
    // An embedded depot gets four folders and two non-empty workbook templates. Its Config.dat
    // records SQLite and a database path relative to the depot.
    for (const char *folder : {"Data", "Template", "Backup", "Export"})
        QVERIFY(QDir(depot).exists(QString::fromLatin1(folder)));
    for (const char *workbookTemplate : {"Template/Listtemplate.xltx", "Template/Taketemplate.xltx"})
        QVERIFY(QFileInfo(QDir(depot).filePath(QString::fromLatin1(workbookTemplate))).size() > 0);
    const QString config = QDir(depot).filePath(QStringLiteral("Config.dat"));
    QCOMPARE(IniFile::ReadString(config, QStringLiteral("DB_Type"), QStringLiteral("DataType")),
             QStringLiteral("SQLite"));
    QCOMPARE(IniFile::ReadString(config, QStringLiteral("SQLite"), QStringLiteral("Path")),
             QStringLiteral("Data/Tovix.db"));
    // Exactly one TX_Corp row shows that setup seeded the new database.
    QCOMPARE(corpRows(depot), 1);
}

void TestDepotSetup::refusesSettingsGbkCannotKeep()
{
    QTemporaryDir dir;
    // The database name holds an emoji that GBK cannot encode. The run must exit 1, name GBK and
    // leave the target directory empty, so this check comes before anything is written.
    const Run run = runSetup({QStringLiteral("init"), dir.path(), QStringLiteral("--postgresql"),
                              QStringLiteral("--database"), QStringLiteral("仓库📦"), QStringLiteral("--user"),
                              QStringLiteral("tovix"), QStringLiteral("--password"), QStringLiteral("x")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.output.contains(QStringLiteral("GBK")), qPrintable(run.output));
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestDepotSetup::refusesAnExistingDepot()
{
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    // A second TX_Corp row marks this database. If a repeated init recreated it, corpRows would
    // return 1 instead of 2.
    QVERIFY(depot.execute({QStringLiteral("INSERT INTO TX_Corp(GSMC) VALUES('second')")}));
    // Config.dat's bytes are kept so the refused run can be shown to leave the file unchanged. An
    // unreadable file gives an empty array.
    const QByteArray configBefore = [&] {
        QFile file(depot.filePath(QStringLiteral("Config.dat")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    const Run again = runSetup({QStringLiteral("init"), depot.path()});
    QCOMPARE(again.exitCode, 1);
    QVERIFY2(again.output.contains(QStringLiteral("already exists")), qPrintable(again.output));
    QCOMPARE(corpRows(depot.path()), 2);
    QFile config(depot.filePath(QStringLiteral("Config.dat")));
    QVERIFY(config.open(QIODevice::ReadOnly));
    QCOMPARE(config.readAll(), configBefore);

    // Without its Config.dat, an existing database is still left alone.
    QVERIFY(QFile::remove(depot.filePath(QStringLiteral("Config.dat"))));
    // With Config.dat gone, the existing database alone must make init refuse, and no new
    // Config.dat may appear.
    QCOMPARE(runSetup({QStringLiteral("init"), depot.path()}).exitCode, 1);
    QVERIFY(!QFile::exists(depot.filePath(QStringLiteral("Config.dat"))));
}

void TestDepotSetup::addsMissingTemplatesToAnOlderDepot()
{
    TempDepot depot;
    // This makes an older depot: one template is missing and the other has been changed locally.
    QVERIFY(QFile::remove(depot.filePath(QStringLiteral("Template/Listtemplate.xltx"))));
    QFile adapted(depot.filePath(QStringLiteral("Template/Taketemplate.xltx")));
    QVERIFY(adapted.open(QIODevice::WriteOnly | QIODevice::Truncate));
    adapted.write("adapted by the depot");
    adapted.close();

    // The templates command must restore only the missing file. The adapted one keeps its own
    // bytes.
    const Run run = runSetup({QStringLiteral("templates"), depot.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    QVERIFY(QFileInfo(depot.filePath(QStringLiteral("Template/Listtemplate.xltx"))).size() > 0);
    QVERIFY(adapted.open(QIODevice::ReadOnly));
    QCOMPARE(adapted.readAll(), QByteArray("adapted by the depot"));

    QTemporaryDir notADepot;
    // A folder that is not a depot is refused with exit 1 and gets no Template folder.
    QCOMPARE(runSetup({QStringLiteral("templates"), notADepot.path()}).exitCode, 1);
    QVERIFY(!QDir(notADepot.path()).exists(QStringLiteral("Template")));
}

void TestDepotSetup::makesAPostgreSQLDepot()
{
    TOVIX_REQUIRE_POSTGRESQL();
    ScratchDatabase database;
    QVERIFY(database.isCreated());
    const DepotSetup::ServerSettings server = database.settings();
    const QStringList arguments{QStringLiteral("--postgresql"), QStringLiteral("--host"), server.host,
                                QStringLiteral("--port"), server.port, QStringLiteral("--database"),
                                server.database, QStringLiteral("--user"), server.user,
                                QStringLiteral("--password"), server.password};
    QTemporaryDir dir;
    const QString depot = dir.filePath(QStringLiteral("depot"));
    // The server settings follow the depot directory as command-line options.
    const Run init = runSetup(QStringList{QStringLiteral("init"), depot} + arguments);
    QVERIFY2(init.exitCode == 0, qPrintable(init.output));

    const QString config = QDir(depot).filePath(QStringLiteral("Config.dat"));
    QCOMPARE(IniFile::ReadString(config, QStringLiteral("DB_Type"), QStringLiteral("DataType")),
             QStringLiteral("PostgreSQL"));
    // The stored password equals ScramblePassword of the typed one with PasswordScrambleKey, so
    // Config.dat does not hold it as typed.
    QCOMPARE(IniFile::ReadString(config, QStringLiteral("PostgreSQL"), QStringLiteral("PassWord")),
             ScramblePassword(server.password, PasswordScrambleKey));
    QCOMPARE(corpRows(depot), 1);

    // A second depot on the same database is refused and writes nothing.
    const QString second = dir.filePath(QStringLiteral("second"));
    // A second depot on the same database must fail with "already holds", write no Config.dat and
    // leave the first depot with its single TX_Corp row.
    const Run again = runSetup(QStringList{QStringLiteral("init"), second} + arguments);
    QCOMPARE(again.exitCode, 1);
    QVERIFY2(again.output.contains(QStringLiteral("already holds")), qPrintable(again.output));
    QVERIFY(!QFile::exists(QDir(second).filePath(QStringLiteral("Config.dat"))));
    QCOMPARE(corpRows(depot), 1);
}

TOVIX_TEST_MAIN(TestDepotSetup)
#include "tst_DepotSetup.moc"
