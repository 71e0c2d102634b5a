/*
 * A DatabaseSession connects the window's DatabaseConnection when it is made and closes it when it
 * ends, first rolling back a transaction it began and did not finish. Reads go through readRows,
 * which reads straight through SQLite's own library when the connection allows it and otherwise
 * uses a forward-only QSqlQuery; each row is handed to a callback, and QueryRows, QueryColumn and
 * QueryTable use it to fill their outputs. Writes run each SqlStatement on a fresh QSqlQuery. A
 * failing query or statement goes to the connection's ReportFailure, except a unique-key refusal
 * in Insert. The free functions make a temporary session, so each call opens and closes the
 * connection once.
 */
#include "DatabaseSession.h"

#include "DatabaseConnection.h"
#include "DatabaseError.h"
#include "ResultTable.h"
#include "SQLiteRows.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The text of a value as the windows show it: NULL reads as the empty text.
QString textOf(const QSqlQuery &query, int index)
{
    // -1 stands for a column the result lacks or an empty column name; it reads as the empty text.
    if (index < 0)
        return {};
    const QVariant value = query.value(index);
    return value.isNull() ? QString() : value.toString();
}

QList<int> indexesOf(const QSqlRecord &record, const QStringList &columns)
{
    QList<int> indexes;
    indexes.reserve(columns.size());
    for (const QString &column : columns)
        indexes << (column.isEmpty() ? -1 : record.indexOf(column));
    return indexes;
}

QStringList rowTexts(const QSqlQuery &query, const QList<int> &indexes)
{
    QStringList row;
    row.reserve(indexes.size());
    for (const int index : indexes)
        row << textOf(query, index);
    return row;
}

// In the table's column order, so each row's texts line up with its columns.
QStringList fieldsOf(const ColumnTable &columns)
{
    QStringList fields;
    for (const ResultColumn &column : columns)
        fields << column.field;
    return fields;
}

} // namespace

DatabaseSession::DatabaseSession(DatabaseConnection &conn)
    : m_Conn(conn)
    , m_Open(conn.ConnectDatabase())
{
}

DatabaseSession::~DatabaseSession()
{
    // Rolled back before Close so that an unfinished transaction never lands.
    if (m_InTransaction)
        RollbackTransaction();
    m_Conn.Close();
}

SqlDialect DatabaseSession::Dialect() const
{
    return m_Conn.Dialect();
}

bool DatabaseSession::runQuery(QSqlQuery &query, const SqlStatement &sql)
{
    // Both the session's own flag and the live state of the connection are checked.
    if (!m_Open || !m_Conn.IsOpen())
        return false;
    // Each row is read once, without the driver keeping a copy of the result.
    query.setForwardOnly(true);
    if (sql.Run(query))
        return true;
    m_Conn.ReportFailure(query.lastError());
    return false;
}

bool DatabaseSession::readRows(const SqlStatement &sql, const QStringList &fields, const QString &idField,
                               const RowTaker &take)
{
    if (!m_Open || !m_Conn.IsOpen())
        return false;
    // The SQLite path gives the same rows and the same -1 and NULL rules as the QSqlQuery path
    // below.
    if (SQLiteRows::CanRead(m_Conn.Database()))
        return readSQLiteRows(sql, fields, idField, take);
    QSqlQuery query(m_Conn.Database());
    if (!runQuery(query, sql))
        return false;
    const QList<int> indexes = indexesOf(query.record(), fields);
    // A missing or unnamed id column gives -1, and then every row's id is 0.
    const int idIndex = idField.isEmpty() ? -1 : query.record().indexOf(idField);
    while (query.next())
        take(idIndex < 0 ? 0 : query.value(idIndex).toLongLong(), rowTexts(query, indexes));
    return true;
}

bool DatabaseSession::readSQLiteRows(const SqlStatement &sql, const QStringList &fields, const QString &idField,
                                     const RowTaker &take)
{
    SQLiteRows rows(m_Conn.Database());
    // Failures to prepare or bind are reported before any row is read.
    if (!rows.Run(sql)) {
        m_Conn.ReportFailure(rows.Error());
        return false;
    }
    QList<int> indexes;
    indexes.reserve(fields.size());
    // Text(-1) reads empty and Integer(-1) gives 0, as in the QSqlQuery path.
    for (const QString &field : fields)
        indexes << (field.isEmpty() ? -1 : rows.ColumnIndex(field));
    const int idIndex = idField.isEmpty() ? -1 : rows.ColumnIndex(idField);
    while (rows.Next()) {
        QStringList texts;
        texts.reserve(indexes.size());
        for (const int index : std::as_const(indexes))
            texts << rows.Text(index);
        take(rows.Integer(idIndex), texts);
    }
    // Next returns false both at the end and on a failure, so the error is checked after the loop;
    // rows already handed to take stay with the caller.
    if (rows.Error().isValid()) {
        m_Conn.ReportFailure(rows.Error());
        return false;
    }
    return true;
}

bool DatabaseSession::QueryRows(const SqlStatement &sql, const QStringList &columns, QList<QStringList> *rows)
{
    // Cleared first, so a query that fails leaves no earlier rows behind.
    rows->clear();
    return readRows(sql, columns, QString(), [rows](qint64, const QStringList &texts) { rows->append(texts); });
}

bool DatabaseSession::QueryColumn(const SqlStatement &sql, const QString &column, QStringList *values)
{
    values->clear();
    // A single field, so each row's texts hold exactly one entry.
    return readRows(sql, {column}, QString(),
                    [values](qint64, const QStringList &texts) { values->append(texts.constFirst()); });
}

bool DatabaseSession::QueryTable(const SqlStatement &sql, ResultTable *table, const QString &idField)
{
    // Rows are dropped before the query runs; the columns stay.
    table->RemoveAllRows();
    return readRows(sql, fieldsOf(table->Columns()), idField,
                    [table](qint64 id, const QStringList &texts) { table->Append(id, texts); });
}

Presence DatabaseSession::FindRow(const SqlStatement &sql)
{
    // The open state is checked inside runQuery; only whether a first row exists matters.
    QSqlQuery query(m_Conn.Database());
    if (!runQuery(query, sql))
        return Presence::Failed;
    return query.next() ? Presence::Found : Presence::Missing;
}

bool DatabaseSession::Execute(const SqlStatement &sql, int *rowsAffected)
{
    // Zero first, so the caller sees 0 when nothing ran or the statement failed.
    if (rowsAffected)
        *rowsAffected = 0;
    if (!m_Open)
        return false;
    QSqlQuery query(m_Conn.Database());
    // Runs on the connection directly: unlike runQuery, only the session's flag is checked.
    if (!sql.Run(query)) {
        m_Conn.ReportFailure(query.lastError());
        return false;
    }
    if (rowsAffected)
        *rowsAffected = query.numRowsAffected();
    return true;
}

bool DatabaseSession::ExecuteAll(const SqlStatements &statements, Transaction mode)
{
    if (!m_Open)
        return false;
    // Each statement lands on its own; those before a failure stay.
    if (mode == Transaction::EachAlone)
        return ExecuteStatements(m_Conn, statements);
    // When no transaction can begin, nothing runs.
    if (!m_Conn.BeginTrans())
        return false;
    if (!ExecuteStatements(m_Conn, statements)) {
        // A failing statement takes back every earlier one of the list.
        m_Conn.RollbackTrans();
        return false;
    }
    // The result is the commit's, so a failed commit also returns false.
    return m_Conn.CommitTrans();
}

Insertion DatabaseSession::Insert(const SqlStatement &sql)
{
    if (!m_Open)
        return Insertion::Failed;
    QSqlQuery query(m_Conn.Database());
    if (sql.Run(query))
        return Insertion::Done;
    // Left unreported so the caller can word the duplicate itself.
    if (IsDuplicateKeyError(query.lastError()))
        return Insertion::Duplicate;
    m_Conn.ReportFailure(query.lastError());
    return Insertion::Failed;
}

Insertion DatabaseSession::InsertUnlessFound(const SqlStatement &check, const SqlStatement &insert)
{
    // Two steps: a row added by someone else between the check and the insert can still reach
    // Insert, which then gives Duplicate only when a unique index refuses it.
    switch (FindRow(check)) {
    case Presence::Found: return Insertion::Duplicate;
    case Presence::Failed: return Insertion::Failed;
    case Presence::Missing: break;
    }
    return Insert(insert);
}

RowChange DatabaseSession::Change(const SqlStatement &sql)
{
    int rows = 0;
    if (!Execute(sql, &rows))
        return RowChange::Failed;
    // NoRow also covers a count of -1, which Qt gives when the number cannot be determined.
    return rows > 0 ? RowChange::Done : RowChange::NoRow;
}

bool DatabaseSession::BeginTransaction()
{
    // True only when this session began a transaction, so the destructor rolls back nothing it did
    // not start.
    m_InTransaction = m_Open && m_Conn.BeginTrans();
    return m_InTransaction;
}

bool DatabaseSession::CommitTransaction()
{
    // Cleared before the commit, so even after a failed commit the destructor does not roll back.
    m_InTransaction = false;
    return m_Conn.CommitTrans();
}

void DatabaseSession::RollbackTransaction()
{
    m_InTransaction = false;
    m_Conn.RollbackTrans();
}

bool QueryRows(DatabaseConnection &conn, const SqlStatement &sql, const QStringList &columns,
               QList<QStringList> *rows)
{
    // The temporary session connects and closes within this call.
    return DatabaseSession(conn).QueryRows(sql, columns, rows);
}

bool QueryColumn(DatabaseConnection &conn, const SqlStatement &sql, const QString &column, QStringList *values)
{
    return DatabaseSession(conn).QueryColumn(sql, column, values);
}

bool QueryTable(DatabaseConnection &conn, const SqlStatement &sql, ResultTable *table, const QString &idField)
{
    return DatabaseSession(conn).QueryTable(sql, table, idField);
}

bool ExecuteAll(DatabaseConnection &conn, const SqlStatements &statements, Transaction mode)
{
    return DatabaseSession(conn).ExecuteAll(statements, mode);
}

bool ExecuteStatements(DatabaseConnection &connection, const SqlStatements &statements)
{
    // Each statement gets its own QSqlQuery; those that ran before a failure stay unless the
    // caller holds a transaction.
    for (const SqlStatement &sql : statements) {
        QSqlQuery query(connection.Database());
        if (!sql.Run(query)) {
            connection.ReportFailure(query.lastError());
            return false;
        }
    }
    return true;
}
