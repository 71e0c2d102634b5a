#include "AdoRecordSet.h"

#include "AdoConnection.h"
#include "DatabaseError.h"

#include <QSqlError>

void CAdoRecordSet::SetAdoConnection(CAdoConnection *connection)
{
    m_Connection = connection;
}

bool CAdoRecordSet::Open(const QString &sql, long, ADODB::CursorTypeEnum, ADODB::LockTypeEnum)
{
    Close();
    if (!m_Connection || !m_Connection->IsOpen())
        return false;
    m_Query = QSqlQuery(m_Connection->Database());
    // A scrollable result: MoveFirst may go back, and other statements may run
    // on the connection while the rows are read.
    m_Query.setForwardOnly(false);
    if (!m_Query.exec(m_Connection->StatementText(sql))) {
        ReportDatabaseError(m_Query.lastError().text());
        Close();
        return false;
    }
    m_Columns = m_Query.record();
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
    value.clear();
    if (IsEOF())
        return false;
    const int index = m_Columns.indexOf(column);
    if (index < 0)
        return false;
    const QVariant field = m_Query.value(index);
    if (!field.isNull())
        value = field.toString();
    return true;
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
