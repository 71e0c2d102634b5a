/*
 * Builds SQL Server's BACKUP statement and the path, on the server's machine, that it writes to.
 */
#include "SqlServerBackup.h"

#include "SqlIdentifier.h"

QString ServerBackupPath(const QString &directory, const QString &name)
{
    if (directory.isEmpty() || directory.endsWith(QLatin1Char('\\')) || directory.endsWith(QLatin1Char('/')))
        return directory + name;
    // Forward slashes are kept only when the directory has no backslash: "D:/bak" gives
    // "D:/bak/x.bak", while "D:\bak" or a mix of both gives a backslash.
    const bool slashes = directory.contains(QLatin1Char('/')) && !directory.contains(QLatin1Char('\\'));
    return directory + (slashes ? QLatin1Char('/') : QLatin1Char('\\')) + name;
}

SqlStatement SqlServerBackupStatement(const QString &database, const QString &path)
{
    // The database cannot be bound, only named; the path can.
    return {QStringLiteral("BACKUP DATABASE ") + QuotedIdentifier(SqlDialect::SqlServer, database)
                + QStringLiteral(" TO DISK=?"),
            {path}};
}
