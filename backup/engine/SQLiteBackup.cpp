/*
 * Copies a SQLite database into a backup file with SQLite's online backup. CopySQLiteDatabase
 * opens both files and holds a read transaction on the source, so the copy reflects one moment.
 * copyPages then moves 256 pages per step and reports copied and total pages. Busy or locked steps
 * are retried after short pauses.
 */
#include "SQLiteBackup.h"

#include "SQLiteHandle.h"

#include <sqlite3.h>

namespace {

// Pages copied between two progress calls.
constexpr int PagesPerStep = 256;
constexpr int BusyPauseMilliseconds = 20;

// Copies page after page; an open read transaction on source keeps the copy
// at one moment of the database while others write.
bool copyPages(SQLiteHandle &source, SQLiteHandle &target, const BackupProgress &progress)
{
    sqlite3_backup *backup = sqlite3_backup_init(target.Handle(), "main", source.Handle(), "main");
    if (!backup)
        return false;
    int status = SQLITE_OK;
    int busyPauses = 0;
    // busyPauses is never reset, so the pauses add up over the whole copy. The 251st busy step
    // (251 × 20 = 5020 > 5000) ends the loop with the status still BUSY or LOCKED, and false is
    // returned.
    while (status == SQLITE_OK || status == SQLITE_BUSY || status == SQLITE_LOCKED) {
        status = sqlite3_backup_step(backup, PagesPerStep);
        const int total = sqlite3_backup_pagecount(backup);
        if (progress)
            progress(total - sqlite3_backup_remaining(backup), total);
        if (status == SQLITE_BUSY || status == SQLITE_LOCKED) {
            if (++busyPauses * BusyPauseMilliseconds > SQLiteBusyTimeoutMilliseconds)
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
    SQLiteHandle from(source, SQLITE_OPEN_READWRITE);
    if (!from.IsOpen()) {
        *error = QStringLiteral("无法打开数据库 %1：%2").arg(source, from.ErrorText());
        return false;
    }
    SQLiteHandle to(target, SQLITE_OPEN_READWRITE);
    if (!to.IsOpen()) {
        *error = QStringLiteral("无法打开备份文件 %1：%2").arg(target, to.ErrorText());
        return false;
    }
    // The SELECT makes the transaction take its read lock now; a plain BEGIN is deferred and locks
    // nothing until the first read.
    if (!from.Execute("BEGIN; SELECT count(*) FROM sqlite_master;")) {
        *error = from.ErrorText();
        return false;
    }
    const bool copied = copyPages(from, to, progress);
    if (!copied)
        *error = to.ErrorText();
    from.Execute("COMMIT");
    // Only after a good copy is the copy's journal mode set to DELETE; a failure there fails the
    // whole backup.
    if (copied && !to.Execute("PRAGMA journal_mode=DELETE")) {
        *error = to.ErrorText();
        return false;
    }
    return copied;
}
