/*
 * Sums the three amount columns of queried rows and formats them as the one line of totals shown
 * under the list.
 */
#include "GoodsListTotals.h"

#include "AmountText.h"
#include "GoodsListQuery.h"
#include "ResultTable.h"

GoodsListTotals SumGoodsList(const ResultTable &rows)
{
    GoodsListTotals totals;
    for (int row = 0; row < rows.RowCount(); ++row) {
        // Cells are read by GoodsListColumn index, so the table must be in GoodsListColumns order.
        totals.freight += LeadingNumber(rows.Text(row, GoodsListColumn::Freight));
        totals.collected += LeadingNumber(rows.Text(row, GoodsListColumn::Collected));
        totals.advanced += LeadingNumber(rows.Text(row, GoodsListColumn::Advanced));
    }
    return totals;
}

QString TotalsLine(const GoodsListTotals &totals)
{
    // For example, 1234.5 becomes "1234.50", with no thousands separator; tabs separate the three
    // sums.
    const auto twoDecimals = [](double sum) { return QString::asprintf("%.2f", sum); };
    return QStringLiteral("运费合计：%1\t\t代收合计：%2\t\t垫付合计：%3")
        .arg(twoDecimals(totals.freight), twoDecimals(totals.collected), twoDecimals(totals.advanced));
}
