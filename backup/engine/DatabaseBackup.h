#pragma once

#include "BackupProgress.h"

#include <QDateTime>
#include <QString>

class DatabaseConnection;

// The folder below the current directory that holds the file backups.
inline constexpr char BackupFolder[] = "Backup";

// What a backup came to.
struct BackupResult {
    bool done = false;
    // The backup written; for SQL Server the path on the server's machine.
    QString filePath;
    // Its name without the directory.
    QString fileName;
    // Why it failed; empty when the user has been told already (a database
    // that could not be reached, a statement the server rejected).
    QString error;
};

// Backs up the server database Config.dat names into directory: SQL Server
// by its BACKUP statement (the server writes the file, directory is on its
// machine), PostgreSQL by a dump written here. It connects through conn
// first, as every database action does.
BackupResult BackupOnServer(DatabaseConnection &conn, const QString &directory, const QDateTime &moment,
                            const BackupProgress &progress = {});

// Copies the database file of type into BackupFolder: for SQLite the
// database in use, consistently while other windows write; for Access the
// configured file, without connecting to it. No folder is created.
BackupResult BackupToFile(DatabaseConnection &conn, const QString &type, const QDateTime &moment,
                          const BackupProgress &progress = {});

// The file of the SQLite database Config.dat names, after connecting to it
// through conn; empty when the depot's database is not SQLite or cannot be
// opened.
QString SQLiteFileInUse(DatabaseConnection &conn);
