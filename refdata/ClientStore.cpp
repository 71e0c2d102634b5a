#include "ClientStore.h"

#include "DatabaseSession.h"
#include "SqlLike.h"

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

bool SearchClients(DatabaseConnection &conn, ClientSearch search, const QString &text, ResultTable *rows)
{
    *rows = ResultTable(ClientColumns());
    DatabaseSession session(conn);
    if (!session.IsOpen())
        return false;
    const QString column = search == ClientSearch::ByName ? QStringLiteral("KHXM") : QStringLiteral("KHDH");
    const SqlDialect dialect = session.Dialect();
    const SqlStatement sql(QStringLiteral("SELECT %1 FROM TX_Client where ").arg(SelectList(ClientColumns()))
                               + LikeCondition(dialect, column),
                           {ContainsPattern(dialect, text)});
    return session.QueryTable(sql, rows, QStringLiteral("ID"));
}

Insertion AddClient(DatabaseConnection &conn, const ClientEntry &client)
{
    DatabaseSession session(conn);
    return session.InsertUnlessFound(SqlStatement(QStringLiteral("SELECT * FROM TX_Client where KHDH=?"), {client.phone}),
                                     SqlStatement(QStringLiteral("INSERT INTO TX_Client(KHXM,KHDH,KHDZ) VALUES(?,?,?)"),
                                                  {client.name, client.phone, client.address}));
}

RowChange ChangeClient(DatabaseConnection &conn, int id, const ClientEntry &client)
{
    DatabaseSession session(conn);
    return session.Change(SqlStatement(QStringLiteral("UPDATE TX_Client SET KHXM=?,KHDH=?,KHDZ=? WHERE ID = ?"),
                                       {client.name, client.phone, client.address, id}));
}

RowChange DeleteClient(DatabaseConnection &conn, int id)
{
    DatabaseSession session(conn);
    return session.Change(SqlStatement(QStringLiteral("delete from TX_Client WHERE ID=?"), {id}));
}
