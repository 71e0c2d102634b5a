#pragma once

#include <QDateTime>
#include <QString>

// Names of backup files, made from the local time of the click.

inline constexpr char SqlServerBackupExtension[] = ".bak";
inline constexpr char PostgreSQLBackupExtension[] = ".dump";
inline constexpr char SQLiteBackupExtension[] = ".db";
inline constexpr char AccessBackupExtension[] = ".mdb";

// Year, month, day, hour, minute and second, each padded to its full width
// ("20120305090507.db" for 2012-03-05 09:05:07), so that the names of a
// folder sort as the moments they were taken at.
QString BackupName(const QDateTime &moment, const char *extension);
