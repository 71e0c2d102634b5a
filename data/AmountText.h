#pragma once

#include <QString>

// An amount field that holds no amount.
inline const QString NoAmount = QStringLiteral("0.00");

// Amounts are stored as text and read by one rule, whatever the locale: the
// decimal number the text starts with (after blanks: sign, digits, point,
// exponent), 0 when it starts with none. Hexadecimal, "inf" and "nan" are no
// amounts, and neither is a number too large for a double.

// The value of that number: "12.5" gives 12.5, "3元" 3, "abc" and "" 0.
double LeadingNumber(const QString &text);

// An amount field's text as it is written back when the field is left: the
// leading number with two decimals. "12.5" gives "12.50", "7元" gives "7.00",
// "abc" gives "0.00".
QString FormatAmount(const QString &text);

// The length of that number at the start of text, leading blanks included;
// 0 when there is none.
qsizetype LeadingNumberLength(const QString &text);
