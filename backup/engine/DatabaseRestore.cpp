/*
 * Restores a SQLite backup over the live database in a fixed order: find the live file through
 * conn, check the chosen file, back the live database up so the restore can be undone, then copy
 * the chosen pages in. Each early stop goes through ended, which reports no undo path and an
 * unknown waybill count.
 */
#include "DatabaseRestore.h"

#include "ConfigFile.h"
#include "DatabaseBackup.h"
#include "SQLiteRestore.h"

#include <QFileInfo>

namespace {

RestoreResult ended(RestoreOutcome outcome, const QString &reason)
{
    return {outcome, reason, QString(), -1};
}

// Why chosen cannot replace the database in live, or empty when it can.
QString choiceFault(const QString &chosen, const QString &live)
{
    if (!QFileInfo(chosen).isFile())
        return QStringLiteral("备份文件 %1 不存在").arg(chosen);
    if (QFileInfo(chosen).canonicalFilePath() == QFileInfo(live).canonicalFilePath())
        return QStringLiteral("所选文件就是正在使用的数据库");
    return SQLiteBackupFault(chosen);
}

} // namespace

RestoreResult RestoreSQLiteBackup(DatabaseConnection &conn, const QString &chosen, const QDateTime &moment)
{
    const QString live = SQLiteFileInUse(conn);
    if (live.isEmpty())
        return ended(RestoreOutcome::Failed, QStringLiteral("无法打开当前的 SQLite 数据库"));
    const QString fault = choiceFault(chosen, live);
    if (!fault.isEmpty())
        return ended(RestoreOutcome::Refused, fault);
    // The undo backup must succeed first, so nothing is ever restored without a way back.
    const BackupResult undo = BackupToFile(conn, QString::fromLatin1(ConfigFile::TypeSQLite), moment);
    if (!undo.done)
        return ended(RestoreOutcome::Failed, QStringLiteral("当前数据库备份失败，未恢复：%1").arg(undo.error));
    // From here the outcome stays Failed unless the copy succeeds, but the undo backup's path is
    // reported either way.
    RestoreResult result{RestoreOutcome::Failed, QString(), QFileInfo(undo.filePath).absoluteFilePath(), -1};
    if (!RestoreSQLiteDatabase(chosen, live, &result.reason))
        return result;
    result.outcome = RestoreOutcome::Done;
    result.waybills = SQLiteWaybillCount(live);
    return result;
}
