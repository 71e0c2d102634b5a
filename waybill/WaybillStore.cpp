#include "WaybillStore.h"

#include "DatabaseSession.h"

bool StoreWaybills(AdoConn &conn, const QList<WaybillRow> &rows, const QString &savedAt)
{
    QStringList inserts;
    for (const WaybillRow &row : rows)
        inserts << OrderInsertSql(row, savedAt);
    return ExecuteAll(conn, inserts, Transaction::Together);
}
