#include "AmountText.h"

#include <QByteArray>
#include <QRegularExpression>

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
    return isDigit(text, j) ? skipDigits(text, j) : i;
}

// The clerk's text with full-width digits, points, commas and signs as
// their ASCII forms, and without the currency marks around the number.
QString plainAmountText(const QString &typed)
{
    QString text;
    text.reserve(typed.size());
    for (const QChar c : typed) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９')
            text += QChar(u'0' + (u - u'０'));
        else if (u == u'．' || u == u'。')
            text += QLatin1Char('.');
        else if (u == u'，')
            text += QLatin1Char(',');
        else if (u == u'＋' || u == u'－')
            text += QLatin1Char(u == u'＋' ? '+' : '-');
        else
            text += c;
    }
    text = text.trimmed();
    if (text.startsWith(u'¥') || text.startsWith(u'￥'))
        text = text.mid(1).trimmed();
    if (text.endsWith(u'元'))
        text = text.chopped(1).trimmed();
    return text;
}

constexpr double AmountLimit = 1e12;

} // namespace

std::optional<double> ReadAmount(const QString &typed)
{
    const QString text = plainAmountText(typed);
    if (text.isEmpty())
        return 0.0;
    // Digits in groups of three after a comma, or none at all; a point and
    // its decimals; at least one digit somewhere.
    static const QRegularExpression amount(
        QStringLiteral("^[+-]?([0-9]{1,3}(,[0-9]{3})+|[0-9]*)(\\.[0-9]*)?$"));
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    if (!amount.match(text).hasMatch() || !text.contains(digit))
        return std::nullopt;
    QByteArray number = text.toLatin1();
    number.replace(',', QByteArray());
    if (number.startsWith('+'))
        number.remove(0, 1);
    double value = 0.0;
    const std::from_chars_result read = std::from_chars(number.cbegin(), number.cend(), value);
    if (read.ec != std::errc() || read.ptr != number.cend() || !(std::abs(value) < AmountLimit))
        return std::nullopt;
    // A typed "-0" is no negative amount.
    return value + 0.0;
}

QString FormatAmount(const QString &typed)
{
    const std::optional<double> value = ReadAmount(typed);
    return value ? QString::asprintf("%.2f", *value) : typed;
}

QString AmountProblem(const QString &name, const QString &typed)
{
    if (ReadAmount(typed))
        return {};
    return QStringLiteral("%1“%2”不是金额。\n\n请输入数字，例如 1500、1,500 或 1500.50。").arg(name, typed);
}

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
    if (number.startsWith('+'))
        number.remove(0, 1);
    double value = 0.0;
    const std::from_chars_result read = std::from_chars(number.cbegin(), number.cend(), value);
    // A number too large for a double is no amount anybody types.
    return read.ec == std::errc() && std::isfinite(value) ? value : 0.0;
}
