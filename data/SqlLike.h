#pragma once

#include <QString>

// The condition "column like '%text%'" written so that every store reads it
// the same way: the text matches anywhere in the column, Latin letters match
// in either case, % and _ in it are wildcards, and every other character
// stands for itself (no backslash escape, no bracket classes). driverName
// is the Qt driver of the store the condition is sent to.
QString ContainsCondition(const QString &driverName, const QString &column, const QString &text);
