/*
 * Scopes one database action. The constructor calls ConnectDatabase and remembers whether the
 * connection opened; the destructor rolls back an unfinished transaction, then closes the record
 * set and the connection. Each method does nothing useful when the open failed, and all of them
 * share the AdoConn's record set and command. The free functions make a throwaway session for a
 * single call.
 */
#include "DatabaseSession.h"


#include "AdoConn.h"
#include "ResultTable.h"

DatabaseSession::DatabaseSession(AdoConn &conn)
    : m_Conn(conn)
    , m_Open(conn.ConnectDatabase() != 0)
{
}

DatabaseSession::~DatabaseSession()
{
    // A transaction begun but neither committed nor rolled back, for example after an early
    // return, is undone here.
    if (m_InTransaction)
        RollbackTransaction();
    m_Conn.m_RecordSet.Close();
    m_Conn.m_Connection.Close();
}

SqlDialect DatabaseSession::Dialect() const
{
    return m_Conn.m_Connection.Dialect();
}

bool DatabaseSession::QueryRows(const QString &sql, const QStringList &columns, QList<QStringList> *rows)
{
    rows->clear();
    CAdoRecordSet &records = m_Conn.m_RecordSet;
    if (!m_Open || !records.Open(sql, 1, ADODB::adOpenForwardOnly, ADODB::adLockOptimistic))
        return false;
    // Column positions are looked up once; a name the result lacks gives -1, and its cells read
    // empty.
    QList<int> indexes;
    for (const QString &column : columns)
        indexes << records.ColumnIndex(column);
    for (; !records.IsEOF(); records.MoveNext()) {
        QStringList row;
        row.reserve(indexes.size());
        for (const int index : std::as_const(indexes))
            row << records.GetCollect(index);
        rows->append(row);
    }
    records.Close();
    return true;
}

bool DatabaseSession::QueryTable(const QString &sql, ResultTable *table, const QString &idField)
{
    table->RemoveAllRows();
    CAdoRecordSet &records = m_Conn.m_RecordSet;
    if (!m_Open || !records.Open(sql, 1, ADODB::adOpenForwardOnly, ADODB::adLockOptimistic))
        return false;
    QList<int> indexes;
    for (const ResultColumn &column : table->Columns())
        indexes << (column.field.isEmpty() ? -1 : records.ColumnIndex(column.field));
    const int idIndex = idField.isEmpty() ? -1 : records.ColumnIndex(idField);
    QStringList texts;
    for (; !records.IsEOF(); records.MoveNext()) {
        texts.clear();
        for (const int index : std::as_const(indexes))
            texts << records.GetCollect(index);
        // Without an id column every row gets id 0; an id that is not a number also becomes 0
        // through toLongLong.
        table->Append(idIndex < 0 ? 0 : records.GetCollect(idIndex).toLongLong(), texts);
    }
    records.Close();
    return true;
}

bool DatabaseSession::QueryColumn(const QString &sql, const QString &column, QStringList *values)
{
    values->clear();
    QList<QStringList> rows;
    if (!QueryRows(sql, {column}, &rows))
        return false;
    values->reserve(rows.size());
    for (const QStringList &row : std::as_const(rows))
        values->append(row.constFirst());
    return true;
}

Presence DatabaseSession::FindRow(const QString &sql)
{
    CAdoRecordSet &records = m_Conn.m_RecordSet;
    if (!m_Open || !records.Open(sql, 1, ADODB::adOpenStatic, ADODB::adLockOptimistic))
        return Presence::Failed;
    const bool found = !records.IsEOF();
    records.Close();
    return found ? Presence::Found : Presence::Missing;
}

bool DatabaseSession::Execute(const QString &sql, int *rowsAffected)
{
    if (!m_Open)
        return false;
    m_Conn.m_Command.SetCommandText(sql);
    const bool done = m_Conn.m_Command.Execute(1);
    if (rowsAffected)
        *rowsAffected = done ? m_Conn.m_Command.RecordsAffected() : 0;
    return done;
}

bool DatabaseSession::ExecuteAll(const QStringList &statements, Transaction mode)
{
    if (!m_Open)
        return false;
    CAdoConnection &connection = m_Conn.m_Connection;
    if (mode == Transaction::EachAlone)
        return ExecuteStatements(connection, statements);
    if (!connection.BeginTrans())
        return false;
    if (!ExecuteStatements(connection, statements)) {
        // The failing statement was already reported by the command, so this rollback adds no
        // second message.
        connection.RollbackTrans();
        return false;
    }
    // When the commit fails, CommitTrans reports it and rolls back by itself.
    return connection.CommitTrans();
}

Insertion DatabaseSession::Insert(const QString &sql)
{
    if (!m_Open)
        return Insertion::Failed;
    CAdoCommand &command = m_Conn.m_Command;
    command.SetCommandText(sql);
    if (command.ExecuteInsert())
        return Insertion::Done;
    return command.RefusedAsDuplicate() ? Insertion::Duplicate : Insertion::Failed;
}

Insertion DatabaseSession::InsertUnlessFound(const QString &check, const QString &insert)
{
    // When the check query fails, nothing is inserted. A found row is answered as a duplicate
    // without touching the table.
    switch (FindRow(check)) {
    case Presence::Found: return Insertion::Duplicate;
    case Presence::Failed: return Insertion::Failed;
    case Presence::Missing: break;
    }
    return Insert(insert);
}

RowChange DatabaseSession::Change(const QString &sql)
{
    int rows = 0;
    if (!Execute(sql, &rows))
        return RowChange::Failed;
    // Zero rows is its own outcome, for example an UPDATE whose WHERE matched nothing.
    return rows > 0 ? RowChange::Done : RowChange::NoRow;
}

bool DatabaseSession::BeginTransaction()
{
    m_InTransaction = m_Open && m_Conn.m_Connection.BeginTrans();
    return m_InTransaction;
}

bool DatabaseSession::CommitTransaction()
{
    // The flag is cleared first, so the destructor never rolls back after a commit, even one that
    // failed, since CommitTrans has then rolled back already.
    m_InTransaction = false;
    return m_Conn.m_Connection.CommitTrans();
}

void DatabaseSession::RollbackTransaction()
{
    m_InTransaction = false;
    m_Conn.m_Connection.RollbackTrans();
}

bool QueryRows(AdoConn &conn, const QString &sql, const QStringList &columns, QList<QStringList> *rows)
{
    return DatabaseSession(conn).QueryRows(sql, columns, rows);
}

bool QueryColumn(AdoConn &conn, const QString &sql, const QString &column, QStringList *values)
{
    return DatabaseSession(conn).QueryColumn(sql, column, values);
}

bool ExecuteAll(AdoConn &conn, const QStringList &statements, Transaction mode)
{
    return DatabaseSession(conn).ExecuteAll(statements, mode);
}

bool ExecuteStatements(CAdoConnection &connection, const QStringList &statements)
{
    // A separate command on the given connection lets this run on any CAdoConnection; the first
    // failing statement stops the rest.
    CAdoCommand command;
    command.SetConnection(&connection);
    for (const QString &sql : statements) {
        command.SetCommandText(sql);
        if (!command.Execute(1))
            return false;
    }
    return true;
}
