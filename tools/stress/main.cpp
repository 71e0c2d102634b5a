// tovix-stress: several counters saving waybills into one depot at once,
// through the program's own save path, and a check that nothing was lost.
// Run it in a depot folder (it reads Config.dat there):
//
//   tovix-stress run --processes 2 --saves 1000 [--readers 1] [--logs DIR]
//       P writing processes of N saves each (1 to 5 rows a save) and R
//       processes running the result windows' queries meanwhile; then the
//       check. Exit code 0 when every save reported stored is there whole.
//   tovix-stress write --run TAG --worker I --saves N --log FILE
//       one writing process (used by run and by the kill test)
//   tovix-stress read --seconds T
//   tovix-stress check --run TAG --logs DIR
//   tovix-stress integrity      SQLite's integrity check of the database
//   tovix-stress backup         the file backup of the window 数据备份 (SQLite);
//       prints the backup's path
//   tovix-stress waybills       the number of waybills the database holds

#include "ConfigFile.h"
#include "DatabaseBackup.h"
#include "DatabaseConnection.h"
#include "DatabaseSession.h"
#include "StressCheck.h"
#include "StressDriver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>

#include <memory>
#include <vector>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QStringList logFiles(const QString &dir)
{
    QStringList paths;
    for (const QString &name : QDir(dir).entryList({QStringLiteral("writer-*.log")}, QDir::Files))
        paths << QDir(dir).filePath(name);
    return paths;
}

int check(const QString &run, const QString &logDir)
{
    StressFigures figures;
    if (!CheckStressSaves(run, StressLog::Read(logFiles(logDir)), &figures)) {
        out() << "check: the database cannot be read\n";
        return 2;
    }
    out() << "saves reported stored: " << figures.loggedStored << "\n"
          << "  found whole:         " << figures.found << "\n"
          << "  lost:                " << figures.lost << "\n"
          << "saves reported failed: " << figures.loggedFailed << "\n"
          << "saves present in part: " << figures.partial << "\n"
          << "whole saves not yet logged when the process ended: " << figures.unlogged << "\n";
    for (const QString &problem : std::as_const(figures.problems))
        out() << "  ! " << problem << "\n";
    out().flush();
    return figures.Sound() ? 0 : 1;
}

std::unique_ptr<QProcess> startSelf(const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(QCoreApplication::applicationFilePath(), arguments);
    return process;
}

int run(const QCommandLineParser &parser)
{
    const int processes = parser.value(QStringLiteral("processes")).toInt();
    const int saves = parser.value(QStringLiteral("saves")).toInt();
    const int readers = parser.value(QStringLiteral("readers")).toInt();
    const QString logDir = parser.value(QStringLiteral("logs"));
    const QString tag = QString::number(QDateTime::currentMSecsSinceEpoch());
    QDir().mkpath(logDir);

    QElapsedTimer clock;
    clock.start();
    std::vector<std::unique_ptr<QProcess>> writers;
    std::vector<std::unique_ptr<QProcess>> readerProcesses;
    for (int i = 0; i < readers; ++i)
        readerProcesses.push_back(startSelf({QStringLiteral("read"), QStringLiteral("--seconds"), QStringLiteral("86400")}));
    for (int i = 1; i <= processes; ++i) {
        writers.push_back(startSelf({QStringLiteral("write"), QStringLiteral("--run"), tag, QStringLiteral("--worker"),
                                     QString::number(i), QStringLiteral("--saves"), QString::number(saves),
                                     QStringLiteral("--log"),
                                     QDir(logDir).filePath(QStringLiteral("writer-%1.log").arg(i))}));
    }
    for (auto &writer : writers)
        writer->waitForFinished(-1);
    const double seconds = clock.elapsed() / 1000.0;
    for (auto &reader : readerProcesses) {
        reader->kill();
        reader->waitForFinished();
    }
    out() << processes << " writers x " << saves << " saves, " << readers << " readers: " << seconds << " s, "
          << (seconds > 0 ? processes * saves / seconds : 0) << " saves/s\n";
    return check(tag, logDir);
}

// The file backup the window makes, of the depot's SQLite database.
int backUp()
{
    DatabaseConnection conn;
    const BackupResult result =
        BackupToFile(conn, QString::fromLatin1(ConfigFile::TypeSQLite), QDateTime::currentDateTime());
    if (!result.done) {
        out() << "backup failed: " << result.error << "\n";
        return 1;
    }
    out() << result.filePath << "\n";
    return 0;
}

// The number of rows of TX_Order, as one line.
int countWaybills()
{
    DatabaseConnection conn;
    QList<QStringList> rows;
    if (!QueryRows(conn, QStringLiteral("SELECT count(*) AS N FROM TX_Order"), {QStringLiteral("N")}, &rows)
        || rows.isEmpty())
        return 1;
    out() << rows.first().value(0) << "\n";
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("run, write, read, check or integrity"));
    parser.addOptions({
        {QStringLiteral("processes"), QStringLiteral("Writing processes."), QStringLiteral("P"), QStringLiteral("2")},
        {QStringLiteral("saves"), QStringLiteral("Saves per writer."), QStringLiteral("N"), QStringLiteral("100")},
        {QStringLiteral("readers"), QStringLiteral("Querying processes."), QStringLiteral("R"), QStringLiteral("0")},
        {QStringLiteral("logs"), QStringLiteral("Folder of the writers' logs."), QStringLiteral("DIR"),
         QStringLiteral("stress-logs")},
        {QStringLiteral("run"), QStringLiteral("Tag of the run."), QStringLiteral("TAG")},
        {QStringLiteral("worker"), QStringLiteral("Number of this writer."), QStringLiteral("I"), QStringLiteral("1")},
        {QStringLiteral("log"), QStringLiteral("This writer's log."), QStringLiteral("FILE")},
        {QStringLiteral("seconds"), QStringLiteral("How long to query."), QStringLiteral("T"), QStringLiteral("10")},
    });
    parser.process(app);
    const QString command = parser.positionalArguments().value(0);
    if (command == QLatin1String("run"))
        return run(parser);
    if (command == QLatin1String("write")) {
        return RunWriter(parser.value(QStringLiteral("run")), parser.value(QStringLiteral("worker")).toInt(),
                         parser.value(QStringLiteral("saves")).toInt(), parser.value(QStringLiteral("log")))
                   == 0
            ? 0
            : 1;
    }
    if (command == QLatin1String("read"))
        return RunReader(parser.value(QStringLiteral("seconds")).toInt()) == 0 ? 0 : 1;
    if (command == QLatin1String("check"))
        return check(parser.value(QStringLiteral("run")), parser.value(QStringLiteral("logs")));
    if (command == QLatin1String("integrity")) {
        QString verdict;
        const bool intact = DatabaseIsIntact(&verdict);
        out() << "integrity_check: " << verdict << "\n";
        return intact ? 0 : 1;
    }
    if (command == QLatin1String("backup"))
        return backUp();
    if (command == QLatin1String("waybills"))
        return countWaybills();
    parser.showHelp(2);
}
