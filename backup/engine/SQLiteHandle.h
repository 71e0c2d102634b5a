#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

// One connection of SQLite's own library, closed when it ends. It waits a few
// seconds for a database another connection holds before it gives up.
class SQLiteHandle
{
public:
    // flags as sqlite3_open_v2 takes them (SQLITE_OPEN_READWRITE, ...).
    SQLiteHandle(const QString &file, int flags);
    ~SQLiteHandle();
    SQLiteHandle(const SQLiteHandle &) = delete;
    SQLiteHandle &operator=(const SQLiteHandle &) = delete;

    bool IsOpen() const;
    sqlite3 *Handle() const { return m_Db; }
    // SQLite's words for the last failure of this connection.
    QString ErrorText() const;

    bool Execute(const char *sql);
    // The first column of every row of sql as text; false when it fails.
    bool QueryColumn(const char *sql, QStringList *values);

private:
    sqlite3 *m_Db = nullptr;
    int m_Status;
};

// Milliseconds a copy waits for a database another connection holds.
inline constexpr int SQLiteBusyTimeoutMilliseconds = 5000;
