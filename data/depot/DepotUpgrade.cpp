#include "DepotUpgrade.h"

#include "DatabaseConnection.h"
#include "DatabaseSession.h"
#include "Schema.h"

#include <QSqlQuery>

bool AddMissingIndexes(DatabaseConnection &conn)
{
    DatabaseSession session(conn);
    if (!session.IsOpen())
        return false;
    for (const IndexAddition &index : IndexAdditions(session.Dialect())) {
        // Looking first spares a depot that has the index the lock and the
        // right to change its table that making one needs.
        switch (session.FindRow(index.presenceQuery)) {
        case Presence::Found: continue;
        case Presence::Failed: return false;
        case Presence::Missing: break;
        }
        if (!session.Execute(index.createStatement))
            return false;
    }
    return true;
}

namespace {

Presence tablePresence(DatabaseSession &session, DatabaseConnection &conn, const TableAddition &table)
{
    if (!table.missingWhenQueryFails)
        return session.FindRow(table.presenceQuery);
    // Read outside the session, which would tell the clerk of the failure
    // that here only says the table is not there yet.
    QSqlQuery probe(conn.Database());
    return table.presenceQuery.Run(probe) ? Presence::Found : Presence::Missing;
}

} // namespace

bool AddMissingTables(DatabaseConnection &conn)
{
    DatabaseSession session(conn);
    if (!session.IsOpen())
        return false;
    for (const TableAddition &table : TableAdditions(session.Dialect())) {
        switch (tablePresence(session, conn, table)) {
        case Presence::Found: continue;
        case Presence::Failed: return false;
        case Presence::Missing: break;
        }
        const QStringList &statements = table.createStatements;
        if (!session.ExecuteAll(SqlStatements(statements.cbegin(), statements.cend()), Transaction::Together))
            return false;
    }
    return true;
}
