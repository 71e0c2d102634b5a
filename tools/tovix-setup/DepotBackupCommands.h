#pragma once

#include <QString>

// The backup and restore commands of tovix-setup. Each works in the depot
// folder depot (it becomes the current directory, as for the program),
// prints what it did and returns the program's exit code: 0 when done, 1
// when refused or failed (with the reason on standard error).

// Backs the depot's database up as 数据备份 does: SQLite and Access into
// depot/Backup, PostgreSQL (a dump) and SQL Server (on the server's machine)
// into folder, which they need. Prints the backup's path.
int BackupDepot(const QString &depot, const QString &folder);

// Puts the SQLite backup file in place of the depot's database after asking
// on the terminal, unless confirmed. Prints the backup taken beforehand (to
// undo it) and the number of waybills the database then holds.
int RestoreDepot(const QString &depot, const QString &file, bool confirmed);
