#include "LookupLists.h"

#include "DatabaseSession.h"

namespace {

QString tableOf(const LookupList &list)
{
    return QString::fromLatin1(list.table);
}

QString columnOf(const LookupList &list)
{
    return QString::fromLatin1(list.column);
}

} // namespace

bool LoadLookupList(DatabaseConnection &conn, const LookupList &list, QStringList *values)
{
    const QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columnOf(list), tableOf(list));
    return QueryColumn(conn, sql, columnOf(list), values);
}

std::function<bool(QStringList *)> LookupListLoader(DatabaseConnection &conn, const LookupList &list)
{
    return [&conn, list](QStringList *values) { return LoadLookupList(conn, list, values); };
}

Insertion AddLookupValue(DatabaseConnection &conn, const LookupList &list, const QString &value)
{
    const QString table = tableOf(list);
    const QString column = columnOf(list);
    DatabaseSession session(conn);
    return session.InsertUnlessFound({QStringLiteral("SELECT * FROM %1 where %2=?").arg(table, column), {value}},
                                     {QStringLiteral("INSERT INTO %1(%2) VALUES(?)").arg(table, column), {value}});
}

RowChange DeleteLookupValue(DatabaseConnection &conn, const LookupList &list, const QString &value)
{
    DatabaseSession session(conn);
    return session.Change({QStringLiteral("delete FROM %1 WHERE %2=?").arg(tableOf(list), columnOf(list)), {value}});
}
