#pragma once

#include <QString>

// The texts a connection is made from and tells the clerk with.

// What the clerk is told when the settings of Config.dat name no store that
// can be opened: the store's own message for each database type.
QString ConfigurationFailureMessage(const QString &dataType);

// What the clerk is told when a database server is down or out of reach.
QString UnreachableServerMessage(const QString &address, const QString &driverText);

// A value inside an ODBC connection string, braced when it holds characters
// that would otherwise end or split it.
QString OdbcValue(const QString &value);

// A relative SQLite path is taken from the current directory; either
// separator may be used.
QString SQLiteFilePath(const QString &configured);
