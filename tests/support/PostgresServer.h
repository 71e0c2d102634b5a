#pragma once

#include "DepotSetup.h"

#include <QString>

// The PostgreSQL server the test script starts (its settings come in the
// standard PG* environment variables).
namespace PostgresServer {

bool Available();
// Set by the test script: a missing server then fails the tests instead of
// skipping them.
bool Required();
// The server's own administrative database.
DepotSetup::ServerSettings Admin();

} // namespace PostgresServer

// An empty database on the test server, dropped again at the end.
class ScratchDatabase
{
public:
    ScratchDatabase();
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase &) = delete;
    ScratchDatabase &operator=(const ScratchDatabase &) = delete;

    bool isCreated() const { return m_Created; }
    DepotSetup::ServerSettings settings() const;

private:
    QString m_Name;
    bool m_Created = false;
};

// Skips a PostgreSQL test where no server runs, or fails it where the test
// script promised one.
#define TOVIX_REQUIRE_POSTGRESQL()                                                                 \
    do {                                                                                           \
        if (!PostgresServer::Available()) {                                                        \
            if (PostgresServer::Required())                                                        \
                QFAIL("TOVIX_REQUIRE_POSTGRESQL is set but no PostgreSQL server is configured");   \
            QSKIP("no PostgreSQL server (PGHOST is not set)");                                     \
        }                                                                                          \
    } while (false)
