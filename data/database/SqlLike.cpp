#include "SqlLike.h"

QString LikeCondition(SqlDialect dialect, const QString &column)
{
    switch (dialect) {
    case SqlDialect::PostgreSQL:
        // ILIKE for the case; an empty ESCAPE keeps a backslash literal.
        return QStringLiteral("%1 ILIKE ? ESCAPE ''").arg(column);
    case SqlDialect::SQLite:
        // SQLite's like ignores the case of Latin letters and has no escape.
    case SqlDialect::SqlServer:
    case SqlDialect::Access:
        // Both compare case-blind under their usual collation.
        break;
    }
    return QStringLiteral("%1 like ?").arg(column);
}

QString LikePattern(SqlDialect dialect, const QString &pattern)
{
    if (dialect != SqlDialect::SqlServer && dialect != SqlDialect::Access)
        return pattern;
    QString escaped = pattern;
    escaped.replace(QLatin1Char('['), QLatin1String("[[]"));
    return escaped;
}

QString ContainsPattern(SqlDialect dialect, const QString &text)
{
    return QLatin1Char('%') + LikePattern(dialect, text) + QLatin1Char('%');
}
