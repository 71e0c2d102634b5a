/*
 * Builds 18-digit waybill numbers from a moment and parses automatic numbers back into moments, so
 * that a taken number can be followed by a free one. Time comes from a replaceable clock held in a
 * function-local static, and an empty clock falls back to the system time.
 */
#include "WaybillNumber.h"

#include <algorithm>
#include <utility>

namespace {

const QString MomentFormat = QStringLiteral("yyyyMMddHHmmss");
constexpr int NumberLength = 18;

WaybillClock &currentClock()
{
    static WaybillClock clock;
    return clock;
}

QDateTime now()
{
    if (const WaybillClock &clock = currentClock())
        return clock();
    return QDateTime::currentDateTime();
}

bool isAutomaticShape(const QString &number)
{
    // Index 14 is the first of the four millisecond digits. It is always 0, because milliseconds
    // stop at 999.
    if (number.size() != NumberLength || number.at(MomentFormat.size()) != QLatin1Char('0'))
        return false;
    return std::all_of(number.cbegin(), number.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The moment an automatic number stands for, as wall-clock time (so that a
// change to or from summer time does not move it); invalid for any other text.
QDateTime momentOfNumber(const QString &number)
{
    if (!isAutomaticShape(number))
        return {};
    const QDate day = QDate::fromString(number.left(8), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(number.mid(8, 6), QStringLiteral("HHmmss"));
    if (!day.isValid() || !time.isValid())
        return {};
    // Reading the digits as UTC applies no zone shift, so adding a millisecond moves only the
    // digits.
    return QDateTime(day, time, Qt::UTC).addMSecs(number.mid(MomentFormat.size()).toInt());
}

} // namespace

QString WaybillNumber(const QDateTime &moment)
{
    return moment.toString(MomentFormat) + QStringLiteral("%1").arg(moment.time().msec(), 4, 10, QLatin1Char('0'));
}

QString CurrentWaybillNumber()
{
    return WaybillNumber(now());
}

QString NumberAfterTaken(const QString &taken)
{
    const QDateTime moment = momentOfNumber(taken);
    if (!moment.isValid())
        return {};
    const QString fromClock = CurrentWaybillNumber();
    // Digit strings of equal length compare as their moments do, so the clock's number is used
    // only when it is later than taken. Otherwise taken gains 1 ms: second 59 with 0999 rolls over
    // to the next minute with 0000.
    if (fromClock.size() == NumberLength && fromClock > taken)
        return fromClock;
    return WaybillNumber(moment.addMSecs(1));
}

WaybillClock SetWaybillClock(WaybillClock clock)
{
    return std::exchange(currentClock(), std::move(clock));
}
