/*
 * Runs one SQL text on a CAdoConnection through a fresh QSqlQuery, after the connection has
 * adjusted the text for its dialect. SetConnection and SetCommandText come before Execute or
 * ExecuteInsert. Both share run, and they differ only in whether a duplicate-key refusal is
 * reported.
 */
#include "AdoCommand.h"

#include "AdoConnection.h"
#include "DatabaseError.h"

#include <QSqlError>
#include <QSqlQuery>

void CAdoCommand::SetConnection(CAdoConnection *connection)
{
    m_Connection = connection;
}

bool CAdoCommand::SetCommandText(const QString &sql)
{
    m_CommandText = sql;
    return true;
}

bool CAdoCommand::Execute(long)
{
    return run(true);
}

bool CAdoCommand::ExecuteInsert()
{
    return run(false);
}

bool CAdoCommand::run(bool reportDuplicates)
{
    // These are cleared first, so a failure, a closed connection included, never leaves the
    // previous statement's outcome.
    m_RecordsAffected = 0;
    m_RefusedAsDuplicate = false;
    if (!m_Connection || !m_Connection->IsOpen())
        return false;
    QSqlQuery query(m_Connection->Database());
    if (!query.exec(m_Connection->StatementText(m_CommandText))) {
        m_RefusedAsDuplicate = IsDuplicateKeyError(query.lastError());
        if (reportDuplicates || !m_RefusedAsDuplicate)
            m_Connection->ReportFailure(query.lastError());
        return false;
    }
    m_RecordsAffected = query.numRowsAffected();
    return true;
}
