#pragma once

#include "SqlDialect.h"

#include <QList>
#include <QString>
#include <QStringList>

class AdoConn;
class CAdoConnection;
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

// One database action of a window: connects through the window's AdoConn
// when made (the user is told when it cannot), runs queries and statements,
// and always closes again when it ends. Failures are reported to the user
// by the connection and the record set; the calls return false then. Only
// the first failure while the connection is open is reported, so that one
// action shows one message.
//
//     DatabaseSession session(m_Conn);
//     QStringList names;
//     if (session.QueryColumn(sql, QStringLiteral("FWDD"), &names)) ...
class DatabaseSession
{
public:
    explicit DatabaseSession(AdoConn &conn);
    ~DatabaseSession();
    DatabaseSession(const DatabaseSession &) = delete;
    DatabaseSession &operator=(const DatabaseSession &) = delete;

    bool IsOpen() const { return m_Open; }
    // The kind of store the session reached, for the few texts that differ.
    SqlDialect Dialect() const;

    // The named columns of every row, in the order the query gives them.
    bool QueryRows(const QString &sql, const QStringList &columns, QList<QStringList> *rows);
    bool QueryColumn(const QString &sql, const QString &column, QStringList *values);
    // Appends a row to the table for every row the query gives: the text of
    // each column's field (the empty text where a column has no field), and
    // the id read from idField when one is named. The table comes with its
    // columns set; its rows are dropped first.
    bool QueryTable(const QString &sql, ResultTable *table, const QString &idField = QString());
    Presence FindRow(const QString &sql);

    // rowsAffected, when given, receives the number of rows changed.
    bool Execute(const QString &sql, int *rowsAffected = nullptr);
    // Stops at the first failing statement; Together takes back what ran.
    bool ExecuteAll(const QStringList &statements, Transaction mode);
    // A refusal by a unique index is left to the caller to tell; any other
    // failure is reported.
    Insertion Insert(const QString &sql);
    // Runs the insert only when the check finds no row (Duplicate otherwise).
    Insertion InsertUnlessFound(const QString &check, const QString &insert);
    RowChange Change(const QString &sql);

    // Statements between these land together; a session that ends inside a
    // transaction takes it back.
    bool BeginTransaction();
    bool CommitTransaction();
    void RollbackTransaction();

private:
    AdoConn &m_Conn;
    bool m_Open = false;
    bool m_InTransaction = false;
};

// One action in a session of its own: open, run, close.
bool QueryRows(AdoConn &conn, const QString &sql, const QStringList &columns, QList<QStringList> *rows);
bool QueryColumn(AdoConn &conn, const QString &sql, const QString &column, QStringList *values);
bool ExecuteAll(AdoConn &conn, const QStringList &statements, Transaction mode);

// Runs statements one after the other on an open connection, stopping at the
// first that fails, with no transaction of its own.
bool ExecuteStatements(CAdoConnection &connection, const QStringList &statements);
