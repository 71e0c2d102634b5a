/*
 * Keeps the TX_Client names and phones and looks them up by name. RecordClients opens one session
 * and adds the receiver with an address and the sender without one, each only when it has a name
 * or phone and no row matches both. The look-ups build their conditions for the session's dialect.
 */
#include "Clients.h"

#include "DatabaseSession.h"
#include "SqlLike.h"
#include "SqlText.h"

namespace {

bool isBlank(const ClientEntry &client)
{
    return client.name.isEmpty() && client.phone.isEmpty();
}

bool isMissing(DatabaseSession &session, const ClientEntry &client)
{
    return session.FindRow(SqlFormat("select * from TX_Client where KHXM='%s' and KHDH='%s'",
                                     {client.name, client.phone}))
        == Presence::Missing;
}

} // namespace

void RecordClients(AdoConn &conn, const ClientEntry &receiver, const ClientEntry &sender)
{
    DatabaseSession session(conn);
    if (!session.IsOpen())
        return;
    // The receiver is added before the sender is checked, so when both carry the same name and
    // phone only one row is added.
    if (!isBlank(receiver) && isMissing(session, receiver)) {
        session.Execute(SqlFormat("INSERT INTO TX_Client(KHXM,KHDH,KHDZ) VALUES('%s','%s','%s')",
                                  {receiver.name, receiver.phone, receiver.address}));
    }
    if (!isBlank(sender) && isMissing(session, sender))
        session.Execute(SqlFormat("INSERT INTO TX_Client(KHXM,KHDH) VALUES('%s','%s')", {sender.name, sender.phone}));
}

bool ClientNamesContaining(AdoConn &conn, const QString &text, QStringList *names)
{
    DatabaseSession session(conn);
    const QString sql = QStringLiteral("select * from TX_Client where ")
        + ContainsCondition(session.Dialect(), QStringLiteral("KHXM"), text);
    return session.QueryColumn(sql, QStringLiteral("KHXM"), names);
}

bool ClientPhonesOf(AdoConn &conn, const QString &name, QStringList *phones)
{
    DatabaseSession session(conn);
    const QString sql = QStringLiteral("select KHDH from TX_Client where ")
        + LikeCondition(session.Dialect(), QStringLiteral("KHXM"), name);
    return session.QueryColumn(sql, QStringLiteral("KHDH"), phones);
}
