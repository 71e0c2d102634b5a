/*
 * Maps the login window's server settings onto Config.dat entries. The database type picks the
 * section that holds the server fields. SaveServer writes the type and those fields in one
 * ConfigFile::Write call, so a failure leaves all the old values in place.
 */
#include "ConnectionSettings.h"

#include "ConfigFile.h"
#include "PasswordScrambler.h"

namespace ConnectionSettings {

namespace {

const char *serverSection(const QString &type)
{
    // Every type other than PostgreSQL falls to the SQL Server section, SQL Server or not.
    return type == QLatin1String(ConfigFile::TypePostgreSQL) ? ConfigFile::PostgreSQLSection
                                                              : ConfigFile::SqlServerSection;
}

} // namespace

QString StoredType()
{
    return ConfigFile::Read(ConfigFile::TypeSection, ConfigFile::TypeKey);
}

bool IsServerType(const QString &type)
{
    return type == QLatin1String(ConfigFile::TypeSqlServer) || type == QLatin1String(ConfigFile::TypePostgreSQL);
}

Server LoadServer(const QString &type)
{
    const char *section = serverSection(type);
    return {ConfigFile::Read(section, ConfigFile::ServerKey), ConfigFile::Read(section, ConfigFile::DatabaseKey),
            ConfigFile::Read(section, ConfigFile::UserKey)};
}

bool SaveType(const QString &type)
{
    return ConfigFile::Write(ConfigFile::TypeSection, ConfigFile::TypeKey, type);
}

bool SaveServer(const QString &type, const Server &server, const QString &passwordText)
{
    using namespace ConfigFile;
    const char *section = serverSection(type);
    QList<Entry> entries{{TypeSection, TypeKey, type},
                         {section, ServerKey, server.address},
                         {section, DatabaseKey, server.database},
                         {section, UserKey, server.user}};
    // The placeholder means the box was not edited, so no PasswordKey entry is written and the
    // stored scrambled password stays as it is.
    if (passwordText != QLatin1String(PasswordPlaceholder))
        entries.append({section, PasswordKey, ScramblePassword(passwordText, PasswordScrambleKey)});
    return Write(entries);
}

} // namespace ConnectionSettings
