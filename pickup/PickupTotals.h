#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ResultTable;

// The sums over the listed waybills of what was charged and of what was
// actually received.
struct PickupTotals {
    double freight = 0;
    double collected = 0;
    double advanced = 0;
    double freightReceived = 0;
    double collectedReceived = 0;
    double advancedReceived = 0;
};

// Sums rows in pickup list column order. Each cell counts with the decimal
// number it starts with; a cell that starts with none counts 0.
PickupTotals SumPickupRows(const ResultTable &rows);

// "运费合计：…" with the charged sums, tab-separated.
QString ChargedTotalsLine(const PickupTotals &totals);
// "实收运费合计：…" with the received sums, tab-separated.
QString ReceivedTotalsLine(const PickupTotals &totals);
