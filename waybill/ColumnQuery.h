#pragma once

#include <QString>
#include <QStringList>

class AdoConn;

// Runs a query on a connection of its own opening and returns one column of
// every row, in the order the query gives them. Returns false, with values
// empty, when the database cannot be reached (the user has been told).
bool QueryColumn(AdoConn &conn, const QString &sql, const QString &column, QStringList *values);
