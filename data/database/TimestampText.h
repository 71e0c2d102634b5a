#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// A waybill's save time (OrderField::SavedAt) holds the moment it was saved as "yyyy-MM-dd HH:mm:ss" text,
// which sorts and compares as the moments do.

// Bounds of a range of save times covering whole days.
QString DayStart(const QDate &day);
QString DayEnd(const QDate &day);

// The moment a row is saved, as its save time holds it.
QString WaybillTimestamp(const QDateTime &moment);
