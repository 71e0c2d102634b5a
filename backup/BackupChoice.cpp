/*
 * Turns the database type stored in Config.dat into the backup window's captions and enabled
 * parts. The type is compared with the four ConfigFile names. The server part gets PostgreSQL
 * wording for PostgreSQL and SQL Server wording for every other type. The file part gets SQLite
 * wording for SQLite and Access wording otherwise.
 */
#include "BackupChoice.h"

#include "ConfigFile.h"
#include "DatabaseBackup.h"

#include <QDir>

namespace {

// SQL Server writes into a directory of the server machine.
const QString SqlServerDirectory = QStringLiteral("D:\\Backup\\");

void chooseServer(BackupChoice &choice, bool postgresql)
{
    // Access, SQLite and unknown types also take this branch, so they get the SQL Server captions
    // and server directory, even when the server part ends up disabled.
    if (!postgresql) {
        choice.serverGroup = QStringLiteral("SQL Server备份");
        choice.directoryLabel = QStringLiteral("服务器目录路径:");
        choice.fileLabel = QStringLiteral("服务器文件路径:");
        choice.serverButton = QStringLiteral("开始备份SQL Server数据库(&S)");
        choice.directory = SqlServerDirectory;
        return;
    }
    // The dump is written on this machine, into the depot's backup folder.
    choice.serverGroup = QStringLiteral("PostgreSQL备份");
    choice.directoryLabel = QStringLiteral("本机目录路径:");
    choice.fileLabel = QStringLiteral("本机文件路径:");
    choice.serverButton = QStringLiteral("开始备份PostgreSQL数据库(&S)");
    // An absolute path to BackupFolder under the current directory, in native separators and
    // ending with a separator, so a file name can be appended directly.
    choice.directory = QDir::toNativeSeparators(QDir::current().absoluteFilePath(QString::fromLatin1(BackupFolder)))
        + QDir::separator();
}

void chooseFile(BackupChoice &choice, bool sqlite)
{
    const QString store = sqlite ? QStringLiteral("SQLite") : QStringLiteral("Access");
    choice.fileGroup = store + QStringLiteral("备份");
    choice.fileButton = QStringLiteral("开始备份%1数据库(&A)").arg(store);
}

} // namespace

BackupChoice BackupChoiceFor(const QString &dataType)
{
    using namespace ConfigFile;
    const bool access = dataType == QLatin1String(TypeAccess);
    const bool sqlServer = dataType == QLatin1String(TypeSqlServer);
    const bool sqlite = dataType == QLatin1String(TypeSQLite);
    const bool postgresql = dataType == QLatin1String(TypePostgreSQL);
    BackupChoice choice;
    // For example, SQLite gives server false and file true, and an unrecognised string matches
    // none of the four names, which leaves both true.
    choice.serverEnabled = !access && !sqlite;
    choice.fileEnabled = !sqlServer && !postgresql;
    chooseServer(choice, postgresql);
    chooseFile(choice, sqlite);
    return choice;
}
