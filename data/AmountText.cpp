/*
 * Finds by hand the length of the decimal number a text starts with, then converts only those
 * characters with std::from_chars, so the result does not depend on the locale. LeadingNumber and
 * FormatAmount both build on LeadingNumberLength.
 */
#include "AmountText.h"

#include <QByteArray>

#include <charconv>
#include <cmath>

namespace {

bool isDigit(const QString &text, qsizetype i)
{
    return i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
}

bool isSign(const QString &text, qsizetype i)
{
    return i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'));
}

bool isCSpace(QChar c)
{
    // These are the C locale's white-space characters: blank, tab, newline, vertical tab, form
    // feed and carriage return.
    return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r'));
}

qsizetype skipDigits(const QString &text, qsizetype i)
{
    while (isDigit(text, i))
        ++i;
    return i;
}

// Where an exponent starting at i ends, or i when there is no complete one.
qsizetype exponentEnd(const QString &text, qsizetype i)
{
    if (i >= text.size() || (text.at(i) != QLatin1Char('e') && text.at(i) != QLatin1Char('E')))
        return i;
    qsizetype j = i + 1;
    if (isSign(text, j))
        ++j;
    // An 'e' without digits after it is not part of the number: for "5e+" the length stops before
    // the 'e', giving 1.
    return isDigit(text, j) ? skipDigits(text, j) : i;
}

} // namespace

qsizetype LeadingNumberLength(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && isCSpace(text.at(i)))
        ++i;
    if (isSign(text, i))
        ++i;
    const qsizetype integerStart = i;
    i = skipDigits(text, i);
    bool anyDigit = i > integerStart;
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        const qsizetype fractionStart = i + 1;
        const qsizetype fractionEnd = skipDigits(text, fractionStart);
        // A point counts only when a digit stands on at least one side: ".5" and "5." are numbers,
        // while "." alone gives length 0.
        if (anyDigit || fractionEnd > fractionStart) {
            anyDigit = true;
            i = fractionEnd;
        }
    }
    return anyDigit ? exponentEnd(text, i) : 0;
}

double LeadingNumber(const QString &text)
{
    // The number's characters are ASCII; from_chars reads them without any locale.
    QByteArray number = text.left(LeadingNumberLength(text)).trimmed().toLatin1();
    // from_chars takes no leading plus, so it is dropped first, and "+3" reads as 3.
    if (number.startsWith('+'))
        number.remove(0, 1);
    double value = 0.0;
    const std::from_chars_result read = std::from_chars(number.cbegin(), number.cend(), value);
    // A number too large for a double is no amount anybody types.
    return read.ec == std::errc() && std::isfinite(value) ? value : 0.0;
}

QString FormatAmount(const QString &text)
{
    return QString::asprintf("%.2f", LeadingNumber(text));
}
