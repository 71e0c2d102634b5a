#pragma once

#include "Schema.h"

#include <QString>

class DatabaseConnection;

// Making a new depot: its folders with the workbook templates, Config.dat and
// a database with the tables and first data. Nothing existing is ever
// overwritten.
namespace DepotSetup {

struct ServerSettings {
    QString host;
    QString port;
    QString database;
    QString user;
    QString password;
};

// Where a new depot keeps its embedded database, relative to the depot folder.
inline constexpr char SQLiteDatabasePath[] = "Data/Tovix.db";

// Creates the tables, indexes and first data in one transaction. Refuses a
// database that already holds any of the tables.
bool CreateDatabase(DatabaseConnection &connection, SqlDialect dialect, QString *error);

// Copies the workbook templates of the export that the depot in folder dir
// lacks into its Template folder; templates it has, perhaps adapted, stay.
bool InstallTemplates(const QString &dir, QString *error);

// A depot in folder dir on the embedded database.
bool InitSQLiteDepot(const QString &dir, QString *error);

// A depot in folder dir whose tables are created in an empty PostgreSQL database.
bool InitPostgreSQLDepot(const QString &dir, const ServerSettings &server, QString *error);

} // namespace DepotSetup
