#pragma once

#include <QString>

// The first value a query gives on an SQLite file, read on a connection of
// its own (empty when the file cannot be opened or the query fails): for
// looking into a backup or into the depot's database behind the windows.
QString SQLiteFileValue(const QString &file, const QString &sql);
