/*
 * Reads the connection settings from the configuration file each time ConnectDatabase is called
 * and opens the matching kind of store on the member connection; the constructor has already tied
 * the record set and the command to that connection. readSettings fills the public fields, and
 * connect picks the Connect call by m_DataType. On failure, ConnectDatabase chooses between an
 * unreachable-server message and a configuration message for the store type.
 */
#include "AdoConn.h"

#include "ConfigFile.h"
#include "DatabaseError.h"
#include "MessageSeam.h"
#include "MessageTitles.h"
#include "PasswordScrambler.h"

#include <QDir>

namespace {

// An unrecognised or empty type gets the generic configuration text.
QString failureMessage(const QString &dataType)
{
    if (dataType == QLatin1String(ConfigFile::TypeAccess))
        return QStringLiteral("Access 2003 数据库配置错误，请联系开发商！");
    if (dataType == QLatin1String(ConfigFile::TypeSqlServer))
        return QStringLiteral("SQL Server 2000 数据库配置错误，请联系开发商！");
    if (dataType == QLatin1String(ConfigFile::TypeSQLite))
        return QStringLiteral("SQLite 数据库配置错误，请联系开发商！");
    if (dataType == QLatin1String(ConfigFile::TypePostgreSQL))
        return QStringLiteral("PostgreSQL 数据库配置错误，请联系开发商！");
    return QStringLiteral("数据库配置错误，请联系开发商！");
}

// Only these two types reach a server over the network, so only they can be classed as out of
// reach.
bool isServerType(const QString &dataType)
{
    return dataType == QLatin1String(ConfigFile::TypePostgreSQL) || dataType == QLatin1String(ConfigFile::TypeSqlServer);
}

QString unreachableMessage(const QString &address, const QString &driverText)
{
    return QStringLiteral("无法连接数据库服务器 %1。\n\n本次操作没有完成，数据没有保存。\n"
                          "请检查数据库服务器是否已启动、连接设置是否正确。\n\n%2")
        .arg(address, driverText);
}

// A relative SQLite path is taken from the current directory; either
// separator may be used.
QString sqlitePath(const QString &configured)
{
    QString path = configured;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // An empty setting stays empty instead of becoming the current directory's own path.
    return path.isEmpty() ? path : QDir::current().absoluteFilePath(path);
}

} // namespace

AdoConn::AdoConn()
{
    m_RecordSet.SetAdoConnection(&m_Connection);
    m_Command.SetConnection(&m_Connection);
}

AdoConn::~AdoConn() = default;

int AdoConn::ConnectDatabase()
{
    readSettings();
    if (connect())
        return 1;
    // Settings that cannot work are the developer's to mend; a server that
    // is down or out of reach is the depot's to check.
    const QSqlError error = m_Connection.ConnectError();
    // For example, a PostgreSQL server that is down yields the unreachable text with host:port and
    // the driver's words. A wrong Access or SQLite path always yields the configuration text,
    // because file stores are never classed as unreachable.
    const bool unreachable = isServerType(m_DataType) && ClassifyDatabaseFailure(error) == DatabaseFailure::Unreachable;
    ShowMessage(nullptr, unreachable ? unreachableMessage(serverAddress(), error.text()) : failureMessage(m_DataType),
                MessageTitle::Notice(), MessageIcon::Error);
    return 0;
}

QString AdoConn::serverAddress() const
{
    // The address is shown as the user would name it: an empty PostgreSQL address and port give
    // "localhost:5432".
    const QString host = m_ServerIp.trimmed().isEmpty() ? QStringLiteral("localhost") : m_ServerIp.trimmed();
    if (m_DataType != QLatin1String(ConfigFile::TypePostgreSQL))
        return host;
    const QString port = m_Port.trimmed().isEmpty() ? QStringLiteral("5432") : m_Port.trimmed();
    return host + QLatin1Char(':') + port;
}

void AdoConn::readSettings()
{
    using namespace ConfigFile;
    m_DataType = Read(TypeSection, TypeKey);
    m_AccessPath = Read(AccessSection, PathKey);
    // PostgreSQL keeps its server settings in a section of its own, under the
    // same keys as SQL Server.
    const char *serverSection = m_DataType == QLatin1String(TypePostgreSQL) ? PostgreSQLSection : SqlServerSection;
    m_ServerIp = Read(serverSection, ServerKey);
    m_DataBase = Read(serverSection, DatabaseKey);
    m_UserName = Read(serverSection, UserKey);
    m_PassWord = Read(serverSection, PasswordKey);
    m_SQLitePath = Read(SQLiteSection, PathKey);
    // The port is read from the PostgreSQL section whatever the type, but only ConnectPostgreSQL
    // uses it.
    m_Port = Read(PostgreSQLSection, PortKey);
    // The stored password is unscrambled only after it has been read from its section.
    m_PassWord = UnscramblePassword(m_PassWord, PasswordScrambleKey);
}

bool AdoConn::connect()
{
    using namespace ConfigFile;
    // Each branch returns whether the connection ended up open, not the Connect call's own result.
    // An unknown type returns false.
    if (m_DataType == QLatin1String(TypeAccess)) {
        m_Connection.ConnectAccess(m_AccessPath, QString::fromLatin1(AccessDatabasePassword), adConnectUnspecified);
        return m_Connection.IsOpen();
    }
    if (m_DataType == QLatin1String(TypeSqlServer)) {
        m_Connection.ConnectSQLServer(m_ServerIp, m_DataBase, m_UserName, m_PassWord, adConnectUnspecified);
        return m_Connection.IsOpen();
    }
    if (m_DataType == QLatin1String(TypeSQLite)) {
        m_Connection.ConnectSQLite(sqlitePath(m_SQLitePath));
        return m_Connection.IsOpen();
    }
    if (m_DataType == QLatin1String(TypePostgreSQL)) {
        m_Connection.ConnectPostgreSQL(m_ServerIp, m_Port, m_DataBase, m_UserName, m_PassWord);
        return m_Connection.IsOpen();
    }
    return false;
}
