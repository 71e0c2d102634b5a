/*
 * Loads one waybill row by ID in a session of its own, and turns an empty result into Missing.
 */
#include "LoadOrderRecord.h"

#include "SqlText.h"

Presence LoadOrderRecord(AdoConn &conn, int id, OrderRecord *record)
{
    // The record is cleared first, so Failed and Missing leave it empty.
    record->clear();
    QList<QStringList> rows;
    if (!QueryRows(conn, SqlFormat("SELECT * FROM TX_Order WHERE ID=%d", {id}), OrderColumns(), &rows))
        return Presence::Failed;
    if (rows.isEmpty())
        return Presence::Missing;
    *record = rows.first();
    return Presence::Found;
}
