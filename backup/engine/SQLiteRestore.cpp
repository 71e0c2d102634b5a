#include "SQLiteRestore.h"

#include "SQLiteHandle.h"

#include <sqlite3.h>

namespace {

// The tables a database must hold to be a depot's.
const char *const DepotTables[] = {"TX_Order", "TX_Admin", "TX_Corp"};

QString missingTable(SQLiteHandle &database)
{
    QStringList tables;
    if (!database.QueryColumn("SELECT name FROM sqlite_master WHERE type = 'table'", &tables))
        return QStringLiteral("不是 SQLite 数据库：%1").arg(database.ErrorText());
    for (const char *table : DepotTables) {
        if (!tables.contains(QLatin1String(table)))
            return QStringLiteral("不是本程序的数据库：缺少表 %1").arg(QLatin1String(table));
    }
    return {};
}

// Copies every page in one step, so that live is written in one
// transaction. A writer holding live is waited for through the connection's
// busy timeout; after it the step fails with SQLITE_BUSY and nothing changed.
bool copyAllPages(SQLiteHandle &source, SQLiteHandle &live)
{
    sqlite3_backup *backup = sqlite3_backup_init(live.Handle(), "main", source.Handle(), "main");
    if (!backup)
        return false;
    const int status = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    return status == SQLITE_DONE;
}

} // namespace

QString SQLiteBackupFault(const QString &file)
{
    SQLiteHandle database(file, SQLITE_OPEN_READONLY);
    if (!database.IsOpen())
        return QStringLiteral("无法打开：%1").arg(database.ErrorText());
    QStringList verdict;
    if (!database.QueryColumn("PRAGMA integrity_check", &verdict))
        return QStringLiteral("文件已损坏或不是 SQLite 数据库：%1").arg(database.ErrorText());
    if (verdict != QStringList{QStringLiteral("ok")})
        return QStringLiteral("文件已损坏：%1").arg(verdict.join(QLatin1Char('\n')));
    return missingTable(database);
}

bool RestoreSQLiteDatabase(const QString &source, const QString &live, QString *error)
{
    SQLiteHandle from(source, SQLITE_OPEN_READONLY);
    if (!from.IsOpen()) {
        *error = QStringLiteral("无法打开备份文件 %1：%2").arg(source, from.ErrorText());
        return false;
    }
    SQLiteHandle to(live, SQLITE_OPEN_READWRITE);
    if (!to.IsOpen()) {
        *error = QStringLiteral("无法打开数据库 %1：%2").arg(live, to.ErrorText());
        return false;
    }
    if (!copyAllPages(from, to)) {
        *error = to.ErrorText();
        return false;
    }
    return true;
}

qint64 SQLiteWaybillCount(const QString &file)
{
    SQLiteHandle database(file, SQLITE_OPEN_READONLY);
    QStringList count;
    if (!database.IsOpen() || !database.QueryColumn("SELECT count(*) FROM TX_Order", &count) || count.isEmpty())
        return -1;
    return count.first().toLongLong();
}
