#pragma once

#include "OrderRecord.h"
#include "ResultTable.h"
#include "WaybillHistory.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class DatabaseConnection;

// Finding, correcting and deleting waybills already stored in TX_Order.

// The waybills saved for one destination on the days first to last.
struct WaybillFilter {
    QString destination;
    QDate first;
    QDate last;
};

// A found waybill as the result list shows it: receiver, goods name, number,
// pieces, freight, payment method, collected and advanced amounts, remarks,
// and its ID in the last cell; each row also carries the ID.
const ColumnTable &StoredWaybillColumns();
inline constexpr int ResultReceiverCell = 0;
inline constexpr int ResultNumberCell = 2;
inline constexpr int ResultIdCell = 9;

// The fields a correction may change: destination to remarks. The issue date, number,
// issuer and save time stay as stored.
inline constexpr int FirstCorrectable = OrderField::Destination;
inline constexpr int LastCorrectable = OrderField::Remarks;

// What a correction or deletion of one waybill came to. Failed: the user has
// been told the database's complaint.
enum class WaybillChange { Done, NotFound, Failed };

// The waybills whose save time (OrderField::SavedAt) falls between the first day's
// 00:00:00 and the last day's 23:59:59, in the order the database gives them.
bool FindStoredWaybills(DatabaseConnection &conn, const WaybillFilter &filter, ResultTable *rows);

// Writes the correctable fields of record into the waybill with that ID and
// records the change in its history as made by actor.
WaybillChange CorrectWaybill(DatabaseConnection &conn, int id, const OrderRecord &record, const HistoryActor &actor);

// Deletes the waybill, its history keeping every field's last value.
WaybillChange DeleteWaybill(DatabaseConnection &conn, int id, const HistoryActor &actor);
