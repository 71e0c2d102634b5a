#pragma once

#include "WaybillCells.h"

#include <QList>
#include <QString>

class AdoConn;

// Stores the rows in TX_Order, all with the save time savedAt, in one
// transaction: either every row is stored and true returned, or none is
// (the database's complaint has been shown to the user).
bool StoreWaybills(AdoConn &conn, const QList<WaybillRow> &rows, const QString &savedAt);
