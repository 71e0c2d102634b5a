/*
 * Reads an index's definition back from the store's own catalogue: sqlite_master on SQLite,
 * pg_indexes on PostgreSQL, through DepotRows on the current depot.
 */
#include "DepotIndex.h"

QString DepotIndexDefinition(TempDepot::Store store, const QString &name)
{
    const bool sqlite = store == TempDepot::Store::SQLite;
    // PostgreSQL keeps unquoted names in lower case.
    const QString sql = sqlite ? QStringLiteral("SELECT sql FROM sqlite_master WHERE type='index' AND name='%1'")
                               : QStringLiteral("SELECT indexdef FROM pg_indexes WHERE indexname='%1'");
    const QString column = sqlite ? QStringLiteral("sql") : QStringLiteral("indexdef");
    const QList<QStringList> rows = DepotRows(sql.arg(sqlite ? name : name.toLower()), {column});
    // When no row comes back there is no such index and the result is an empty string; otherwise
    // it is the only column of the first row.
    return rows.isEmpty() ? QString() : rows.constFirst().constFirst();
}
