/*
 * Runs pg_dump as a child process to dump a PostgreSQL database. The settings become a libpq
 * connection string passed as --dbname, and the password goes into PGPASSWORD in the child's
 * environment. The wait loop polls the process every 100 ms and reports the target file's growing
 * size as progress. A failure message comes from pg_dump's standard error when it wrote any, else
 * from QProcess's own error text.
 */
#include "PostgreSQLDump.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr int ConnectTimeoutSeconds = 5;
constexpr int ProgressIntervalMilliseconds = 100;

// One value of a libpq connection string, quoted so that no character of it
// can start another keyword.
QString connectionValue(const QString &value)
{
    // Backslashes are doubled before quotes are escaped, since the other order would double the
    // backslash just put before each quote; e.g. O'Br\ian becomes 'O\'Br\\ian'.
    QString quoted = value;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// Empty settings are left out, so that the client's defaults apply as they
// do for the program's own connection.
QString connectionString(const DepotSetup::ServerSettings &server)
{
    QStringList parts{QStringLiteral("dbname=") + connectionValue(server.database),
                      QStringLiteral("connect_timeout=%1").arg(ConnectTimeoutSeconds)};
    if (!server.host.isEmpty())
        parts << QStringLiteral("host=") + connectionValue(server.host);
    // The port is trimmed, so a port of only spaces is left out like any other empty setting.
    if (!server.port.trimmed().isEmpty())
        parts << QStringLiteral("port=") + connectionValue(server.port.trimmed());
    if (!server.user.isEmpty())
        parts << QStringLiteral("user=") + connectionValue(server.user);
    return parts.join(QLatin1Char(' '));
}

QStringList dumpArguments(const DepotSetup::ServerSettings &server, const QString &target)
{
    // With --no-password, pg_dump fails instead of prompting when PGPASSWORD is wrong or missing.
    return {QStringLiteral("--format=custom"), QStringLiteral("--no-password"), QStringLiteral("--file=") + target,
            QStringLiteral("--dbname=") + connectionString(server)};
}

QProcessEnvironment dumpEnvironment(const QString &password)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PGPASSWORD"), password);
    return environment;
}

bool waitForDump(QProcess &dump, const QString &target, const BackupProgress &progress)
{
    // waitForFinished returns false both on a timeout and when the process is not running; the
    // state check ends the loop in the second case. Progress passes a total of 0 because the
    // dump's final size is not known.
    while (!dump.waitForFinished(ProgressIntervalMilliseconds)) {
        if (dump.state() == QProcess::NotRunning)
            break;
        if (progress)
            progress(QFileInfo(target).size(), 0);
    }
    return dump.exitStatus() == QProcess::NormalExit && dump.exitCode() == 0;
}

} // namespace

bool DumpPostgreSQLDatabase(const DepotSetup::ServerSettings &server, const QString &target,
                            const BackupProgress &progress, QString *error)
{
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(PgDumpProgram));
    if (program.isEmpty()) {
        *error = QStringLiteral("找不到 PostgreSQL 的备份程序 pg_dump，请安装 PostgreSQL 客户端程序。");
        return false;
    }
    QProcess dump;
    dump.setProcessEnvironment(dumpEnvironment(server.password));
    dump.start(program, dumpArguments(server, target));
    if (!dump.waitForStarted()) {
        *error = QStringLiteral("无法运行 %1：%2").arg(program, dump.errorString());
        return false;
    }
    if (waitForDump(dump, target, progress))
        return true;
    *error = QString::fromLocal8Bit(dump.readAllStandardError()).trimmed();
    if (error->isEmpty())
        *error = QStringLiteral("%1 异常结束：%2").arg(program, dump.errorString());
    return false;
}
