#pragma once

#include "AdoTypes.h"
#include "SqlDialect.h"

#include <QSqlDatabase>
#include <QSqlError>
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

    // The kind of store the last Connect call reached for.
    SqlDialect Dialect() const { return m_Dialect; }
    // A statement as this store takes it: on SQL Server its text literals
    // become N'…'.
    QString StatementText(const QString &sql) const;

    // The database's own text for the last failure of this connection.
    QString ErrorText() const { return m_ErrorText; }
    // The driver's error of the last failed Connect call.
    QSqlError ConnectError() const { return m_ConnectError; }

    // Tells the user of a failed query or statement, once for each time the
    // connection is opened: one action reports one failure, however many of
    // its statements then fail too.
    void ReportFailure(const QSqlError &error);
    QSqlDatabase Database() const;

private:
    bool open(const QString &driver, const std::function<void(QSqlDatabase &)> &configure);
    void removeDatabase();

    QString m_Name;
    QString m_ErrorText;
    QSqlError m_ConnectError;
    bool m_FailureReported = false;
    SqlDialect m_Dialect = SqlDialect::SQLite;
};
