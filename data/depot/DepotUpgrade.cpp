#include "DepotUpgrade.h"

#include "DatabaseSession.h"
#include "Schema.h"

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

bool AddMissingTables(DatabaseConnection &conn)
{
    DatabaseSession session(conn);
    if (!session.IsOpen())
        return false;
    for (const TableAddition &table : TableAdditions(session.Dialect())) {
        switch (session.FindRow(table.presenceQuery)) {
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
