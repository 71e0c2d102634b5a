#pragma once

#include "SqlDialect.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <functional>

// The database of one window: the settings of Config.dat and a connection
// of its own Qt connection name, so that two windows never share one. Every
// database action starts with ConnectDatabase and ends with Close
// (DatabaseSession does both).
class DatabaseConnection
{
public:
    DatabaseConnection();
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection &) = delete;
    DatabaseConnection &operator=(const DatabaseConnection &) = delete;

    // Reads Config.dat afresh and opens the connection it names. True when
    // open; otherwise the user has been shown why.
    bool ConnectDatabase();

    // An Access file through the platform's Access ODBC driver.
    bool ConnectAccess(const QString &filePath, const QString &password);
    // A SQL Server database through ODBC (FreeTDS outside Windows).
    bool ConnectSQLServer(const QString &server, const QString &database, const QString &user,
                          const QString &password);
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
    // The database's own text for the last failure of this connection.
    QString ErrorText() const { return m_ErrorText; }
    // The driver's error of the last failed Connect call.
    QSqlError ConnectError() const { return m_ConnectError; }

    // Tells the user of a failed query or statement, once for each time the
    // connection is opened: one action reports one failure, however many of
    // its statements then fail too.
    void ReportFailure(const QSqlError &error);
    QSqlDatabase Database() const;

    // The settings Config.dat held at the last ConnectDatabase.
    QString m_DataType;
    QString m_AccessPath;
    QString m_ServerIp;
    QString m_DataBase;
    QString m_UserName;
    QString m_PassWord;
    QString m_SQLitePath;
    QString m_Port;

private:
    void readSettings();
    bool connectConfigured();
    // The server as the user knows it: host:port for PostgreSQL, the
    // configured address (which may carry its port) for SQL Server.
    QString serverAddress() const;
    bool open(const QString &driver, const std::function<void(QSqlDatabase &)> &configure);
    void removeDatabase();

    QString m_Name;
    QString m_ErrorText;
    QSqlError m_ConnectError;
    bool m_FailureReported = false;
    SqlDialect m_Dialect = SqlDialect::SQLite;
};

// Password of the Access database file.
inline constexpr char AccessDatabasePassword[] = "kqd52916374";
