#include "Accounts.h"

#include "DatabaseSession.h"

AccountCheck FindAccount(DatabaseConnection &conn, const QString &account, const QString &password)
{
    DatabaseSession session(conn);
    if (!session.IsOpen())
        return AccountCheck::Unreachable;
    switch (session.FindRow(SqlStatement(QStringLiteral("SELECT * FROM TX_Admin where YHZH=? and YHMM=?"), {account, password}))) {
    case Presence::Found: return AccountCheck::Found;
    case Presence::Missing: return AccountCheck::Wrong;
    case Presence::Failed: break;
    }
    return AccountCheck::Unreachable;
}

QString UserName(DatabaseConnection &conn, const QString &account)
{
    QStringList names;
    QueryColumn(conn, SqlStatement(QStringLiteral("SELECT * FROM TX_Admin where YHZH=?"), {account}),
                QStringLiteral("YHMC"), &names);
    return names.value(0);
}
