#pragma once

// The kind of database a connection reaches; SQL texts differ in a few
// places between them.
enum class SqlDialect { SQLite, PostgreSQL, SqlServer, Access };
