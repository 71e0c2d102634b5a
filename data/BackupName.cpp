/*
 * Builds backup file names from a moment's local date and time plus an extension. Server backups
 * use the zero-padded yyyyMMdd date, and file copies use plain unpadded numbers throughout.
 */
#include "BackupName.h"

namespace {

QString unpaddedTime(const QTime &time)
{
    return QString::number(time.hour()) + QString::number(time.minute()) + QString::number(time.second());
}

} // namespace

QString ServerBackupName(const QDateTime &moment, const char *extension)
{
    return moment.date().toString(QStringLiteral("yyyyMMdd")) + unpaddedTime(moment.time())
        + QLatin1String(extension);
}

QString FileBackupName(const QDateTime &moment, const char *extension)
{
    const QDate date = moment.date();
    return QString::number(date.year()) + QString::number(date.month()) + QString::number(date.day())
        + unpaddedTime(moment.time()) + QLatin1String(extension);
}
