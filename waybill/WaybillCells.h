#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The cells of one pending waybill, in the order of the entry list's columns
// (and of the TX_Order columns they are stored in).
namespace WaybillCell {
enum : int {
    Date,            // KPRQ, "yyyy-MM-dd"
    Number,          // BH
    Issuer,          // KPRY
    Destination,     // FW
    Receiver,        // SHR
    ReceiverPhone,   // SHRDH
    ReceiverAddress, // SHDZ
    GoodsName,       // GGMC
    Pieces,          // JS
    Weight,          // HWZL
    PayMethod,       // FKFS
    Freight,         // YF
    Insured,         // BJJE
    Collected,       // DS
    Advanced,        // DF
    Sender,          // FHR
    SenderPhone,     // FHRDH
    Remarks,         // BZ
    Count
};
}

using WaybillRow = QStringList;

struct EntryColumn {
    QString heading;
    int width; // pixels; 0 keeps the column out of sight
};

// The entry list's columns, one per waybill cell.
const QList<EntryColumn> &EntryColumns();
