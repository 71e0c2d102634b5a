#include "SQLiteBackup.h"

#include <sqlite3.h>

namespace {

// Pages copied between two progress calls.
constexpr int PagesPerStep = 256;
constexpr int BusyTimeoutMilliseconds = 5000;
constexpr int BusyPauseMilliseconds = 20;

// One connection of SQLite's own, closed when it ends.
class Connection
{
public:
    Connection(const QString &file, int flags)
    {
        m_Status = sqlite3_open_v2(file.toUtf8().constData(), &m_Db, flags, nullptr);
        if (m_Status == SQLITE_OK)
            sqlite3_busy_timeout(m_Db, BusyTimeoutMilliseconds);
    }
    ~Connection() { sqlite3_close_v2(m_Db); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool isOpen() const { return m_Status == SQLITE_OK; }
    sqlite3 *handle() const { return m_Db; }
    QString errorText() const { return QString::fromUtf8(m_Db ? sqlite3_errmsg(m_Db) : sqlite3_errstr(m_Status)); }

    bool execute(const char *sql) { return sqlite3_exec(m_Db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3 *m_Db = nullptr;
    int m_Status = SQLITE_ERROR;
};

// Copies page after page; an open read transaction on source keeps the copy
// at one moment of the database while others write.
bool copyPages(Connection &source, Connection &target, const BackupProgress &progress)
{
    sqlite3_backup *backup = sqlite3_backup_init(target.handle(), "main", source.handle(), "main");
    if (!backup)
        return false;
    int status = SQLITE_OK;
    int busyPauses = 0;
    while (status == SQLITE_OK || status == SQLITE_BUSY || status == SQLITE_LOCKED) {
        status = sqlite3_backup_step(backup, PagesPerStep);
        const int total = sqlite3_backup_pagecount(backup);
        if (progress)
            progress(total - sqlite3_backup_remaining(backup), total);
        if (status == SQLITE_BUSY || status == SQLITE_LOCKED) {
            if (++busyPauses * BusyPauseMilliseconds > BusyTimeoutMilliseconds)
                break;
            sqlite3_sleep(BusyPauseMilliseconds);
        }
    }
    sqlite3_backup_finish(backup);
    return status == SQLITE_DONE;
}

} // namespace

bool CopySQLiteDatabase(const QString &source, const QString &target, const BackupProgress &progress,
                        QString *error)
{
    Connection from(source, SQLITE_OPEN_READWRITE);
    if (!from.isOpen()) {
        *error = QStringLiteral("无法打开数据库 %1：%2").arg(source, from.errorText());
        return false;
    }
    Connection to(target, SQLITE_OPEN_READWRITE);
    if (!to.isOpen()) {
        *error = QStringLiteral("无法打开备份文件 %1：%2").arg(target, to.errorText());
        return false;
    }
    if (!from.execute("BEGIN; SELECT count(*) FROM sqlite_master;")) {
        *error = from.errorText();
        return false;
    }
    const bool copied = copyPages(from, to, progress);
    if (!copied)
        *error = to.errorText();
    from.execute("COMMIT");
    if (copied && !to.execute("PRAGMA journal_mode=DELETE")) {
        *error = to.errorText();
        return false;
    }
    return copied;
}
