#pragma once

#include "OrderRecord.h"

#include <QList>
#include <QString>

// A pending waybill of the entry list: its entry fields, indexed by
// OrderField, in the order of the list's columns.
using WaybillRow = OrderRecord;

struct EntryColumn {
    QString heading;
    int width; // pixels; 0 keeps the column out of sight
};

// The entry list's columns, one per entry field.
const QList<EntryColumn> &EntryColumns();
