#pragma once

#include "SqlDialect.h"

#include <QString>

// The condition "column like 'pattern'" written so that every store reads it
// the same way: Latin letters match in either case, % and _ in the pattern
// are wildcards, and every other character stands for itself (no backslash
// escape, no bracket classes).
QString LikeCondition(SqlDialect dialect, const QString &column, const QString &pattern);

// The same for a text that may stand anywhere in the column ('%text%').
QString ContainsCondition(SqlDialect dialect, const QString &column, const QString &text);
