#pragma once

#include <QDateTime>
#include <QString>

// The number of a new waybill: the date as yyyyMMdd, then hour, minute and
// second without leading zeros, then the milliseconds as four digits.
// The date and time of day come from one clock reading, the milliseconds
// from a second reading taken right after.
QString WaybillNumber(const QDateTime &clock, int milliseconds);

// The number for the moment of the call.
QString CurrentWaybillNumber();
