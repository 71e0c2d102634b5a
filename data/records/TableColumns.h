#pragma once

#include <QString>
#include <QStringList>

// The depot's column table: every stored column name the code uses, given by
// a named field. The names themselves are those existing databases hold.

// The fields of a waybill as TX_Order stores them, in the table's column
// order. A record is a list of texts indexed by these fields.
namespace OrderField {
enum : int {
    Date,              // "yyyy-MM-dd"
    Number,
    Issuer,
    Destination,
    Receiver,
    ReceiverPhone,
    ReceiverAddress,
    GoodsName,
    Pieces,
    Weight,
    PayMethod,
    Freight,
    Insured,
    Collected,
    Advanced,
    Sender,
    SenderPhone,
    Remarks,
    SavedAt,           // "yyyy-MM-dd HH:mm:ss"
    FreightReceived,
    CollectedReceived,
    AdvancedReceived,
    PickupState,
    Count
};
// The fields a clerk fills in when issuing a waybill: Date to Remarks.
inline constexpr int EntryCount = SavedAt;
// The digits of a number the program gives a waybill: its moment to the
// second and four digits of milliseconds.
inline constexpr int NumberDigits = 18;
} // namespace OrderField

// The TX_Order column of each field, in field order.
const QStringList &OrderColumns();
QString OrderColumn(int field);

// The log-in accounts (TX_Admin), in the table's column order.
namespace AccountField {
enum : int { Account, Password, Name, Count };
} // namespace AccountField
QString AccountColumn(int field);

// The customers (TX_Client), in the table's column order.
namespace ClientField {
enum : int { Name, Phone, Address, Count };
} // namespace ClientField
QString ClientColumn(int field);

// The company's one row (TX_Corp), in the table's column order.
namespace CompanyField {
enum : int { Name, Phone, Address, Count };
} // namespace CompanyField
QString CompanyColumn(int field);

// The change history of stored waybills: one TX_History row for each
// correction, deletion or recorded pickup, and one TX_HistoryField row for
// each field it changed (a deletion keeps every field's last value).
namespace HistoryField {
enum : int {
    When,     // "yyyy-MM-dd HH:mm:ss"
    Account,  // the logged-in account
    UserName, // its name
    OrderId,  // the waybill's ID in TX_Order
    Number,
    Action,   // 修改, 删除 or 提货
    Count
};
} // namespace HistoryField
QString HistoryColumn(int field);

namespace HistoryChangeField {
enum : int {
    EntryId, // the TX_History row's ID
    Column,  // the TX_Order column
    OldValue,
    NewValue,
    Count
};
} // namespace HistoryChangeField
QString HistoryChangeColumn(int field);

inline constexpr char HistoryTable[] = "TX_History";
inline constexpr char HistoryChangeTable[] = "TX_HistoryField";

// One of the four reference lists: a table of one text column whose values
// the windows offer as choices.
struct LookupList {
    const char *table;
    const char *column;
};

inline constexpr LookupList Destinations{"TX_Site", "FWDD"};
inline constexpr LookupList GoodsNames{"TX_Spec", "GGMC"};
inline constexpr LookupList PayMethods{"TX_Pay", "FKFS"};
inline constexpr LookupList PickupStates{"TX_Take", "ISTAKE"};

QString LookupTable(const LookupList &list);
QString LookupColumn(const LookupList &list);

// The columns of one table, field 0 to count - 1, through its column function.
QStringList ColumnsOf(QString (*column)(int), int count);
