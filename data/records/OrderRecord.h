#pragma once

#include "SqlStatement.h"
#include "TableColumns.h"

#include <QString>
#include <QStringList>

// A waybill's texts, indexed by OrderField.
using OrderRecord = QStringList;

// The condition of the waybills of one destination saved in a period: its
// values are the destination and the period's first and last moments.
QString DestinationAndPeriodCondition();

// The statement that stores the entry fields of a waybill with its save time.
SqlStatement OrderInsertSql(const OrderRecord &entry, const QString &savedAt);
