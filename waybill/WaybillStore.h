#pragma once

#include "WaybillCells.h"

#include <QList>
#include <QString>

class AdoConn;

// The statement that stores one waybill row with its save time.
QString WaybillInsertSql(const WaybillRow &cells, const QString &savedAt);

// Stores the rows in TX_Order, all with the save time savedAt, in one
// transaction: either every row is stored and true returned, or none is
// (the database's complaint has been shown to the user).
bool StoreWaybills(AdoConn &conn, const QList<WaybillRow> &rows, const QString &savedAt);
