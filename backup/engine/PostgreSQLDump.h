#pragma once

#include "BackupProgress.h"
#include "DepotSetup.h"

#include <QString>

// Name of PostgreSQL's dump program, looked up on the PATH.
inline constexpr char PgDumpProgram[] = "pg_dump";

// Writes a dump of the server's database (pg_dump, custom format, readable
// by pg_restore) into the existing file target. pg_dump runs as a process of
// its own; the password reaches it through its environment, never its
// command line. progress is called while it runs. On failure error says why,
// in pg_dump's own words where it gave any.
bool DumpPostgreSQLDatabase(const DepotSetup::ServerSettings &server, const QString &target,
                            const BackupProgress &progress, QString *error);
