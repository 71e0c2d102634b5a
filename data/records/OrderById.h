#pragma once

#include "DatabaseSession.h"
#include "OrderRecord.h"

class DatabaseConnection;

// The whole stored waybill with that ID ("SELECT * FROM TX_Order WHERE
// ID=%d"), every field of record filled; record is emptied when the waybill
// is missing or the query fails (the user has been told why then).
Presence LoadOrderById(DatabaseConnection &conn, int id, OrderRecord *record);
