/*
 * Adds a waybill's customers to TX_Client when they are missing, using one connection opened and
 * closed per call. Each customer that is not blank is looked up by name and telephone. Only a
 * Missing result inserts a row, so a failed lookup inserts nothing.
 */
#include "ClientRecorder.h"

#include "AdoConn.h"
#include "SqlText.h"

namespace {

enum class Lookup { Found, Missing, Failed };

Lookup findClient(AdoConn &conn, const ClientEntry &client)
{
    const QString sql =
        SqlFormat("select * from TX_Client where KHXM='%s' and KHDH='%s'", {client.name, client.phone});
    // A failed Open returns without closing the recordset; RecordClients closes it at the end.
    if (!conn.m_RecordSet.Open(sql, 1, ADODB::adOpenStatic, ADODB::adLockOptimistic))
        return Lookup::Failed;
    const bool found = !conn.m_RecordSet.IsEOF();
    conn.m_RecordSet.Close();
    return found ? Lookup::Found : Lookup::Missing;
}

void execute(AdoConn &conn, const QString &sql)
{
    // The command is bound to the connection before every execution, and its result is not
    // checked.
    conn.m_Command.SetConnection(&conn.m_Connection);
    conn.m_Command.SetCommandText(sql);
    conn.m_Command.Execute(1);
}

bool isBlank(const ClientEntry &client)
{
    return client.name.isEmpty() && client.phone.isEmpty();
}

} // namespace

void RecordClients(AdoConn &conn, const ClientEntry &receiver, const ClientEntry &sender)
{
    // Without a connection, nothing is recorded and nothing is closed.
    if (!conn.ConnectDatabase())
        return;
    if (!isBlank(receiver) && findClient(conn, receiver) == Lookup::Missing) {
        execute(conn, SqlFormat("INSERT INTO TX_Client(KHXM,KHDH,KHDZ) VALUES('%s','%s','%s')",
                                {receiver.name, receiver.phone, receiver.address}));
    }
    if (!isBlank(sender) && findClient(conn, sender) == Lookup::Missing) {
        execute(conn, SqlFormat("INSERT INTO TX_Client(KHXM,KHDH) VALUES('%s','%s')", {sender.name, sender.phone}));
    }
    conn.m_RecordSet.Close();
    conn.m_Connection.Close();
}
