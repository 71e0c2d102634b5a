#include "ListedNumbers.h"

#include "AmountText.h"

#include <algorithm>

namespace {

// More digits than a count of pieces ever has; the number stays exact.
constexpr qsizetype MostCountDigits = 9;

} // namespace

std::optional<double> ListedAmount(const QString &stored)
{
    if (stored.trimmed().isEmpty())
        return std::nullopt;
    return ReadAmount(stored);
}

std::optional<double> ListedCount(const QString &stored)
{
    const QString digits = stored.trimmed();
    if (digits.isEmpty() || digits.size() > MostCountDigits
        || !std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    double count = 0;
    for (const QChar c : digits)
        count = count * 10 + c.digitValue();
    return count;
}
