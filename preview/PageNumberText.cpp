#include "PageNumberText.h"

#include <QRegularExpression>

#include <limits>

PageNumberText ReadPageNumber(const QString &text)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^\\s*([+-]?)[0-9]+\\s*$"));
    const QRegularExpressionMatch match = wholeNumber.match(text);
    if (!match.hasMatch())
        return {};
    bool fits = false;
    long long value = text.trimmed().toLongLong(&fits);
    // The pattern has already matched, so a failure here means too many digits. The captured sign
    // picks the limit: "-99999999999999999999" becomes the smallest long long.
    if (!fits) {
        const bool negative = match.captured(1) == QLatin1String("-");
        value = negative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    }
    return {true, value >= LowestTypedPage && value <= HighestTypedPage, value};
}
