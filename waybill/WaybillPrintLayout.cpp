/*
 * Maps waybill rows to texts at fixed positions on the preprinted form, in form units. The head
 * and foot placements read their cells from one row, and each row adds one goods line, stepped 30
 * units down from y 130. The same placement tables give the captions of the calibration page, so
 * the calibration page and a real printout put text at the same points.
 */
#include "WaybillPrintLayout.h"

#include "CapsMoney.h"
#include "GoodsPayment.h"

namespace {

constexpr int GoodsTop = 130;
constexpr int GoodsLineStep = 30;
constexpr int NoCell = -1;

struct Placement {
    int x;
    int y;
    int cell;
    const char *caption; // what the calibration page prints there
};

using namespace OrderField;

const Placement HeadAndFoot[] = {
    {50, 7, Destination, "发往"},
    {500, 7, Number, "编号"},
    {870, 7, Date, "开票日期"},
    {200, 45, Receiver, "收货人"},
    {530, 45, ReceiverPhone, "收货人电话"},
    {900, 45, ReceiverAddress, "收货地址"},
    {200, 287, Sender, "发货人"},
    {550, 287, SenderPhone, "发货人电话"},
    {890, 287, Issuer, "开票人员"},
    {890, 326, Collected, "代收金额"},
    {200, 363, Remarks, "备注信息"},
};
// Its text comes from no cell but from the collected amount as converted by CapsMoney.
constexpr Placement Capitals{200, 326, NoCell, "代收金额大写"};

// y is the offset within the line.
const Placement GoodsLine[] = {
    {20, 0, GoodsName, "规格名称"}, {220, 0, Pieces, "件数"},    {370, 0, Weight, "货物重量"},
    {490, 0, Freight, "运费"},      {630, 0, Insured, "保价金额"}, {790, 0, PayMethod, "付款方式"},
    {1020, 0, Advanced, "垫付金额"},
};
// Its text comes from no cell but from DeductedFreight for each goods line.
constexpr Placement Deducted{890, 0, NoCell, "代扣运费"};

int goodsLineY(int line)
{
    return GoodsTop + GoodsLineStep * line;
}

void addGoodsLine(QList<PrintedText> &page, const WaybillRow &row, int line)
{
    const int y = goodsLineY(line);
    for (const Placement &p : GoodsLine)
        page.append({QPoint(p.x, y), row.value(p.cell)});
    page.append({QPoint(Deducted.x, y), DeductedFreight(row)});
}

PrintedText captionAt(const Placement &p, int y)
{
    return {QPoint(p.x, y), QString::fromUtf8(p.caption)};
}

} // namespace

QString DeductedFreight(const WaybillRow &row)
{
    // Only the exact pay method 代扣 yields the freight; any other text yields NoAmount.
    return row.value(PayMethod) == DeductedPayMethod ? row.value(Freight) : NoAmount;
}

QList<PrintedText> WaybillPrintLayout(const QList<WaybillRow> &rows)
{
    QList<PrintedText> page;
    // No rows give an empty page, not a form of blank fields.
    if (rows.isEmpty())
        return page;
    const WaybillRow &first = rows.last();
    for (const Placement &p : HeadAndFoot)
        page.append({QPoint(p.x, p.y), first.value(p.cell)});
    page.append({QPoint(Capitals.x, Capitals.y), CapsMoney(first.value(Collected), true).Convert()});
    // Goods lines follow the list order, with row 0 on top.
    for (int line = 0; line < rows.size(); ++line)
        addGoodsLine(page, rows.at(line), line);
    return page;
}

QList<PrintedText> FormFieldCaptions()
{
    QList<PrintedText> captions;
    for (const Placement &p : HeadAndFoot)
        captions.append(captionAt(p, p.y));
    captions.append(captionAt(Capitals, Capitals.y));
    for (const Placement &p : GoodsLine)
        captions.append(captionAt(p, goodsLineY(0)));
    captions.append(captionAt(Deducted, goodsLineY(0)));
    return captions;
}
