/*
 * Opens its own connection, appends the column of each row, and closes the recordset and
 * connection. A query that fails to open still returns true, with values left empty.
 */
#include "ColumnQuery.h"

#include "AdoConn.h"

bool QueryColumn(AdoConn &conn, const QString &sql, const QString &column, QStringList *values)
{
    values->clear();
    if (!conn.ConnectDatabase())
        return false;
    if (conn.m_RecordSet.Open(sql, 1, ADODB::adOpenStatic, ADODB::adLockOptimistic)) {
        for (; !conn.m_RecordSet.IsEOF(); conn.m_RecordSet.MoveNext())
            values->append(conn.m_RecordSet.GetCollect(column));
    }
    conn.m_RecordSet.Close();
    conn.m_Connection.Close();
    return true;
}
