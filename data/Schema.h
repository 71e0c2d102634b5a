#pragma once

#include "SqlDialect.h"

#include <QList>
#include <QString>
#include <QStringList>

// One table of the depot database: every column but the key ID holds text.
struct TableDefinition {
    QString name;
    QStringList columns;
};

const QList<TableDefinition> &DepotTables();

// CREATE TABLE and CREATE INDEX statements for an empty database.
QStringList SchemaStatements(SqlDialect dialect);

// What a new depot starts with: the company row, the administrator account,
// the pickup states, payment methods, a few destinations and goods names.
QStringList FirstDataStatements();

// A waybill is "not picked up" until its pickup is recorded.
inline constexpr char FirstPickupState[] = "未取货";

// The account a new depot can be logged into with.
inline constexpr char FirstAccount[] = "admin";
inline constexpr char FirstPassword[] = "admin";
