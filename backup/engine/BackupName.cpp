/*
 * Joins the fourteen-digit timestamp of the moment and the extension.
 */
#include "BackupName.h"

QString BackupName(const QDateTime &moment, const char *extension)
{
    return moment.toString(QStringLiteral("yyyyMMddHHmmss")) + QLatin1String(extension);
}
