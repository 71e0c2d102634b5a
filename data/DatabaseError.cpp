#include "DatabaseError.h"

#include "MessageSeam.h"

#include <QSqlError>

void ReportDatabaseError(const QString &databaseText)
{
    ShowMessage(nullptr, QStringLiteral("数据库操作失败：\n%1").arg(databaseText), QStringLiteral("错误"),
                MessageIcon::Error);
}

bool IsDuplicateKeyError(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    // PostgreSQL's SQLSTATE unique_violation; SQLite's constraint code, with
    // its extended code where the driver gives it; SQL Server's two unique
    // key errors; the Access driver's duplicate value.
    if (code == QLatin1String("23505") || code == QLatin1String("2067") || code == QLatin1String("1555"))
        return true;
    if (code == QLatin1String("19"))
        return error.databaseText().contains(QLatin1String("UNIQUE"));
    return code == QLatin1String("2627") || code == QLatin1String("2601") || code == QLatin1String("-1605");
}
