/*
 * Carries out both kinds of backup. BackupOnServer opens a session and, by the connection's type,
 * either has SQL Server write a .bak file into the given directory or dumps PostgreSQL into a new
 * file there. BackupToFile copies the Access file named in Config.dat, or the SQLite database in
 * use, into BackupFolder. Every path that produces a local file goes through intoNewFile. That
 * helper reserves a fresh name with CreateBackupFile, fills the file, and removes it again if
 * filling fails.
 */
#include "DatabaseBackup.h"

#include "BackupFile.h"
#include "BackupName.h"
#include "ConfigFile.h"
#include "DatabaseConnection.h"
#include "DatabaseSession.h"
#include "PostgreSQLDump.h"
#include "SQLiteBackup.h"
#include "SqlServerBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Copies read at most 1 MiB at a time, so a large file never sits whole in memory and progress is
// reported after each chunk.
constexpr qint64 CopyChunkBytes = 1 << 20;

// Both paths are left empty, so the error is the only thing a caller can show; an empty error
// tells the window to show no message.
BackupResult failed(const QString &error)
{
    return {false, QString(), QString(), error};
}

BackupResult backupSqlServer(DatabaseConnection &conn, DatabaseSession &session, const QString &directory,
                             const QDateTime &moment)
{
    const QString name = BackupName(moment, SqlServerBackupExtension);
    // The path is meant for the server's file system; nothing is created or checked on this
    // machine.
    const QString path = ServerBackupPath(directory, name);
    // A rejected statement has been reported with the server's own words.
    if (!session.Execute(SqlServerBackupStatement(conn.m_DataBase, path)))
        return failed(QString());
    return {true, path, name, QString()};
}

// Fills a new backup file in directory with write(path); a failed backup
// leaves no file behind.
template <typename Write>
BackupResult intoNewFile(const QString &directory, const QString &name, Write write)
{
    BackupResult result;
    // CreateBackupFile has already put its reason into the result's error.
    if (!CreateBackupFile(directory, name, &result.filePath, &result.error))
        return result;
    result.done = write(result.filePath, &result.error);
    if (!result.done) {
        // The reserved file is removed so a failed backup leaves nothing half-written; failed then
        // drops the paths and keeps only the error.
        QFile::remove(result.filePath);
        return failed(result.error);
    }
    // Only the last part of the path, for example "20120305090507.dump".
    result.fileName = QFileInfo(result.filePath).fileName();
    return result;
}

BackupResult dumpPostgreSQL(const DatabaseConnection &conn, const QString &directory, const QDateTime &moment,
                            const BackupProgress &progress)
{
    const DepotSetup::ServerSettings server{conn.m_ServerIp, conn.m_Port, conn.m_DataBase, conn.m_UserName,
                                            conn.m_PassWord};
    return intoNewFile(directory, BackupName(moment, PostgreSQLBackupExtension),
                       [&](const QString &path, QString *error) {
                           return DumpPostgreSQLDatabase(server, path, progress, error);
                       });
}

bool copyFileContents(const QString &source, const QString &target, const BackupProgress &progress, QString *error)
{
    QFile from(source);
    QFile to(target);
    // ExistingOnly requires the file that CreateBackupFile has just made; the error comes from
    // whichever of the two files failed to open.
    if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly | QIODevice::ExistingOnly)) {
        *error = from.isOpen() ? to.errorString() : from.errorString();
        return false;
    }
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(CopyChunkBytes);
        // An empty chunk before the end means a read error, and a short write means only part of
        // the chunk reached the target.
        if (chunk.isEmpty() || to.write(chunk) != chunk.size()) {
            *error = chunk.isEmpty() ? from.errorString() : to.errorString();
            return false;
        }
        if (progress)
            progress(from.pos(), from.size());
    }
    // The flush surfaces a failed final write before the copy counts as complete.
    if (!to.flush()) {
        *error = to.errorString();
        return false;
    }
    return true;
}

BackupResult copyAccessFile(const QDateTime &moment, const BackupProgress &progress)
{
    QString source = ConfigFile::Read(ConfigFile::AccessSection, ConfigFile::PathKey);
    // Backslashes in the stored path become slashes, and a relative path is resolved against the
    // current directory.
    source = QDir::current().absoluteFilePath(source.replace(QLatin1Char('\\'), QLatin1Char('/')));
    // Checked before a backup file is created, so a missing source leaves no empty file behind.
    if (!QFileInfo(source).isFile())
        return failed(QStringLiteral("数据库文件 %1 不存在").arg(QDir::toNativeSeparators(source)));
    return intoNewFile(QString::fromLatin1(BackupFolder), BackupName(moment, AccessBackupExtension),
                       [&](const QString &path, QString *error) {
                           return copyFileContents(source, path, progress, error);
                       });
}

BackupResult copySQLite(DatabaseConnection &conn, const QDateTime &moment, const BackupProgress &progress)
{
    const QString source = SQLiteFileInUse(conn);
    // Empty when no session opens or when the connection is not SQLite.
    if (source.isEmpty())
        return failed(QStringLiteral("无法打开当前的 SQLite 数据库"));
    return intoNewFile(QString::fromLatin1(BackupFolder), BackupName(moment, SQLiteBackupExtension),
                       [&](const QString &path, QString *error) {
                           return CopySQLiteDatabase(source, path, progress, error);
                       });
}

} // namespace

BackupResult BackupOnServer(DatabaseConnection &conn, const QString &directory, const QDateTime &moment,
                            const BackupProgress &progress)
{
    DatabaseSession session(conn);
    // A session that fails to open gives an empty error, so the window only changes its label.
    if (!session.IsOpen())
        return failed(QString());
    if (conn.m_DataType == QLatin1String(ConfigFile::TypeSqlServer))
        return backupSqlServer(conn, session, directory, moment);
    if (conn.m_DataType == QLatin1String(ConfigFile::TypePostgreSQL))
        return dumpPostgreSQL(conn, directory, moment, progress);
    // Access, SQLite or any other type reaches here; the message points to the file backup.
    return failed(QStringLiteral("%1 数据库不在服务器上，请使用文件备份").arg(conn.m_DataType));
}

BackupResult BackupToFile(DatabaseConnection &conn, const QString &type, const QDateTime &moment,
                          const BackupProgress &progress)
{
    // The type passed in chooses the source, not the connection's own type; copySQLite still
    // checks through SQLiteFileInUse that the connection is SQLite.
    if (type == QLatin1String(ConfigFile::TypeAccess))
        return copyAccessFile(moment, progress);
    if (type == QLatin1String(ConfigFile::TypeSQLite))
        return copySQLite(conn, moment, progress);
    return failed(QStringLiteral("数据库类型“%1”没有可复制的数据库文件").arg(type));
}

QString SQLiteFileInUse(DatabaseConnection &conn)
{
    DatabaseSession session(conn);
    // The session is opened so that the connection's database is live before its name is read.
    if (!session.IsOpen() || conn.m_DataType != QLatin1String(ConfigFile::TypeSQLite))
        return {};
    // For SQLite the database name is the path of the database file.
    return conn.Database().databaseName();
}
