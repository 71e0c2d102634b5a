/*
 * Reads, adds and deletes the values of a one-column reference list, building each statement from
 * the list's table and column names.
 */
#include "LookupLists.h"

#include "DatabaseSession.h"
#include "SqlText.h"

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

bool LoadLookupList(AdoConn &conn, const LookupList &list, QStringList *values)
{
    const QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columnOf(list), tableOf(list));
    return QueryColumn(conn, sql, columnOf(list), values);
}

std::function<bool(QStringList *)> LookupListLoader(AdoConn &conn, const LookupList &list)
{
    // The connection is held by reference, so it must outlive the returned loader; the list itself
    // is copied into it.
    return [&conn, list](QStringList *values) { return LoadLookupList(conn, list, values); };
}

Insertion AddLookupValue(AdoConn &conn, const LookupList &list, const QString &value)
{
    const QString table = tableOf(list);
    const QString column = columnOf(list);
    const QString quoted = SqlQuoted(value);
    DatabaseSession session(conn);
    // Only the value is quoted; table and column go in as written. The check and the insert use
    // the same quoted value, so a value that is already there gives Duplicate.
    return session.InsertUnlessFound(QStringLiteral("SELECT * FROM %1 where %2=%3").arg(table, column, quoted),
                                     QStringLiteral("INSERT INTO %1(%2) VALUES(%3)").arg(table, column, quoted));
}

RowChange DeleteLookupValue(AdoConn &conn, const LookupList &list, const QString &value)
{
    DatabaseSession session(conn);
    return session.Change(
        QStringLiteral("delete FROM %1 WHERE %2=%3").arg(tableOf(list), columnOf(list), SqlQuoted(value)));
}
