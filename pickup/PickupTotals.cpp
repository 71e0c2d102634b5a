/*
 * Sums the charged and received amount columns of a pickup list. It then formats each group of
 * three sums as one labelled line with two decimals. Each cell counts only the number it starts
 * with.
 */
#include "PickupTotals.h"

#include "AmountText.h"
#include "PickupQuery.h"
#include "ResultTable.h"

#include <cmath>

namespace {

double leadingNumber(const QString &text)
{
    bool ok = false;
    // Only the leading numeric part is parsed, so "12.5元" counts as 12.5. Text with no leading
    // number counts as 0, and so does a value that is not finite.
    const double value = text.left(LeadingNumberLength(text)).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

double columnSum(const ResultTable &rows, int column)
{
    double sum = 0;
    for (int row = 0; row < rows.RowCount(); ++row)
        sum += leadingNumber(rows.Text(row, column));
    return sum;
}

QString totalsLine(const QString &labels, double first, double second, double third)
{
    // %.2f rounds each sum to two places, so 1234.5 shows as 1234.50.
    return labels.arg(QString::asprintf("%.2f", first), QString::asprintf("%.2f", second),
                      QString::asprintf("%.2f", third));
}

} // namespace

PickupTotals SumPickupRows(const ResultTable &rows)
{
    using namespace PickupColumn;
    // The braces follow PickupTotals' member order: the three charged sums first, then the three
    // received ones.
    return {columnSum(rows, Freight),         columnSum(rows, Collected),         columnSum(rows, Advanced),
            columnSum(rows, FreightReceived), columnSum(rows, CollectedReceived), columnSum(rows, AdvancedReceived)};
}

QString ChargedTotalsLine(const PickupTotals &t)
{
    return totalsLine(QStringLiteral("运费合计：%1\t\t代收合计：%2\t\t垫付合计：%3"), t.freight, t.collected, t.advanced);
}

QString ReceivedTotalsLine(const PickupTotals &t)
{
    return totalsLine(QStringLiteral("实收运费合计：%1\t\t实收代收合计：%2\t\t实收垫付合计：%3"), t.freightReceived,
                      t.collectedReceived, t.advancedReceived);
}
