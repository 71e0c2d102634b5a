#pragma once

#include "PostgresServer.h"
#include "SqlStatement.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QTestData;

// A fresh depot in a temporary folder, made the current directory for the
// test's lifetime: Config.dat, the folders and a database with the first data.
class TempDepot
{
public:
    enum class Store { SQLite, PostgreSQL };

    explicit TempDepot(Store store = Store::SQLite);
    ~TempDepot();
    TempDepot(const TempDepot &) = delete;
    TempDepot &operator=(const TempDepot &) = delete;

    bool isReady() const { return m_Ready; }
    QString error() const { return m_Error; }
    Store store() const { return m_Store; }
    QString path() const { return m_Dir.path(); }
    QString filePath(const QString &name) const { return m_Dir.filePath(name); }

    // The server and database of a PostgreSQL depot, for a connection of the
    // test's own.
    DepotSetup::ServerSettings serverSettings() const;

    // Runs statements on the depot's database outside any window, for test setup.
    bool execute(const SqlStatements &statements);

    // Points Config.dat at a PostgreSQL server of this machine where nothing
    // listens (port 1), as when the depot's server is stopped.
    static bool PointAtStoppedServer();

    static Store storeNamed(const QString &name);

private:
    Store m_Store;
    QTemporaryDir m_Dir;
    std::unique_ptr<ScratchDatabase> m_Server;
    QString m_PreviousDir;
    bool m_Ready = false;
    QString m_Error;
};

// The named columns of every row of a query on the current depot's database.
QList<QStringList> DepotRows(const SqlStatement &sql, const QStringList &columns);

// Adds the column "store" with a row for each store a test runs on.
void AddStoreRows();

// The stores a test runs on, by name, for tests with more columns than "store".
QStringList StoreNames();
// A new row "name, store" whose first column, "store", holds the store.
QTestData &NewStoreRow(const char *name, const QString &store);

// For data-driven tests over both stores: the PostgreSQL rows need the server.
#define TOVIX_OPEN_DEPOT(depot, storeName)                                                        \
    if (TempDepot::storeNamed(storeName) == TempDepot::Store::PostgreSQL)                         \
        TOVIX_REQUIRE_POSTGRESQL();                                                              \
    TempDepot depot(TempDepot::storeNamed(storeName));                                           \
    QVERIFY2(depot.isReady(), qPrintable(depot.error()))
