#pragma once

#include "ResultTable.h"
#include "SqlStatement.h"

#include <QDate>
#include <QString>

class DatabaseConnection;

// The columns of the pickup list, in the order the list shows them; each
// but Id holds the OrderField of the same name.
namespace PickupColumn {
enum : int {
    Receiver,
    ReceiverPhone,
    GoodsName,
    Number,
    Pieces,
    Freight,
    FreightReceived,
    PayMethod,
    Collected,
    CollectedReceived,
    Advanced,
    AdvancedReceived,
    Remarks,
    PickupState,
    Id,
    Count
};
} // namespace PickupColumn

// The pickup list's columns in PickupColumn order, as the window shows them.
const ColumnTable &PickupListColumns();

// Which waybills the pickup window lists: those of one destination saved
// between two days and in one pickup state, optionally of one receiver
// and/or with one number. Texts are compared exactly as typed, untrimmed;
// an empty destination or state matches only the empty text.
struct PickupFilter {
    QString destination;
    QString receiver;
    QString number;
    QString state;
    QDate firstDay;
    QDate lastDay;
};

// The query for the filter: receiver and number take part when they are not
// empty (a single blank counts).
SqlStatement PickupQuerySql(const PickupFilter &filter);

// The listed waybills in the order the database gives them, in
// PickupListColumns, each with its ID.
bool QueryPickupList(DatabaseConnection &conn, const PickupFilter &filter, ResultTable *rows);
