#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// The number of a new waybill for a moment: yyyyMMddHHmmss, then the
// milliseconds as four digits, 18 digits at any time of day. Numbers of
// one day sort as their moments do.
QString WaybillNumber(const QDateTime &moment);

// The number for the moment of the call, from one reading of the clock.
QString CurrentWaybillNumber();

// A number for a waybill whose automatic number taken is already stored:
// the clock's, or, when the clock gives taken or an earlier one, taken plus
// one millisecond. Empty when taken is not an automatic number.
QString NumberAfterTaken(const QString &taken);

// Where new numbers read the time from. Replaces the clock and returns the
// previous one; an empty clock restores the system's.
using WaybillClock = std::function<QDateTime()>;
WaybillClock SetWaybillClock(WaybillClock clock);
