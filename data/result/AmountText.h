#pragma once

#include <QString>

#include <optional>

// An amount field that holds no amount.
inline const QString NoAmount = QStringLiteral("0.00");

// An amount as a clerk types it, read the same under any locale: half- or
// full-width digits, a point (. ．or 。), thousands separators between groups
// of three digits (1,500 or 1，500), a sign, a leading ¥ or ￥, a trailing 元
// and blanks around it. Empty text is 0. Nothing when the text is no amount:
// "2千", "abc", "1,50", "1e3", or more than twelve digits before the point.
std::optional<double> ReadAmount(const QString &typed);

// An amount field's text once the clerk leaves it: an amount that reads in
// its two-decimal form ("1,500" gives "1500.00", "7元" gives "7.00"); text
// that is no amount stays exactly as typed, for the clerk to correct.
QString FormatAmount(const QString &typed);

// What to tell the clerk about the field called name when its text is no
// amount; empty when it reads.
QString AmountProblem(const QString &name, const QString &typed);

// Stored amounts are text and are summed by one lenient rule: the decimal
// number the text starts with (after blanks: sign, digits, point, exponent),
// 0 when it starts with none. Hexadecimal, "inf" and "nan" are no amounts,
// and neither is a number too large for a double.

// The value of that number: "12.5" gives 12.5, "3元" 3, "abc" and "" 0.
double LeadingNumber(const QString &text);

// The length of that number at the start of text, leading blanks included;
// 0 when there is none.
qsizetype LeadingNumberLength(const QString &text);
