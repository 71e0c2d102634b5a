#pragma once

#include "AdoTypes.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

// One database connection. Each object has its own Qt connection name, so two
// windows never share a connection.
class CAdoConnection
{
public:
    CAdoConnection();
    ~CAdoConnection();
    CAdoConnection(const CAdoConnection &) = delete;
    CAdoConnection &operator=(const CAdoConnection &) = delete;

    // An Access file through the platform's Access ODBC driver.
    bool ConnectAccess(const QString &filePath, const QString &password,
                       long options = adConnectUnspecified);
    // A SQL Server database through ODBC (FreeTDS outside Windows).
    bool ConnectSQLServer(const QString &server, const QString &database, const QString &user,
                          const QString &password, long options = adConnectUnspecified);
    // An existing SQLite file; a missing file is not created.
    bool ConnectSQLite(const QString &filePath);
    // A PostgreSQL database; an empty port means the server's default.
    bool ConnectPostgreSQL(const QString &host, const QString &port, const QString &database,
                           const QString &user, const QString &password);

    bool IsOpen() const;
    void Close();

    // Writes between BeginTrans and CommitTrans land together or not at all.
    bool BeginTrans();
    bool CommitTrans();
    bool RollbackTrans();

    // The database's own text for the last failure of this connection.
    QString ErrorText() const { return m_ErrorText; }
    QSqlDatabase Database() const;

private:
    bool open(const QString &driver, const std::function<void(QSqlDatabase &)> &configure);
    void removeDatabase();

    QString m_Name;
    QString m_ErrorText;
};
