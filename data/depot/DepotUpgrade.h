#pragma once

class DatabaseConnection;

// Adds the indexes that a depot made by an earlier version lacks (see
// IndexAdditions). False when one could not be looked up or made; the user
// has been told the database's reason then. The depot stays usable without
// them, only slower.
bool AddMissingIndexes(DatabaseConnection &conn);

// Adds the tables (with their indexes) that a depot made by an earlier
// version lacks (see TableAdditions). False when one could not be looked up
// or made; the user has been told the database's reason then.
bool AddMissingTables(DatabaseConnection &conn);
