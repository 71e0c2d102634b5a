/*
 * Answers login questions against TX_Admin through a DatabaseSession, which connects when it is
 * made and closes when it goes out of scope. FindAccount maps the session's three-way row presence
 * onto AccountCheck, and UserName takes the YHMC of the account's first row.
 */
#include "Accounts.h"

#include "DatabaseSession.h"
#include "SqlText.h"

AccountCheck FindAccount(AdoConn &conn, const QString &account, const QString &password)
{
    DatabaseSession session(conn);
    if (!session.IsOpen())
        return AccountCheck::Unreachable;
    switch (session.FindRow(SqlFormat("SELECT * FROM TX_Admin where YHZH='%s' and YHMM='%s'", {account, password}))) {
    case Presence::Found: return AccountCheck::Found;
    case Presence::Missing: return AccountCheck::Wrong;
    // A failed lookup has already been shown to the user, either by ConnectDatabase or by the
    // record set, so it falls through to Unreachable.
    case Presence::Failed: break;
    }
    return AccountCheck::Unreachable;
}

QString UserName(AdoConn &conn, const QString &account)
{
    QStringList names;
    QueryColumn(conn, SqlFormat("SELECT * FROM TX_Admin where YHZH='%s'", {account}), QStringLiteral("YHMC"), &names);
    return names.value(0);
}
