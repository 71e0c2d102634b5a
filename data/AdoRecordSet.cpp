/*
 * Wraps a QSqlQuery on the connection given to SetAdoConnection and reads it record by record;
 * reads past the end or on an unknown column give empty text. Open drops any previous result, runs
 * the dialect-adjusted text, keeps the column layout for name lookups and steps onto the first
 * row. Every GetCollect form ends in the by-index one.
 */
#include "AdoRecordSet.h"

#include "AdoConnection.h"
#include "DatabaseError.h"

#include <QSqlError>

void CAdoRecordSet::SetAdoConnection(CAdoConnection *connection)
{
    m_Connection = connection;
}

bool CAdoRecordSet::Open(const QString &sql, long, ADODB::CursorTypeEnum cursorType, ADODB::LockTypeEnum)
{
    // The old result is dropped first, so a failing Open leaves the set at its end.
    Close();
    if (!m_Connection || !m_Connection->IsOpen())
        return false;
    m_Query = QSqlQuery(m_Connection->Database());
    // A static cursor gives a scrollable result: MoveFirst may go back, and
    // other statements may run on the connection while the rows are read. A
    // forward-only one reads each row once, without keeping a copy.
    m_Query.setForwardOnly(cursorType == ADODB::adOpenForwardOnly);
    if (!m_Query.exec(m_Connection->StatementText(sql))) {
        m_Connection->ReportFailure(m_Query.lastError());
        Close();
        return false;
    }
    m_Columns = m_Query.record();
    // Stepping onto the first row here lets IsEOF be true at once for an empty result.
    m_Query.next();
    return true;
}

bool CAdoRecordSet::MoveFirst()
{
    if (!m_Query.isActive())
        return false;
    return m_Query.first();
}

bool CAdoRecordSet::MoveNext()
{
    return m_Query.isActive() && m_Query.next();
}

bool CAdoRecordSet::IsEOF() const
{
    return !m_Query.isActive() || !m_Query.isValid();
}

bool CAdoRecordSet::GetCollect(const QString &column, QString &value) const
{
    const int index = ColumnIndex(column);
    value = GetCollect(index);
    // Returns false both for an unknown column and past the end; value is then empty.
    return index >= 0 && !IsEOF();
}

int CAdoRecordSet::ColumnIndex(const QString &column) const
{
    return m_Columns.indexOf(column);
}

QString CAdoRecordSet::GetCollect(int columnIndex) const
{
    if (columnIndex < 0 || IsEOF())
        return {};
    const QVariant field = m_Query.value(columnIndex);
    return field.isNull() ? QString() : field.toString();
}

QString CAdoRecordSet::GetCollect(const QString &column) const
{
    QString value;
    GetCollect(column, value);
    return value;
}

void CAdoRecordSet::Close()
{
    m_Query = QSqlQuery();
    m_Columns = QSqlRecord();
}
