/*
 * Reaches the test PostgreSQL server with the administrative settings taken from the PG*
 * environment variables, and gives each ScratchDatabase a database of its own with a unique name,
 * dropped again on destruction.
 */
#include "PostgresServer.h"

#include "DatabaseConnection.h"
#include "DatabaseSession.h"

#include <QAtomicInteger>
#include <QCoreApplication>

namespace {

QString environment(const char *name, const char *fallback = "")
{
    const QString value = qEnvironmentVariable(name);
    // An empty variable counts as unset and gets the fallback.
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

bool runOnServer(const QString &sql)
{
    // Each call opens its own administrative connection and closes it again afterwards.
    const DepotSetup::ServerSettings admin = PostgresServer::Admin();
    DatabaseConnection connection;
    if (!connection.ConnectPostgreSQL(admin.host, admin.port, admin.database, admin.user, admin.password)) {
        qWarning("cannot reach the PostgreSQL server: %s", qPrintable(connection.ErrorText()));
        return false;
    }
    const bool done = ExecuteStatements(connection, {sql});
    connection.Close();
    return done;
}

} // namespace

namespace PostgresServer {

bool Available()
{
    // Only PGHOST decides; the other variables have defaults.
    return !qEnvironmentVariableIsEmpty("PGHOST");
}

bool Required()
{
    return qEnvironmentVariable("TOVIX_REQUIRE_POSTGRESQL") == QLatin1String("1");
}

DepotSetup::ServerSettings Admin()
{
    // Defaults: port 5432, database and user postgres, and an empty password.
    return {environment("PGHOST"), environment("PGPORT", "5432"), environment("PGDATABASE", "postgres"),
            environment("PGUSER", "postgres"), environment("PGPASSWORD")};
}

} // namespace PostgresServer

ScratchDatabase::ScratchDatabase()
{
    // Shared by every scratch database in the process, so two alive at once never share a name;
    // pid 4242 gives tovix_test_4242_1, then tovix_test_4242_2.
    static QAtomicInteger<int> counter;
    m_Name = QStringLiteral("tovix_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    // template0 gives a database without anything added to template1, and UTF8 fixes the encoding
    // whatever the server's default.
    m_Created = PostgresServer::Available()
        && runOnServer(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(m_Name));
}

ScratchDatabase::~ScratchDatabase()
{
    if (m_Created)
        runOnServer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_Name));
}

DepotSetup::ServerSettings ScratchDatabase::settings() const
{
    DepotSetup::ServerSettings settings = PostgresServer::Admin();
    // Same server and account as the administrative settings; only the database changes.
    settings.database = m_Name;
    return settings;
}
