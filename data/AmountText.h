#pragma once

#include <QString>

// An amount field that holds no amount.
inline const QString NoAmount = QStringLiteral("0.00");

// An amount field's text as it is written back when the field is left: the
// decimal number the text starts with (0 when it starts with none), with two
// decimals. "12.5" gives "12.50", "7元" gives "7.00", "abc" gives "0.00".
QString FormatAmount(const QString &text);

// The length of the decimal number at the start of text, after any leading
// white space, read as the C library reads a floating-point number
// (sign, digits, point, exponent); 0 when there is none.
qsizetype LeadingNumberLength(const QString &text);
