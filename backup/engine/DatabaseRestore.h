#pragma once

#include <QDateTime>
#include <QString>

class DatabaseConnection;

// What a restore came to: Refused leaves everything as it was (the chosen
// file is damaged or not a depot's database); Failed went wrong after the
// checks, and the database is then the old one still.
enum class RestoreOutcome { Done, Refused, Failed };

struct RestoreResult {
    RestoreOutcome outcome = RestoreOutcome::Failed;
    // Why it was refused or failed.
    QString reason;
    // The backup of the database as it stood before, taken first so that the
    // restore can be undone by restoring it; empty when none was taken.
    QString undoBackupPath;
    // Waybills the database holds after the restore; -1 when not known.
    qint64 waybills = -1;
};

// Puts the SQLite backup in file chosen in place of the depot's SQLite
// database: checks chosen first, backs the current database up into
// BackupFolder (named for moment), then copies chosen into the live database
// in one transaction, so that no file is swapped and a connection of another
// window sees the old or the restored database whole.
RestoreResult RestoreSQLiteBackup(DatabaseConnection &conn, const QString &chosen, const QDateTime &moment);
