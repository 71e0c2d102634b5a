#pragma once

#include "AmountText.h"

#include <QString>

// How the goods payment of a waybill is settled: collected from the receiver
// for the sender (代收), advanced to the sender (垫付), or neither.
enum class GoodsPayment { None, Collect, Advance };

struct GoodsPaymentCells {
    QString collected; // 代收金额
    QString advanced;  // 垫付金额
};

// The two amount cells of a row for the settlement and the amount typed.
GoodsPaymentCells CellsForPayment(GoodsPayment payment, const QString &amount);

// The caption of the goods-payment amount field.
QString GoodsPaymentLabel(GoodsPayment payment);

// The settlement a row's cells show: 垫付 when its advanced cell holds an
// amount, else 代收 when its collected cell does, else None.
GoodsPayment PaymentOfCells(const GoodsPaymentCells &cells);

// Whether a cell holds an amount other than the empty text and "0.00".
bool HoldsAmount(const QString &cell);
