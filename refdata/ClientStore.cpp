#include "ClientStore.h"

#include "DatabaseSession.h"
#include "SqlLike.h"

bool SearchClients(DatabaseConnection &conn, ClientSearch search, const QString &text, QList<QStringList> *rows)
{
    DatabaseSession session(conn);
    if (!session.IsOpen())
        return false;
    const QString column = search == ClientSearch::ByName ? QStringLiteral("KHXM") : QStringLiteral("KHDH");
    const SqlDialect dialect = session.Dialect();
    const SqlStatement sql(QStringLiteral("SELECT * FROM TX_Client where ") + LikeCondition(dialect, column),
                           {ContainsPattern(dialect, text)});
    return session.QueryRows(sql, {QStringLiteral("ID"), QStringLiteral("KHXM"), QStringLiteral("KHDH"),
                                   QStringLiteral("KHDZ")},
                             rows);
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
