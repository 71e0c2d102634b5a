#pragma once

#include <QString>

class CAdoConnection;

// Runs one statement (INSERT, UPDATE, DELETE, BACKUP, CREATE) on a connection.
class CAdoCommand
{
public:
    void SetConnection(CAdoConnection *connection);
    bool SetCommandText(const QString &sql);

    // Runs the statement; a failure is reported to the user and returns false.
    bool Execute(long options = 1);
    // Like Execute, except that a row refused by a unique index is not
    // reported: it returns false and RefusedAsDuplicate() says so.
    bool ExecuteInsert();
    // Rows changed by the last successful Execute.
    int RecordsAffected() const { return m_RecordsAffected; }
    bool RefusedAsDuplicate() const { return m_RefusedAsDuplicate; }

private:
    bool run(bool reportDuplicates);

    CAdoConnection *m_Connection = nullptr;
    QString m_CommandText;
    int m_RecordsAffected = 0;
    bool m_RefusedAsDuplicate = false;
};
