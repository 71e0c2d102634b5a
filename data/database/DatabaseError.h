#pragma once

#include <QString>

class QSqlError;

// The failures the user is told about in words of their own; the rest are
// told with the database's text alone.
enum class DatabaseFailure {
    Other,
    // The server is not there: refused, timed out, host unknown, connection lost.
    Unreachable,
    // Another workstation held the rows longer than the lock wait limit.
    LockTimeout,
    DiskFull,
    ReadOnly,
    // Another program holds the embedded database file.
    Busy,
};

// Sorts a driver's error by its code (SQLSTATE or the driver's number) and
// its text (libpq, FreeTDS and SQLite give fixed English texts).
DatabaseFailure ClassifyDatabaseFailure(const QString &code, const QString &text);
DatabaseFailure ClassifyDatabaseFailure(const QSqlError &error);

// The message for a query or statement that failed: what it means for the
// user, with the database's own words under it.
QString DatabaseFailureMessage(DatabaseFailure failure, const QString &databaseText);

// Tells the user that a query or statement failed, with the database's own
// words for why.
void ReportDatabaseError(const QSqlError &error);
void ReportDatabaseError(const QString &databaseText);

// Whether the store refused a row because a unique index holds its value
// already.
bool IsDuplicateKeyError(const QSqlError &error);
