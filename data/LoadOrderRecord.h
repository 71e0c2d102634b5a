#pragma once

#include "DatabaseSession.h"
#include "OrderRecord.h"

class AdoConn;

// The whole stored waybill with that ID, every field in field order
// ("SELECT * FROM TX_Order WHERE ID=%d"). Missing when no row has the ID,
// for instance because the waybill was deleted after it was listed.
Presence LoadOrderRecord(AdoConn &conn, int id, OrderRecord *record);
