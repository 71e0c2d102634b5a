/*
 * Loads one stored waybill by its ID into an OrderRecord, with fields in TX_Order's column order.
 */
#include "OrderById.h"


Presence LoadOrderById(DatabaseConnection &conn, int id, OrderRecord *record)
{
    record->clear();
    QList<QStringList> rows;
    // The ID is bound as a parameter, and only the first row returned is used.
    if (!QueryRows(conn, SqlStatement(QStringLiteral("SELECT * FROM TX_Order WHERE ID=?"), {id}), OrderColumns(), &rows))
        return Presence::Failed;
    if (rows.isEmpty())
        return Presence::Missing;
    *record = rows.constFirst();
    return Presence::Found;
}
