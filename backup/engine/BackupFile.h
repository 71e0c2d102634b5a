#pragma once

#include <QString>

// Creates a new, empty file for a backup in directory and puts its full path
// into path. An existing file is never overwritten: when name is taken the
// next free of "name-2", "name-3", ... (before the extension) is used. On
// failure (no such directory, no rights) error says why.
bool CreateBackupFile(const QString &directory, const QString &name, QString *path, QString *error);
