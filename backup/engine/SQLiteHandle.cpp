/*
 * Wraps one sqlite3 connection: the constructor opens it and sets the shared busy timeout, the
 * destructor closes it, and Execute and QueryColumn run statements on it. m_Status keeps the open
 * result, so IsOpen and ErrorText still answer when opening failed.
 */
#include "SQLiteHandle.h"

#include <QStringList>

#include <sqlite3.h>

SQLiteHandle::SQLiteHandle(const QString &file, int flags)
{
    m_Status = sqlite3_open_v2(file.toUtf8().constData(), &m_Db, flags, nullptr);
    if (m_Status == SQLITE_OK)
        sqlite3_busy_timeout(m_Db, SQLiteBusyTimeoutMilliseconds);
}

SQLiteHandle::~SQLiteHandle()
{
    sqlite3_close_v2(m_Db);
}

bool SQLiteHandle::IsOpen() const
{
    return m_Status == SQLITE_OK;
}

QString SQLiteHandle::ErrorText() const
{
    // m_Db can be null when sqlite3_open_v2 could not allocate a connection; the open status code
    // is then described instead.
    return QString::fromUtf8(m_Db ? sqlite3_errmsg(m_Db) : sqlite3_errstr(m_Status));
}

bool SQLiteHandle::Execute(const char *sql)
{
    return sqlite3_exec(m_Db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SQLiteHandle::QueryColumn(const char *sql, QStringList *values)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_Db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return false;
    int status = SQLITE_ROW;
    // Returns true only when every row was read; an error midway leaves the rows read so far in
    // values.
    while ((status = sqlite3_step(statement)) == SQLITE_ROW)
        values->append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))));
    sqlite3_finalize(statement);
    return status == SQLITE_DONE;
}
