#pragma once

#include <QString>

// One writing process: saves waybills through the program's own save path,
// one after another, and logs each answer. Its saves are numbered
// "W<run>.<worker>-<n>". Returns the number of failed saves.
int RunWriter(const QString &run, int worker, int saves, const QString &logPath);

// One reading process: runs the result windows' own queries (goods list,
// maintenance, pickup) in a loop for the given time. Returns the number of
// failed queries.
int RunReader(int seconds);

// SQLite's own check of the depot's database file; true when it says "ok".
bool DatabaseIsIntact(QString *verdict);
