#pragma once

#include "SqlDialect.h"

#include <QString>

// LIKE searches with their pattern bound as a value. The pattern a search
// takes keeps % and _ as its wildcards; every other character stands for
// itself on every store (no backslash escape, no bracket classes), and Latin
// letters match in either case:
//
//     SqlStatement(QStringLiteral("select * from TX_Client where ") + LikeCondition(dialect, column),
//                  {ContainsPattern(dialect, text)})

// The condition "column like ?" as the store reads it case-blind for Latin
// letters, with the pattern's escaping as LikePattern writes it.
QString LikeCondition(SqlDialect dialect, const QString &column);

// The pattern to bind for LikeCondition: on SQL Server and Access, whose
// LIKE reads [...] as a character class, an opening bracket becomes the
// class "[[]" that matches the bracket alone.
QString LikePattern(SqlDialect dialect, const QString &pattern);

// The same for a text that may stand anywhere in the column ('%text%').
QString ContainsPattern(SqlDialect dialect, const QString &text);
