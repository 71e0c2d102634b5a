/*
 * Makes a new depot: folders with workbook templates from the resources, a database filled with
 * the schema and first data in one transaction, and a Config.dat naming it. Each Init function
 * first checks that nothing is already there. Config.dat is written last, after the database and
 * folders succeed. Errors come back as text through error, which is written on failure and so must
 * not be null.
 */
#include "DepotSetup.h"

#include "ConfigFile.h"
#include "DatabaseConnection.h"
#include "DatabaseSession.h"
#include "Gbk.h"
#include "PasswordScrambler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DepotSetup {

namespace {

bool holdsDepotTables(const DatabaseConnection &connection)
{
    // Names compare case-blind, and a single matching table of any kind is enough to count as a
    // depot.
    const QStringList existing = connection.Database().tables();
    for (const TableDefinition &table : DepotTables()) {
        for (const QString &name : existing) {
            if (name.compare(table.name, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

QString configPath(const QString &dir)
{
    return QDir(dir).filePath(QString::fromLatin1(ConfigFile::FileName));
}

// The folders of a depot with the workbook templates, refusing one that
// already has its settings file.
bool prepareFolders(const QString &dir, QString *error)
{
    if (QFileInfo::exists(configPath(dir))) {
        *error = QStringLiteral("%1 already exists; the depot is left as it is.").arg(configPath(dir));
        return false;
    }
    QDir depot;
    // The empty name makes dir itself; mkpath also makes missing parents and succeeds for a folder
    // that exists.
    for (const char *folder : {"", "Data", "Template", "Backup", "Export"}) {
        const QString path = QDir(dir).filePath(QString::fromLatin1(folder));
        if (!depot.mkpath(path)) {
            *error = QStringLiteral("cannot create folder %1").arg(path);
            return false;
        }
    }
    return InstallTemplates(dir, error);
}

bool writeConfig(const QString &dir, const QList<ConfigFile::Entry> &entries, QString *error)
{
    if (ConfigFile::Write(configPath(dir), entries))
        return true;
    *error = QStringLiteral("cannot write %1 (is the disk full?)").arg(configPath(dir));
    return false;
}

} // namespace

bool InstallTemplates(const QString &dir, QString *error)
{
    const QString folder = QDir(dir).filePath(QStringLiteral("Template"));
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create folder %1").arg(folder);
        return false;
    }
    // The templates are read from the Qt resources built into the program.
    const QDir templates(QStringLiteral(":/templates"));
    for (const QString &name : templates.entryList(QDir::Files)) {
        const QString target = QDir(folder).filePath(name);
        // Existing files are skipped, so an adapted template survives and running this again only
        // fills gaps.
        if (QFileInfo::exists(target))
            continue;
        if (!QFile::copy(templates.filePath(name), target)) {
            *error = QStringLiteral("cannot write %1").arg(target);
            return false;
        }
        // A copy of a resource file is read-only, so the owner is given write permission to let
        // the template be adapted.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return true;
}

bool CreateDatabase(DatabaseConnection &connection, SqlDialect dialect, QString *error)
{
    if (!connection.IsOpen()) {
        *error = QStringLiteral("the database is not open: %1").arg(connection.ErrorText());
        return false;
    }
    // Refusing on any one table keeps the schema statements from running over a database already
    // in use.
    if (holdsDepotTables(connection)) {
        *error = QStringLiteral("the database already holds depot tables; nothing was changed.");
        return false;
    }
    if (!connection.BeginTrans()) {
        *error = connection.ErrorText();
        return false;
    }
    const QStringList schema = SchemaStatements(dialect);
    // The schema texts become statements without values and run before the first data, which needs
    // the tables.
    if (!ExecuteStatements(connection, SqlStatements(schema.cbegin(), schema.cend()) + FirstDataStatements())) {
        connection.RollbackTrans();
        *error = QStringLiteral("creating the tables failed; nothing was changed.");
        return false;
    }
    if (!connection.CommitTrans()) {
        *error = connection.ErrorText();
        return false;
    }
    return true;
}

bool InitSQLiteDepot(const QString &dir, QString *error)
{
    const QString databasePath = QDir(dir).filePath(QString::fromLatin1(SQLiteDatabasePath));
    // Checked first because prepareFolders only looks for Config.dat.
    if (QFileInfo::exists(databasePath)) {
        *error = QStringLiteral("%1 already exists; the depot is left as it is.").arg(databasePath);
        return false;
    }
    if (!prepareFolders(dir, error))
        return false;
    QFile file(databasePath);
    // NewOnly refuses a file that already exists, so the connection never opens an existing
    // database.
    if (!file.open(QIODevice::NewOnly | QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot create %1: %2").arg(databasePath, file.errorString());
        return false;
    }
    file.close();

    bool created = false;
    {
        DatabaseConnection connection;
        if (connection.ConnectSQLite(databasePath))
            created = CreateDatabase(connection, SqlDialect::SQLite, error);
        else
            *error = connection.ErrorText();
        connection.Close();
    }
    if (!created) {
        // A failure leaves the folders but no database file and no Config.dat, so the depot can be
        // made again in the same folder.
        QFile::remove(databasePath);
        return false;
    }
    using namespace ConfigFile;
    return writeConfig(dir,
                       {{TypeSection, TypeKey, QString::fromLatin1(TypeSQLite)},
                        {SQLiteSection, PathKey, QString::fromLatin1(SQLiteDatabasePath)}},
                       error);
}

bool InitPostgreSQLDepot(const QString &dir, const ServerSettings &server, QString *error)
{
    if (QFileInfo::exists(configPath(dir))) {
        *error = QStringLiteral("%1 already exists; the depot is left as it is.").arg(configPath(dir));
        return false;
    }
    // Checked before connecting because Config.dat is GBK text; the password is checked in plain
    // form, before it is scrambled.
    for (const QString &value : {server.host, server.port, server.database, server.user, server.password}) {
        if (!FitsGbk(value)) {
            *error = QStringLiteral("\"%1\" holds a character Config.dat (GBK) cannot keep; nothing was made.")
                         .arg(value);
            return false;
        }
    }
    {
        DatabaseConnection connection;
        if (!connection.ConnectPostgreSQL(server.host, server.port, server.database, server.user,
                                          server.password)) {
            *error = connection.ErrorText();
            return false;
        }
        // Close runs before the check, so the connection is shut on failure too.
        const bool created = CreateDatabase(connection, SqlDialect::PostgreSQL, error);
        connection.Close();
        if (!created)
            return false;
    }
    // Folders come only after the server database holds the tables, so an unreachable or refused
    // server leaves the folder untouched.
    if (!prepareFolders(dir, error))
        return false;
    using namespace ConfigFile;
    return writeConfig(dir,
                       {{TypeSection, TypeKey, QString::fromLatin1(TypePostgreSQL)},
                        {PostgreSQLSection, ServerKey, server.host},
                        {PostgreSQLSection, PortKey, server.port},
                        {PostgreSQLSection, DatabaseKey, server.database},
                        {PostgreSQLSection, UserKey, server.user},
                        {PostgreSQLSection, PasswordKey, ScramblePassword(server.password, PasswordScrambleKey)}},
                       error);
}

} // namespace DepotSetup
