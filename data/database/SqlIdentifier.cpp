#include "SqlIdentifier.h"

QString QuotedIdentifier(SqlDialect dialect, const QString &name)
{
    QString quoted = name;
    // A NUL would end the name early on some drivers; no name holds one.
    quoted.remove(QChar(0));
    if (dialect == SqlDialect::SqlServer || dialect == SqlDialect::Access) {
        quoted.replace(QLatin1Char(']'), QLatin1String("]]"));
        return QLatin1Char('[') + quoted + QLatin1Char(']');
    }
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
