#pragma once

#include "SqlDialect.h"
#include "SqlStatement.h"

#include <QList>
#include <QString>
#include <QStringList>

// One table of the depot database: every column but the key ID holds text,
// except those named in wholeNumbers.
struct TableDefinition {
    QString name;
    QStringList columns;
    QStringList wholeNumbers = {};
};

// The tables of the waybills, accounts, customers, company and lists.
const QList<TableDefinition> &DepotTables();
// The change history of stored waybills, which depots made earlier lack.
const QList<TableDefinition> &HistoryTables();

// CREATE TABLE and CREATE INDEX statements for an empty database.
QStringList SchemaStatements(SqlDialect dialect);

// An index that depots made before it lack: the query finds a row when the
// index is there, the statement makes it.
struct IndexAddition {
    SqlStatement presenceQuery;
    QString createStatement;
};

// The indexes to add to a depot made earlier, for the store; none for Access,
// whose files are left as they are.
QList<IndexAddition> IndexAdditions(SqlDialect dialect);

// A table that depots made before it lack: the query finds a row when the
// table is there, the statements make it and its indexes.
struct TableAddition {
    SqlStatement presenceQuery;
    QStringList createStatements;
    // Access has no catalogue to ask: there the presence query reads the
    // table itself, and its failure means the table is missing.
    bool missingWhenQueryFails = false;
};

// The tables to add to a depot made earlier, for the store.
QList<TableAddition> TableAdditions(SqlDialect dialect);

// What a new depot starts with: the company row, the administrator account,
// the pickup states, payment methods, a few destinations and goods names.
SqlStatements FirstDataStatements();

// A waybill is "not picked up" until its pickup is recorded.
inline constexpr char FirstPickupState[] = "未取货";

// The account a new depot can be logged into with.
inline constexpr char FirstAccount[] = "admin";
inline constexpr char FirstPassword[] = "admin";
