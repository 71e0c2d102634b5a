#pragma once

#include "AdoCommand.h"
#include "AdoConnection.h"
#include "AdoRecordSet.h"

#include <QString>

// The settings of Config.dat together with the connection, record set and
// command of one window. Every database action starts with ConnectDatabase
// and ends with m_Connection.Close().
class AdoConn
{
public:
    AdoConn();
    virtual ~AdoConn();

    // Reads Config.dat afresh and opens the connection it names. Returns 1 when
    // open; otherwise shows why and returns 0.
    int ConnectDatabase();

    QString m_DataType;
    QString m_AccessPath;
    QString m_ServerIp;
    QString m_DataBase;
    QString m_UserName;
    QString m_PassWord;
    // Settings of the embedded and PostgreSQL stores.
    QString m_SQLitePath;
    QString m_Port;

    CAdoConnection m_Connection;
    CAdoRecordSet m_RecordSet;
    CAdoCommand m_Command;

private:
    void readSettings();
    bool connect();
    // The server as the user knows it: host:port for PostgreSQL, the
    // configured address (which may carry its port) for SQL Server.
    QString serverAddress() const;
};

// Password of the Access database file.
inline constexpr char AccessDatabasePassword[] = "kqd52916374";
