/*
 * Writes days and moments as fixed-width text; DayEnd's 23:59:59 covers the whole day because
 * WaybillTimestamp keeps whole seconds only.
 */
#include "TimestampText.h"

QString DayStart(const QDate &day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

QString DayEnd(const QDate &day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:59");
}

QString WaybillTimestamp(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
