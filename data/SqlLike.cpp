#include "SqlLike.h"

#include "SqlText.h"

QString ContainsCondition(const QString &driverName, const QString &column, const QString &text)
{
    const QString pattern = SqlQuoted(QLatin1Char('%') + text + QLatin1Char('%'));
    if (driverName == QLatin1String("QPSQL"))
        return QStringLiteral("%1 ILIKE %2 ESCAPE ''").arg(column, pattern);
    if (driverName == QLatin1String("QODBC")) {
        // SQL Server and Access read [...] as a character class.
        QString literal = pattern;
        literal.replace(QLatin1Char('['), QLatin1String("[[]"));
        return QStringLiteral("%1 like %2").arg(column, literal);
    }
    // SQLite's like ignores the case of Latin letters and has no escape.
    return QStringLiteral("%1 like %2").arg(column, pattern);
}
