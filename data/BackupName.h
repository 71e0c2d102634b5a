#pragma once

#include <QDateTime>
#include <QString>

// Names of backup files, made from the local time of the click.

inline constexpr char SqlServerBackupExtension[] = ".bak";
inline constexpr char PostgreSQLBackupExtension[] = ".dump";
inline constexpr char SQLiteBackupExtension[] = ".db";
inline constexpr char AccessBackupExtension[] = ".mdb";

// A backup the server writes: the date as eight digits, then hour, minute and
// second without leading zeros ("20120305957.bak" for 2012-03-05 09:05:07).
QString ServerBackupName(const QDateTime &moment, const char *extension);

// A copy of a database file: year, month, day, hour, minute and second, none
// padded ("201235957.mdb" for the same moment).
QString FileBackupName(const QDateTime &moment, const char *extension);
