#pragma once

#include "SqlDialect.h"

#include <QString>

// A name that goes into a statement's text where a store cannot take a bound
// value (the database of SQL Server's BACKUP DATABASE, a table or column
// name): quoted as an identifier of the dialect, so that whatever it holds
// stays one name. SQL Server and Access take [name] with ] doubled,
// SQLite and PostgreSQL "name" with " doubled.
QString QuotedIdentifier(SqlDialect dialect, const QString &name);
