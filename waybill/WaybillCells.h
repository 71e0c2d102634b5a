#pragma once

#include "OrderRecord.h"
#include "ResultTable.h"

#include <QList>
#include <QString>

// A pending waybill of the entry list: its entry fields, indexed by
// OrderField, in the order of the list's columns.
using WaybillRow = OrderRecord;

// The entry list's columns, one per entry field; the columns of width 0 are
// out of sight but hold their cells.
const ColumnTable &EntryColumns();
