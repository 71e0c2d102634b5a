#include "ClientStore.h"

#include "DatabaseSession.h"
#include "SqlLike.h"
#include "SqlText.h"

const ColumnTable &ClientColumns()
{
    static const ColumnTable columns{
        {QStringLiteral("ID"), QStringLiteral("编号"), 50, Qt::AlignHCenter, ColumnKind::Count},
        {QStringLiteral("KHXM"), QStringLiteral("单位/名称"), 100, Qt::AlignLeft, ColumnKind::Text},
        {QStringLiteral("KHDH"), QStringLiteral("联系电话"), 100, Qt::AlignLeft, ColumnKind::Text},
        {QStringLiteral("KHDZ"), QStringLiteral("联系地址"), 180, Qt::AlignLeft, ColumnKind::Text},
    };
    return columns;
}

bool SearchClients(AdoConn &conn, ClientSearch search, const QString &text, ResultTable *rows)
{
    *rows = ResultTable(ClientColumns());
    DatabaseSession session(conn);
    if (!session.IsOpen())
        return false;
    const QString column = search == ClientSearch::ByName ? QStringLiteral("KHXM") : QStringLiteral("KHDH");
    const QString sql =
        QStringLiteral("SELECT %1 FROM TX_Client where ").arg(SelectList(ClientColumns())) + ContainsCondition(session.Dialect(), column, text);
    return session.QueryTable(sql, rows, QStringLiteral("ID"));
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
