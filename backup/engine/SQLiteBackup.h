#pragma once

#include "BackupProgress.h"

#include <QString>

// Copies the SQLite database in file source into the existing, empty file
// target with SQLite's online backup. The copy is the database as it stood
// when the copy began: rows other connections commit meanwhile neither stop
// nor spoil it. The copy keeps no journal of its own, so it is one file that
// can be put in place of the database by hand. On failure error says why.
bool CopySQLiteDatabase(const QString &source, const QString &target, const BackupProgress &progress,
                        QString *error);
