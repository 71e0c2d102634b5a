/*
 * Runs the backup and restore commands of tovix-setup against a depot folder. Both first make the
 * depot the current directory, then read the database type from Config.dat. Backup copies SQLite
 * and Access files locally, and sends every other type to BackupOnServer with the given folder.
 * Restore works only for SQLite, asks first unless confirmed, and reports the undo backup and the
 * outcome.
 */
#include "DepotBackupCommands.h"

#include "ConfigFile.h"
#include "DatabaseBackup.h"
#include "DatabaseConnection.h"
#include "DatabaseRestore.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Makes depot the current directory; false after saying why it is no depot.
bool enterDepot(const QString &depot)
{
    // Only the presence of Config.dat is checked; setCurrent's own result is returned as it is.
    if (!QFileInfo::exists(QDir(depot).filePath(QLatin1String(ConfigFile::FileName)))) {
        err() << "tovix-setup: " << depot << " is no depot: it has no Config.dat\n";
        return false;
    }
    return QDir::setCurrent(depot);
}

bool isFileStore(const QString &type)
{
    // Only these two types are backed up by BackupToFile; every other type goes to BackupOnServer.
    return type == QLatin1String(ConfigFile::TypeSQLite) || type == QLatin1String(ConfigFile::TypeAccess);
}

BackupResult takeBackup(const QString &type, const QString &folder)
{
    DatabaseConnection conn;
    const QDateTime now = QDateTime::currentDateTime();
    // The folder is not used for file stores.
    if (isFileStore(type))
        return BackupToFile(conn, type, now);
    return BackupOnServer(conn, folder, now);
}

// Whether the user answers yes to replacing the database with file.
bool confirmRestore(const QString &file)
{
    out() << "The depot's database will be replaced by " << QDir::toNativeSeparators(file) << ".\n"
          << "The current database is backed up first. Restore? [y/N] ";
    out().flush();
    QTextStream input(stdin);
    // Any answer but "y" or "yes", in any case and with any surrounding spaces, means no.
    const QString answer = input.readLine().trimmed().toLower();
    // When input ended with no answer, the prompt line has no newline yet, so one is printed to
    // end it.
    if (input.atEnd() && answer.isEmpty())
        out() << "\n";
    return answer == QLatin1String("y") || answer == QLatin1String("yes");
}

int reportRestore(const RestoreResult &result)
{
    // The undo backup is reported whenever one was made, also when the restore then failed.
    if (!result.undoBackupPath.isEmpty())
        out() << "Backup of the database before the restore: " << QDir::toNativeSeparators(result.undoBackupPath)
              << "\n";
    if (result.outcome == RestoreOutcome::Done) {
        out() << "Restored. The database now holds " << result.waybills << " waybills.\n";
        return 0;
    }
    const char *what = result.outcome == RestoreOutcome::Refused ? "restore refused, nothing changed"
                                                                   : "restore failed, the database is as it was";
    err() << "tovix-setup: " << what << ": " << result.reason << "\n";
    return 1;
}

} // namespace

int BackupDepot(const QString &depot, const QString &folder)
{
    // The folder is resolved before enterDepot changes the current directory, so a relative folder
    // means one under where the command was started.
    const QString absoluteFolder = folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath();
    if (!enterDepot(depot))
        return 1;
    const QString type = ConfigFile::Read(ConfigFile::TypeSection, ConfigFile::TypeKey);
    // Types other than SQLite and Access need --folder; a missing one is a usage error, exit code
    // 2.
    if (!isFileStore(type) && folder.isEmpty()) {
        err() << "tovix-setup: a " << type << " backup needs --folder DIR"
              << (type == QLatin1String(ConfigFile::TypeSqlServer) ? " (a folder of the server's machine)\n" : "\n");
        return 2;
    }
    // SQL Server writes into a folder of its own machine, taken as typed.
    const bool onServerMachine = type == QLatin1String(ConfigFile::TypeSqlServer);
    const BackupResult result = takeBackup(type, onServerMachine ? folder : absoluteFolder);
    if (!result.done) {
        const QString reason = result.error.isEmpty() ? QString() : QStringLiteral(": ") + result.error;
        err() << "tovix-setup: backup failed" << reason << "\n";
        return 1;
    }
    const QString written = QFileInfo(result.filePath).absoluteFilePath();
    // For SQL Server the path is printed as the backup call returned it, without native
    // separators.
    out() << (onServerMachine ? result.filePath : QDir::toNativeSeparators(written)) << "\n";
    return 0;
}

int RestoreDepot(const QString &depot, const QString &file, bool confirmed)
{
    // The file is made absolute before the directory change, like the backup folder.
    const QString chosen = QFileInfo(file).absoluteFilePath();
    if (!enterDepot(depot))
        return 1;
    const QString type = ConfigFile::Read(ConfigFile::TypeSection, ConfigFile::TypeKey);
    if (type != QLatin1String(ConfigFile::TypeSQLite)) {
        err() << "tovix-setup: restoring from the command line is not available for a " << type
              << " database yet; see the README for restoring by hand\n";
        return 1;
    }
    if (!confirmed && !confirmRestore(chosen)) {
        err() << "tovix-setup: not restored\n";
        return 1;
    }
    DatabaseConnection conn;
    return reportRestore(RestoreSQLiteBackup(conn, chosen, QDateTime::currentDateTime()));
}
