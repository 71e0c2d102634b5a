#include "WaybillNumber.h"

QString WaybillNumber(const QDateTime &clock, int milliseconds)
{
    const QTime time = clock.time();
    return clock.date().toString(QStringLiteral("yyyyMMdd")) + QString::number(time.hour())
           + QString::number(time.minute()) + QString::number(time.second())
           + QStringLiteral("%1").arg(milliseconds, 4, 10, QLatin1Char('0'));
}

QString CurrentWaybillNumber()
{
    const QDateTime clock = QDateTime::currentDateTime();
    const int milliseconds = QTime::currentTime().msec();
    return WaybillNumber(clock, milliseconds);
}
