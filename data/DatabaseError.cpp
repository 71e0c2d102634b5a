#include "DatabaseError.h"

#include "MessageSeam.h"

void ReportDatabaseError(const QString &databaseText)
{
    ShowMessage(nullptr, QStringLiteral("数据库操作失败：\n%1").arg(databaseText), QStringLiteral("错误"),
                MessageIcon::Error);
}
