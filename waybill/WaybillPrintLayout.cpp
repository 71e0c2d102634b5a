#include "WaybillPrintLayout.h"

#include "CapsMoney.h"
#include "GoodsPayment.h"

namespace {

constexpr int GoodsTop = 130;
constexpr int GoodsLineStep = 30;

struct Placement {
    int x;
    int y;
    int cell;
};

using namespace OrderField;

const Placement HeadAndFoot[] = {
    {50, 7, Destination},  {500, 7, Number},       {870, 7, Date},       {200, 45, Receiver},
    {530, 45, ReceiverPhone}, {900, 45, ReceiverAddress}, {200, 287, Sender}, {550, 287, SenderPhone},
    {890, 287, Issuer},    {890, 326, Collected},  {200, 363, Remarks},
};

const Placement GoodsLine[] = {
    {20, 0, GoodsName}, {220, 0, Pieces}, {370, 0, Weight}, {490, 0, Freight}, {630, 0, Insured}, {790, 0, PayMethod},
    {1020, 0, Advanced},
};

constexpr int DeductedX = 890;
constexpr QPoint CapitalsAt{200, 326};

// The freight taken out of the collected money: all of it for 代扣.
QString deductedFreight(const WaybillRow &row)
{
    return row.value(PayMethod) == DeductedPayMethod ? row.value(Freight) : NoAmount;
}

void addGoodsLine(QList<PrintedText> &page, const WaybillRow &row, int line)
{
    const int y = GoodsTop + GoodsLineStep * line;
    for (const Placement &p : GoodsLine)
        page.append({QPoint(p.x, y), row.value(p.cell)});
    page.append({QPoint(DeductedX, y), deductedFreight(row)});
}

} // namespace

QList<PrintedText> WaybillPrintLayout(const QList<WaybillRow> &rows)
{
    QList<PrintedText> page;
    if (rows.isEmpty())
        return page;
    const WaybillRow &first = rows.last();
    for (const Placement &p : HeadAndFoot)
        page.append({QPoint(p.x, p.y), first.value(p.cell)});
    page.append({CapitalsAt, CCapsMoney(first.value(Collected), true).Convert()});
    for (int line = 0; line < rows.size(); ++line)
        addGoodsLine(page, rows.at(line), line);
    return page;
}
