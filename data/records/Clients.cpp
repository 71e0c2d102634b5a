#include "Clients.h"

#include "DatabaseSession.h"
#include "SqlLike.h"

namespace {

bool isBlank(const ClientEntry &client)
{
    return client.name.isEmpty() && client.phone.isEmpty();
}

bool isMissing(DatabaseSession &session, const ClientEntry &client)
{
    return session.FindRow(SqlStatement(QStringLiteral("select * from TX_Client where KHXM=? and KHDH=?"),
                                        {client.name, client.phone}))
        == Presence::Missing;
}

} // namespace

void RecordClients(DatabaseConnection &conn, const ClientEntry &receiver, const ClientEntry &sender)
{
    DatabaseSession session(conn);
    if (!session.IsOpen())
        return;
    if (!isBlank(receiver) && isMissing(session, receiver)) {
        session.Execute(SqlStatement(QStringLiteral("INSERT INTO TX_Client(KHXM,KHDH,KHDZ) VALUES(?,?,?)"),
                                     {receiver.name, receiver.phone, receiver.address}));
    }
    if (!isBlank(sender) && isMissing(session, sender))
        session.Execute(SqlStatement(QStringLiteral("INSERT INTO TX_Client(KHXM,KHDH) VALUES(?,?)"),
                                     {sender.name, sender.phone}));
}

bool ClientNamesContaining(DatabaseConnection &conn, const QString &text, QStringList *names)
{
    DatabaseSession session(conn);
    const SqlDialect dialect = session.Dialect();
    const SqlStatement sql(QStringLiteral("select * from TX_Client where ") + LikeCondition(dialect, QStringLiteral("KHXM")),
                           {ContainsPattern(dialect, text)});
    return session.QueryColumn(sql, QStringLiteral("KHXM"), names);
}

bool ClientPhonesOf(DatabaseConnection &conn, const QString &name, QStringList *phones)
{
    DatabaseSession session(conn);
    const SqlDialect dialect = session.Dialect();
    const SqlStatement sql(QStringLiteral("select KHDH from TX_Client where ") + LikeCondition(dialect, QStringLiteral("KHXM")),
                           {LikePattern(dialect, name)});
    return session.QueryColumn(sql, QStringLiteral("KHDH"), phones);
}
