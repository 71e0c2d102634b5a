#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// WDATE holds the moment a waybill was saved as "yyyy-MM-dd HH:mm:ss" text,
// which sorts and compares as the moments do.

// Bounds of a WDATE range covering whole days.
QString DayStart(const QDate &day);
QString DayEnd(const QDate &day);

// The moment a row is saved, as WDATE holds it.
QString WaybillTimestamp(const QDateTime &moment);
