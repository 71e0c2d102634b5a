/*
 * Builds the SQL Server statement that backs a database up to a file path on the server.
 */
#include "SqlServerBackup.h"

#include "SqlText.h"

namespace {

QString bracketed(const QString &identifier)
{
    QString quoted = identifier;
    // Doubling ] keeps a name that holds one inside a single bracketed identifier.
    quoted.replace(QLatin1Char(']'), QLatin1String("]]"));
    return QLatin1Char('[') + quoted + QLatin1Char(']');
}

} // namespace

QString ServerBackupPath(const QString &directory, const QString &name)
{
    if (directory.isEmpty() || directory.endsWith(QLatin1Char('\\')) || directory.endsWith(QLatin1Char('/')))
        return directory + name;
    // A forward slash is used only when the directory has slashes and no backslash. For example,
    // "D:\bak" with "x.bak" gives "D:\bak\x.bak".
    const bool slashes = directory.contains(QLatin1Char('/')) && !directory.contains(QLatin1Char('\\'));
    return directory + (slashes ? QLatin1Char('/') : QLatin1Char('\\')) + name;
}

QString SqlServerBackupStatement(const QString &database, const QString &path)
{
    return QStringLiteral("BACKUP DATABASE ") + bracketed(database) + SqlFormat(" TO DISK='%s'", {path});
}
