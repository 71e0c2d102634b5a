#include "GoodsListTotals.h"

#include "AmountText.h"
#include "GoodsListQuery.h"

GoodsListTotals SumGoodsList(const QList<QStringList> &rows)
{
    GoodsListTotals totals;
    for (const QStringList &row : rows) {
        totals.freight += LeadingNumber(row.value(GoodsListColumn::Freight));
        totals.collected += LeadingNumber(row.value(GoodsListColumn::Collected));
        totals.advanced += LeadingNumber(row.value(GoodsListColumn::Advanced));
    }
    return totals;
}

QString TotalsLine(const GoodsListTotals &totals)
{
    const auto twoDecimals = [](double sum) { return QString::asprintf("%.2f", sum); };
    return QStringLiteral("运费合计：%1\t\t代收合计：%2\t\t垫付合计：%3")
        .arg(twoDecimals(totals.freight), twoDecimals(totals.collected), twoDecimals(totals.advanced));
}
