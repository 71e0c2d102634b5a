/*
 * Builds statement texts with one ? per value, for values bound through SqlStatement. Table and
 * column names are pasted in as given, without any quoting.
 */
#include "StatementText.h"

QString ColumnList(const QStringList &columns)
{
    return columns.join(QLatin1Char(','));
}

QString InsertText(const QString &table, const QStringList &columns)
{
    // One ? per column, so three columns give "?,?,?"; an empty list gives "INSERT INTO t()
    // VALUES()".
    const QStringList places(columns.size(), QStringLiteral("?"));
    return QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
        .arg(table, ColumnList(columns), places.join(QLatin1Char(',')));
}

QString EqualityCondition(const QStringList &columns)
{
    QStringList conditions;
    for (const QString &column : columns)
        conditions << column + QStringLiteral("=?");
    // An empty column list gives an empty condition.
    return conditions.join(QStringLiteral(" and "));
}

QString UpdateText(const QString &table, const QStringList &columns)
{
    QStringList assignments;
    for (const QString &column : columns)
        assignments << column + QStringLiteral("=?");
    return QStringLiteral("UPDATE %1 SET %2").arg(table, assignments.join(QLatin1Char(',')));
}
