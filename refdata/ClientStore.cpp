#include "ClientStore.h"

#include "DatabaseSession.h"
#include "SqlLike.h"
#include "SqlText.h"

bool SearchClients(AdoConn &conn, ClientSearch search, const QString &text, QList<QStringList> *rows)
{
    DatabaseSession session(conn);
    if (!session.IsOpen())
        return false;
    const QString column = search == ClientSearch::ByName ? QStringLiteral("KHXM") : QStringLiteral("KHDH");
    const QString sql =
        QStringLiteral("SELECT * FROM TX_Client where ") + ContainsCondition(session.Dialect(), column, text);
    return session.QueryRows(sql, {QStringLiteral("ID"), QStringLiteral("KHXM"), QStringLiteral("KHDH"),
                                   QStringLiteral("KHDZ")},
                             rows);
}

Insertion AddClient(AdoConn &conn, const ClientEntry &client)
{
    DatabaseSession session(conn);
    return session.InsertUnlessFound(SqlFormat("SELECT * FROM TX_Client where KHDH='%s'", {client.phone}),
                                     SqlFormat("INSERT INTO TX_Client(KHXM,KHDH,KHDZ) VALUES('%s','%s','%s')",
                                               {client.name, client.phone, client.address}));
}

RowChange ChangeClient(AdoConn &conn, int id, const ClientEntry &client)
{
    DatabaseSession session(conn);
    return session.Change(SqlFormat("UPDATE TX_Client SET KHXM='%s',KHDH='%s',KHDZ='%s' WHERE ID = %d",
                                    {client.name, client.phone, client.address, id}));
}

RowChange DeleteClient(AdoConn &conn, int id)
{
    DatabaseSession session(conn);
    return session.Change(SqlFormat("delete from TX_Client WHERE ID=%d", {id}));
}
