#pragma once

#include <QString>

// What the backup window offers for the database type of Config.dat: which
// of its two parts may be used, and their captions. A server type (SQL
// Server, PostgreSQL) has no file to copy, a file type (Access, SQLite) no
// server to ask; for any other type both parts stay open.
struct BackupChoice {
    bool serverEnabled = true;
    bool fileEnabled = true;
    QString serverGroup;
    QString directoryLabel;
    QString fileLabel;
    QString serverButton;
    QString fileGroup;
    QString fileButton;
    // Where the server backup goes unless the clerk types another directory.
    QString directory;
};

BackupChoice BackupChoiceFor(const QString &dataType);
