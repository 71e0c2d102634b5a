/*
 * Adds the customers of a waybill to TX_Client when their name and telephone pair is new, and
 * answers the name and telephone searches. Each function opens its own DatabaseSession on conn.
 * The searches build their LIKE condition and pattern for the session's dialect, so the pattern
 * text suits the store in use.
 */
#include "Clients.h"

#include "DatabaseSession.h"
#include "SqlLike.h"
#include "StatementText.h"
#include "TableColumns.h"

namespace {

QString clientTable()
{
    return QStringLiteral("TX_Client");
}

QStringList nameAndPhone()
{
    return {ClientColumn(ClientField::Name), ClientColumn(ClientField::Phone)};
}

bool isBlank(const ClientEntry &client)
{
    return client.name.isEmpty() && client.phone.isEmpty();
}

bool isMissing(DatabaseSession &session, const ClientEntry &client)
{
    const QString condition = EqualityCondition(nameAndPhone());
    // Only a Missing answer counts. When the lookup fails, the customer is treated as present and
    // is not inserted.
    return session.FindRow(SqlStatement(QStringLiteral("select * from TX_Client where ") + condition,
                                        {client.name, client.phone}))
        == Presence::Missing;
}

} // namespace

void RecordClients(DatabaseConnection &conn, const ClientEntry &receiver, const ClientEntry &sender)
{
    DatabaseSession session(conn);
    // With no open session nothing is recorded, and the caller is not told.
    if (!session.IsOpen())
        return;
    if (!isBlank(receiver) && isMissing(session, receiver)) {
        // The receiver fills every TX_Client column in ClientField order, so the values follow
        // name, telephone, address.
        session.Execute(SqlStatement(InsertText(clientTable(), ColumnsOf(ClientColumn, ClientField::Count)),
                                     {receiver.name, receiver.phone, receiver.address}));
    }
    // The sender is looked up only after the receiver's insert, so a sender with the receiver's
    // name and telephone is found then and not added again.
    if (!isBlank(sender) && isMissing(session, sender))
        session.Execute(SqlStatement(InsertText(clientTable(), nameAndPhone()),
                                     {sender.name, sender.phone}));
}

bool ClientNamesContaining(DatabaseConnection &conn, const QString &text, QStringList *names)
{
    DatabaseSession session(conn);
    const SqlDialect dialect = session.Dialect();
    const QString name = ClientColumn(ClientField::Name);
    // The whole row is selected, but only the name column is read into names.
    const SqlStatement sql(QStringLiteral("select * from TX_Client where ") + LikeCondition(dialect, name),
                           {ContainsPattern(dialect, text)});
    return session.QueryColumn(sql, name, names);
}

bool ClientPhonesOf(DatabaseConnection &conn, const QString &name, QStringList *phones)
{
    DatabaseSession session(conn);
    const SqlDialect dialect = session.Dialect();
    const QString phone = ClientColumn(ClientField::Phone);
    // Only the telephone column is selected. The name goes through LikePattern as a whole, rather
    // than through the contains pattern that the name search uses.
    const SqlStatement sql(QStringLiteral("select %1 from TX_Client where ").arg(phone)
                               + LikeCondition(dialect, ClientColumn(ClientField::Name)),
                           {LikePattern(dialect, name)});
    return session.QueryColumn(sql, phone, phones);
}
