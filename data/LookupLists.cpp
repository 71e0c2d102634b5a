#include "LookupLists.h"

#include "DatabaseSession.h"

bool LoadLookupList(AdoConn &conn, const LookupList &list, QStringList *values)
{
    const QString column = QString::fromLatin1(list.column);
    const QString sql = QStringLiteral("SELECT %1 FROM %2").arg(column, QString::fromLatin1(list.table));
    return QueryColumn(conn, sql, column, values);
}
