#pragma once

#include <QString>

class QSqlError;

// Tells the user that a query or statement failed, with the database's own
// words for why.
void ReportDatabaseError(const QString &databaseText);

// Whether the store refused a row because a unique index holds its value
// already.
bool IsDuplicateKeyError(const QSqlError &error);
