/*
 * Builds a depot for one test in a temporary folder, on SQLite or on a scratch PostgreSQL
 * database, and makes that folder the working directory until the object goes. The remaining
 * helpers open a new DatabaseConnection for each call, write a configuration naming an unreachable
 * server, and add QTest data rows for each store.
 */
#include "TempDepot.h"

#include "ConfigFile.h"
#include "DatabaseConnection.h"
#include "DatabaseSession.h"

#include <QDir>
#include <QTest>

TempDepot::TempDepot(Store store)
    : m_Store(store)
    , m_PreviousDir(QDir::currentPath())
{
    // Without a folder nothing is set up and the working directory stays as it was.
    if (!m_Dir.isValid()) {
        m_Error = QStringLiteral("no temporary folder");
        return;
    }
    if (store == Store::SQLite) {
        m_Ready = DepotSetup::InitSQLiteDepot(m_Dir.path(), &m_Error);
    } else {
        // The scratch database lives as long as the depot and is dropped only when the TempDepot
        // goes.
        m_Server = std::make_unique<ScratchDatabase>();
        if (!m_Server->isCreated())
            m_Error = QStringLiteral("cannot create a PostgreSQL test database");
        else
            m_Ready = DepotSetup::InitPostgreSQLDepot(m_Dir.path(), m_Server->settings(), &m_Error);
    }
    // Reached even when setup failed, so the working directory is the temporary folder whenever
    // that folder exists.
    QDir::setCurrent(m_Dir.path());
}

TempDepot::~TempDepot()
{
    // The destructor body runs before the members are destroyed, so the temporary folder is no
    // longer current when it is removed.
    QDir::setCurrent(m_PreviousDir);
}

DepotSetup::ServerSettings TempDepot::serverSettings() const
{
    // An SQLite depot has no server and gets default settings.
    return m_Server ? m_Server->settings() : DepotSetup::ServerSettings{};
}

bool TempDepot::PointAtStoppedServer()
{
    using namespace ConfigFile;
    // The settings name port 1 on the local host with no password.
    return Write({{TypeSection, TypeKey, QString::fromLatin1(TypePostgreSQL)},
                  {PostgreSQLSection, ServerKey, QStringLiteral("127.0.0.1")},
                  {PostgreSQLSection, PortKey, QStringLiteral("1")},
                  {PostgreSQLSection, DatabaseKey, QStringLiteral("tovix")},
                  {PostgreSQLSection, UserKey, QStringLiteral("tovix")}});
}

bool TempDepot::execute(const SqlStatements &statements)
{
    DatabaseConnection conn;
    return ExecuteAll(conn, statements, Transaction::EachAlone);
}

TempDepot::Store TempDepot::storeNamed(const QString &name)
{
    // Any name but "PostgreSQL", an empty one included, means SQLite.
    return name == QLatin1String("PostgreSQL") ? Store::PostgreSQL : Store::SQLite;
}

void AddStoreRows()
{
    QTest::addColumn<QString>("store");
    QTest::newRow("SQLite") << QStringLiteral("SQLite");
    QTest::newRow("PostgreSQL") << QStringLiteral("PostgreSQL");
}

QStringList StoreNames()
{
    return {QStringLiteral("SQLite"), QStringLiteral("PostgreSQL")};
}

QTestData &NewStoreRow(const char *name, const QString &store)
{
    // Row names read "name, store", such as "empty list, PostgreSQL"; only the store column is
    // filled here and the caller streams in the rest.
    return QTest::addRow("%s, %s", name, qPrintable(store)) << store;
}

QList<QStringList> DepotRows(const SqlStatement &sql, const QStringList &columns)
{
    DatabaseConnection conn;
    QList<QStringList> rows;
    // Opens a fresh connection for each query.
    QueryRows(conn, sql, columns, &rows);
    return rows;
}
