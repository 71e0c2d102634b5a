#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ResultTable;

// The sums under the goods list: freight, collected payments and advanced
// payments of every listed row, whatever its payment method.
struct GoodsListTotals {
    double freight = 0.0;
    double collected = 0.0;
    double advanced = 0.0;
};

// Each amount cell counts with its leading number (0 when it has none).
GoodsListTotals SumGoodsList(const ResultTable &rows);

// "运费合计：…\t\t代收合计：…\t\t垫付合计：…" with two decimals each.
QString TotalsLine(const GoodsListTotals &totals);
