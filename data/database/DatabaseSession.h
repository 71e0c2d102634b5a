#pragma once

#include "SqlDialect.h"
#include "SqlStatement.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class DatabaseConnection;
class QSqlQuery;
class ResultTable;

// Whether statements run as one transaction (all land or none) or each on
// its own.
enum class Transaction { Together, EachAlone };

// What a look-up for one row found: the query may also fail, and then the
// user has been told why.
enum class Presence { Found, Missing, Failed };

// What an insert did: a row that a unique index refuses is Duplicate.
enum class Insertion { Done, Duplicate, Failed };

// What an update or delete did: NoRow when it matched no row.
enum class RowChange { Done, NoRow, Failed };

// One database action of a window: connects through the window's
// DatabaseConnection when made (the user is told when it cannot), runs
// queries and statements with their values bound, and always closes again
// when it ends. Failures are reported to the user through the connection's
// ReportFailure; the calls return false then. Only the first failure while
// the connection is open is reported, so that one action shows one message.
//
//     DatabaseSession session(m_Conn);
//     QStringList names;
//     if (session.QueryColumn(sql, QStringLiteral("NAME"), &names)) ...
class DatabaseSession
{
public:
    explicit DatabaseSession(DatabaseConnection &conn);
    ~DatabaseSession();
    DatabaseSession(const DatabaseSession &) = delete;
    DatabaseSession &operator=(const DatabaseSession &) = delete;

    bool IsOpen() const { return m_Open; }
    // The kind of store the session reached, for the few texts that differ.
    SqlDialect Dialect() const;

    // The named columns of every row, in the order the query gives them; a
    // column the result lacks reads empty, as does NULL.
    bool QueryRows(const SqlStatement &sql, const QStringList &columns, QList<QStringList> *rows);
    bool QueryColumn(const SqlStatement &sql, const QString &column, QStringList *values);
    // Fills table with a row for every row of the result: the text of each
    // column's field (empty for an empty field) and, when idField is given,
    // the row's id from that column. The table keeps its columns; its earlier
    // rows are dropped, also when the query fails.
    bool QueryTable(const SqlStatement &sql, ResultTable *table, const QString &idField = QString());
    Presence FindRow(const SqlStatement &sql);

    // rowsAffected, when given, receives the number of rows changed.
    bool Execute(const SqlStatement &sql, int *rowsAffected = nullptr);
    // Stops at the first failing statement; Together takes back what ran.
    bool ExecuteAll(const SqlStatements &statements, Transaction mode);
    // A refusal by a unique index is left to the caller to tell; any other
    // failure is reported.
    Insertion Insert(const SqlStatement &sql);
    // Runs the insert only when the check finds no row (Duplicate otherwise).
    Insertion InsertUnlessFound(const SqlStatement &check, const SqlStatement &insert);
    RowChange Change(const SqlStatement &sql);

    // Statements between these land together; a session that ends inside a
    // transaction takes it back.
    bool BeginTransaction();
    bool CommitTransaction();
    void RollbackTransaction();

private:
    using RowTaker = std::function<void(qint64 id, const QStringList &texts)>;
    // Runs a query forward-only; a failure is reported.
    bool runQuery(QSqlQuery &query, const SqlStatement &sql);
    // Hands take the texts of fields (empty for an empty field) and the id
    // from idField of every row; a failure is reported.
    bool readRows(const SqlStatement &sql, const QStringList &fields, const QString &idField, const RowTaker &take);
    bool readSQLiteRows(const SqlStatement &sql, const QStringList &fields, const QString &idField,
                        const RowTaker &take);

    DatabaseConnection &m_Conn;
    bool m_Open = false;
    bool m_InTransaction = false;
};

// One action in a session of its own: open, run, close.
bool QueryRows(DatabaseConnection &conn, const SqlStatement &sql, const QStringList &columns,
               QList<QStringList> *rows);
bool QueryColumn(DatabaseConnection &conn, const SqlStatement &sql, const QString &column, QStringList *values);
bool QueryTable(DatabaseConnection &conn, const SqlStatement &sql, ResultTable *table,
                const QString &idField = QString());
bool ExecuteAll(DatabaseConnection &conn, const SqlStatements &statements, Transaction mode);

// Runs statements one after the other on an open connection, stopping at the
// first that fails (reported), with no transaction of its own.
bool ExecuteStatements(DatabaseConnection &connection, const SqlStatements &statements);
