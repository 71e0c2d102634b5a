#pragma once

#include "SqlStatement.h"

#include <QString>

// The BACKUP statement of a SQL Server database. The server writes the file
// in a directory of its own machine; without INIT or FORMAT it adds the
// backup to an existing file of that name instead of overwriting it.

// The directory as typed followed by the name; a separator (the one the
// directory already uses, else a backslash) goes between when it lacks one.
QString ServerBackupPath(const QString &directory, const QString &name);

// "BACKUP DATABASE [database] TO DISK='path'", the name quoted as an
// identifier and the path as a text.
SqlStatement SqlServerBackupStatement(const QString &database, const QString &path);
