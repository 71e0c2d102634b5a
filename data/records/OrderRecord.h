#pragma once

#include "SqlStatement.h"

#include <QString>
#include <QStringList>

// The fields of a waybill as TX_Order stores them, in the table's column
// order. A record is a list of texts indexed by these fields.
namespace OrderField {
enum : int {
    Date,              // KPRQ, "yyyy-MM-dd"
    Number,            // BH
    Issuer,            // KPRY
    Destination,       // FW
    Receiver,          // SHR
    ReceiverPhone,     // SHRDH
    ReceiverAddress,   // SHDZ
    GoodsName,         // GGMC
    Pieces,            // JS
    Weight,            // HWZL
    PayMethod,         // FKFS
    Freight,           // YF
    Insured,           // BJJE
    Collected,         // DS
    Advanced,          // DF
    Sender,            // FHR
    SenderPhone,       // FHRDH
    Remarks,           // BZ
    SavedAt,           // WDATE, "yyyy-MM-dd HH:mm:ss"
    FreightReceived,   // YF1
    CollectedReceived, // DS1
    AdvancedReceived,  // DF1
    PickupState,       // ONOFF
    Count
};
// The fields a clerk fills in when issuing a waybill: Date to Remarks.
inline constexpr int EntryCount = SavedAt;
// The digits of a number the program gives a waybill: its moment to the
// second and four digits of milliseconds.
inline constexpr int NumberDigits = 18;
} // namespace OrderField

using OrderRecord = QStringList;

// The TX_Order column of each field, in field order.
const QStringList &OrderColumns();
QString OrderColumn(int field);

// The statement that stores the entry fields of a waybill with its save time.
SqlStatement OrderInsertSql(const OrderRecord &entry, const QString &savedAt);
