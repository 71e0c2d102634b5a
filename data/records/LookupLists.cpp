/*
 * Reads, adds and deletes the values of the one-column reference lists. Each statement is built
 * from the list's table and column names.
 */
#include "LookupLists.h"

#include "DatabaseSession.h"

bool LoadLookupList(DatabaseConnection &conn, const LookupList &list, QStringList *values)
{
    const QString sql = QStringLiteral("SELECT %1 FROM %2").arg(LookupColumn(list), LookupTable(list));
    return QueryColumn(conn, sql, LookupColumn(list), values);
}

std::function<bool(QStringList *)> LookupListLoader(DatabaseConnection &conn, const LookupList &list)
{
    // conn is captured by reference and list by copy; the copy holds only its two name pointers.
    return [&conn, list](QStringList *values) { return LoadLookupList(conn, list, values); };
}

Insertion AddLookupValue(DatabaseConnection &conn, const LookupList &list, const QString &value)
{
    const QString table = LookupTable(list);
    const QString column = LookupColumn(list);
    DatabaseSession session(conn);
    // The lookup and the insert both bind the value as a parameter. InsertUnlessFound is given the
    // lookup first and the insert second.
    return session.InsertUnlessFound({QStringLiteral("SELECT * FROM %1 where %2=?").arg(table, column), {value}},
                                     {QStringLiteral("INSERT INTO %1(%2) VALUES(?)").arg(table, column), {value}});
}

RowChange DeleteLookupValue(DatabaseConnection &conn, const LookupList &list, const QString &value)
{
    DatabaseSession session(conn);
    return session.Change({QStringLiteral("delete FROM %1 WHERE %2=?").arg(LookupTable(list), LookupColumn(list)), {value}});
}
