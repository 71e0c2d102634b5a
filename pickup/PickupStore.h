#pragma once

#include "OrderRecord.h"
#include "WaybillHistory.h"

#include <QString>

class DatabaseConnection;

// How recording a pickup ended: written, no waybill with that ID any more
// (nothing changed), or failed (the user has been told why).
enum class PickupSaved { Written, NoSuchWaybill, Failed };

// The statement that writes the pickup fields of record (freight, payment
// method, collection, advance, remark, state and what was received) into
// the waybill with that ID.
SqlStatement PickupUpdateSql(int id, const OrderRecord &record);

// Writes the pickup fields and records the change in the waybill's history
// as made by actor.
PickupSaved SavePickup(DatabaseConnection &conn, int id, const OrderRecord &record, const HistoryActor &actor);
