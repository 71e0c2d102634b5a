#pragma once

#include <QString>

// Putting a backup of a depot's SQLite database back in place.

// Why file cannot be put in place of a depot's database, or empty when it
// can: it must open as a SQLite database, pass integrity_check and hold the
// depot's tables (TX_Order, TX_Admin, ...).
QString SQLiteBackupFault(const QString &file);

// Copies the database in file source into the database in file live with
// SQLite's online backup, in one write transaction of live: a connection
// that reads live meanwhile sees either all of the old database or all of
// source, and a process killed midway leaves the old one. live stays the
// same file in its own journal mode. On failure error says why.
bool RestoreSQLiteDatabase(const QString &source, const QString &live, QString *error);

// The number of waybills (rows of TX_Order) in the database of file, or -1
// when it cannot be read.
qint64 SQLiteWaybillCount(const QString &file);
