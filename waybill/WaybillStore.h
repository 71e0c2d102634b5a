#pragma once

#include "SqlDialect.h"
#include "WaybillCells.h"

#include <QList>
#include <QString>

class DatabaseConnection;

// What a save did.
enum class SaveOutcome {
    Stored,
    // A number given by hand is a stored waybill's already; nothing stored.
    NumberTaken,
    // The database refused; the user has been told why, nothing stored.
    Failed
};

struct WaybillSave {
    SaveOutcome outcome = SaveOutcome::Failed;
    // Stored: the number the automatically numbered rows were stored under;
    // NumberTaken: the number refused.
    QString number;
};

// Stores the rows in TX_Order, all with the save time savedAt, in one
// transaction: either every row is stored or none is.
//
// Within the transaction, and with the numbering held against every other
// save (NumberingLockStatement), each number of the rows is looked up among
// the stored waybills. Rows numbered automaticNumber whose number is taken
// get a new one (NumberAfterTaken) and are stored under it; rows then holds
// them as stored. Any other number that is taken refuses the whole save.
WaybillSave StoreWaybills(DatabaseConnection &conn, QList<WaybillRow> *rows, const QString &savedAt,
                          const QString &automaticNumber);

// The statement that keeps every other save from checking or storing
// waybill numbers until the transaction it runs in ends, while readers go
// on; empty where the store needs none.
QString NumberingLockStatement(SqlDialect dialect);
