#pragma once

#include "SqlStatement.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// The rows of one query on an open SQLite connection, read straight from
// SQLite's own library: each text goes from SQLite's UTF-8 into a QString
// once, without the driver's row cache and QVariant on the way, which halves
// the time of a long list. Failures come as the Qt driver words them.
class SQLiteRows
{
public:
    explicit SQLiteRows(const QSqlDatabase &db);
    ~SQLiteRows();
    SQLiteRows(const SQLiteRows &) = delete;
    SQLiteRows &operator=(const SQLiteRows &) = delete;

    // Whether db is an open SQLite connection whose rows this can read.
    static bool CanRead(const QSqlDatabase &db);

    // Prepares the statement and binds its values; false with Error().
    bool Run(const SqlStatement &sql);
    // The column's index in the result, or -1.
    int ColumnIndex(const QString &name) const;
    // Steps to the next row: false at the end, or on a failure (Error()).
    bool Next();
    // The column's text in the current row; empty for NULL or no column.
    QString Text(int column) const;
    qint64 Integer(int column) const;
    QSqlError Error() const { return m_Error; }

private:
    bool bind(int place, const QVariant &value);
    void fail(const char *driverText, int code);

    sqlite3 *m_Db = nullptr;
    sqlite3_stmt *m_Statement = nullptr;
    QSqlError m_Error;
};
