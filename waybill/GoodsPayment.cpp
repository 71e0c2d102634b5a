/*
 * Converts a settlement and an amount into a row's two amount cells, and cells back into a
 * settlement. The unused cell holds NoAmount rather than being left empty.
 */
#include "GoodsPayment.h"

GoodsPaymentCells CellsForPayment(GoodsPayment payment, const QString &amount)
{
    switch (payment) {
    case GoodsPayment::Collect: return {amount, NoAmount};
    case GoodsPayment::Advance: return {NoAmount, amount};
    case GoodsPayment::None: break;
    }
    // None, and any value outside the enum, leave both cells at NoAmount.
    return {NoAmount, NoAmount};
}

QString GoodsPaymentLabel(GoodsPayment payment)
{
    switch (payment) {
    case GoodsPayment::Collect: return QStringLiteral("代收金额：");
    case GoodsPayment::Advance: return QStringLiteral("垫付金额：");
    case GoodsPayment::None: break;
    }
    return QStringLiteral("货款金额：");
}

bool HoldsAmount(const QString &cell)
{
    return !cell.isEmpty() && cell != NoAmount;
}

GoodsPayment PaymentOfCells(const GoodsPaymentCells &cells)
{
    // Checked first, so a row with amounts in both cells reads as 垫付.
    if (HoldsAmount(cells.advanced))
        return GoodsPayment::Advance;
    if (HoldsAmount(cells.collected))
        return GoodsPayment::Collect;
    return GoodsPayment::None;
}
