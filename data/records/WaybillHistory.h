#pragma once

#include "DatabaseSession.h"
#include "OrderRecord.h"
#include "ResultTable.h"

#include <QDate>
#include <QList>
#include <QString>

// The change history of stored waybills: each correction, deletion or
// recorded pickup lands in the same transaction as one history entry.

// Who made a change: the logged-in account and its name.
struct HistoryActor {
    QString account;
    QString name;
};

// What was done to a waybill, as its history entry says it.
inline constexpr char HistoryCorrected[] = "修改";
inline constexpr char HistoryDeleted[] = "删除";
inline constexpr char HistoryPickedUp[] = "提货";

// One change of the stored waybill orderId: the statement that changes (or
// deletes) its TX_Order row, and which fields of record it writes. An entry
// with no fields is a deletion: every field keeps its last value.
struct WaybillEdit {
    int orderId = 0;
    const char *action = HistoryCorrected;
    HistoryActor actor;
    SqlStatement change;
    QList<int> fields;
    OrderRecord record;
};

// Reads the stored waybill, runs the change and writes its history entry
// (when, who, what, and each changed field's old and new value) in one
// transaction: NoRow when the waybill is gone, Failed (told to the user,
// nothing changed) when any of it cannot be done.
RowChange ChangeWithHistory(DatabaseConnection &conn, const WaybillEdit &edit);

// The history of one waybill, newest entry first: one row for each changed
// field (an entry that changed none has one row with empty field cells);
// each row's id is its entry's.
const ColumnTable &WaybillHistoryColumns();
inline constexpr int HistoryColumnCell = 4;
inline constexpr int HistoryOldValueCell = 5;
inline constexpr int HistoryNewValueCell = 6;
bool LoadWaybillHistory(DatabaseConnection &conn, int orderId, ResultTable *rows);

// The waybills deleted on the days first to last, in the order deleted: one
// row for each stored field of each, with its last value; each row's id is
// its entry's.
const ColumnTable &DeletedWaybillColumns();
bool LoadDeletedWaybills(DatabaseConnection &conn, const QDate &first, const QDate &last, ResultTable *rows);
