/*
 * Builds the messages shown when a connection fails, and the values that go into connection
 * settings.
 */
#include "ConnectionTexts.h"

#include "ConfigFile.h"

#include <QDir>

QString ConfigurationFailureMessage(const QString &dataType)
{
    // Each known data type gets its own message; any other type, including the empty one, gets the
    // general one.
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

QString UnreachableServerMessage(const QString &address, const QString &driverText)
{
    return QStringLiteral("无法连接数据库服务器 %1。\n\n本次操作没有完成，数据没有保存。\n"
                          "请检查数据库服务器是否已启动、连接设置是否正确。\n\n%2")
        .arg(address, driverText);
}

QString OdbcValue(const QString &value)
{
    // Values with ;, braces, or blanks at either end are braced, with } doubled: "a;b}" gives
    // "{a;b}}}".
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('{'))
        && !value.contains(QLatin1Char('}')) && value.trimmed() == value)
        return value;
    QString braced = value;
    braced.replace(QLatin1Char('}'), QLatin1String("}}"));
    return QLatin1Char('{') + braced + QLatin1Char('}');
}

QString SQLiteFilePath(const QString &configured)
{
    QString path = configured;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // An empty path stays empty rather than becoming the current directory.
    return path.isEmpty() ? path : QDir::current().absoluteFilePath(path);
}
