#include "SqlLike.h"

#include "SqlText.h"

QString LikeCondition(SqlDialect dialect, const QString &column, const QString &pattern)
{
    QString literal = SqlQuoted(pattern);
    switch (dialect) {
    case SqlDialect::PostgreSQL:
        return QStringLiteral("%1 ILIKE %2 ESCAPE ''").arg(column, literal);
    case SqlDialect::SqlServer:
    case SqlDialect::Access:
        // Both read [...] as a character class.
        literal.replace(QLatin1Char('['), QLatin1String("[[]"));
        break;
    case SqlDialect::SQLite:
        // SQLite's like ignores the case of Latin letters and has no escape.
        break;
    }
    return QStringLiteral("%1 like %2").arg(column, literal);
}

QString ContainsCondition(SqlDialect dialect, const QString &column, const QString &text)
{
    return LikeCondition(dialect, column, QLatin1Char('%') + text + QLatin1Char('%'));
}
