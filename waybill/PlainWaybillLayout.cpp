/*
 * Computes everything on the blank-paper waybill in millimetres from the paper's corner. Builder
 * appends ruled boxes, lines and texts to a PlainWaybillPage. The title, the head rows, the goods
 * table and the foot rows sit at fixed y positions. The head and foot come from rows.last(), and
 * the goods table has one line per row, padded with empty lines. DrawPlainWaybill renders the
 * page; nothing here draws.
 */
#include "PlainWaybillLayout.h"

#include "CapsMoney.h"
#include "WaybillPrintLayout.h"

namespace {

using namespace OrderField;

// With Right 200, this leaves 10 mm free on each side of the 210 mm paper.
constexpr double Left = 10;
constexpr double Right = 200;
constexpr double RowHeight = 8;
constexpr double CaptionPoints = 9;
constexpr double ValuePoints = 10;
constexpr double Padding = 0.8;

constexpr double GoodsHeaderTop = 44;
constexpr double GoodsHeaderHeight = 7;
// 51 mm; the goods lines fill 51 to 93 mm, just above the foot rows at 95.
constexpr double GoodsTop = GoodsHeaderTop + GoodsHeaderHeight;
constexpr double GoodsHeight = 42;
// Keeps the table at least six lines tall, so a single row still gets a 7 mm line.
constexpr int GoodsLinesAtLeast = 6;

// A caption box and the value box after it, from x to the next one's x.
struct Field {
    const char *caption;
    double captionX;
    double valueX;
    double end;
};

QRectF padded(const QRectF &box)
{
    // Texts sit 0.8 mm in from the sides and 0.4 mm from the top and bottom of their box.
    return box.adjusted(Padding, Padding / 2, -Padding, -Padding / 2);
}

class Builder
{
public:
    explicit Builder(PlainWaybillPage &page) : m_Page(page) {}

    void field(const Field &f, double y, const QString &value, double height = RowHeight)
    {
        // The caption spans captionX to valueX and the value spans valueX to end. For {"开票日期", 10,
        // 26, 66} that is a 16 mm caption and a 40 mm value.
        caption(QRectF(f.captionX, y, f.valueX - f.captionX, height), QString::fromUtf8(f.caption));
        cell(QRectF(f.valueX, y, f.end - f.valueX, height), value, Qt::AlignLeft | Qt::AlignVCenter);
    }

    void caption(const QRectF &box, const QString &text)
    {
        m_Page.boxes.append(box);
        m_Page.captions.append({padded(box), text, CaptionPoints, Qt::AlignCenter});
    }

    void cell(const QRectF &box, const QString &text, Qt::Alignment alignment)
    {
        m_Page.boxes.append(box);
        m_Page.values.append({padded(box), text, ValuePoints, alignment});
    }

    void heading(const QRectF &box, const QString &text, double points, bool bold = true)
    {
        // Adds no box, and goes into values, so headings are drawn after all captions.
        m_Page.values.append({box, text, points, Qt::AlignCenter, bold});
    }

    void signature(double x, const QString &who)
    {
        // The signature row sits at 124 mm, below the remarks row that ends at 119.
        constexpr double Y = 124;
        constexpr double CaptionWidth = 26;
        m_Page.captions.append({QRectF(x, Y, CaptionWidth, RowHeight), who, ValuePoints,
                                Qt::AlignLeft | Qt::AlignBottom});
        // A 62 mm line along the bottom of the row, from the end of the caption to x + 88.
        m_Page.lines.append(QLineF(x + CaptionWidth, Y + RowHeight, x + 88, Y + RowHeight));
    }

private:
    PlainWaybillPage &m_Page;
};

struct GoodsColumn {
    const char *caption;
    double width;
};

// The widths add up to 190 mm, exactly Left to Right.
const GoodsColumn GoodsColumns[] = {
    {"规格名称", 34}, {"件数", 18},     {"货物重量", 22}, {"运费", 22},
    {"保价金额", 24}, {"付款方式", 22}, {"代扣运费", 24}, {"垫付金额", 24},
};

QStringList goodsTexts(const WaybillRow &row)
{
    return {row.value(GoodsName), row.value(Pieces),    row.value(Weight),      row.value(Freight),
            row.value(Insured),   row.value(PayMethod), DeductedFreight(row), row.value(Advanced)};
}

void addGoods(Builder &b, const QList<WaybillRow> &rows)
{
    const int lines = qMax(GoodsLinesAtLeast, int(rows.size()));
    const double height = GoodsHeight / lines;
    double x = Left;
    for (const GoodsColumn &column : GoodsColumns) {
        b.caption(QRectF(x, GoodsHeaderTop, column.width, GoodsHeaderHeight), QString::fromUtf8(column.caption));
        x += column.width;
    }
    for (int line = 0; line < lines; ++line) {
        // Filler lines get an empty list, so texts.value(c) is empty and only the box shows.
        const QStringList texts = line < rows.size() ? goodsTexts(rows.at(line)) : QStringList();
        x = Left;
        for (int c = 0; c < int(std::size(GoodsColumns)); ++c) {
            const double width = GoodsColumns[c].width;
            b.cell(QRectF(x, GoodsTop + line * height, width, height), texts.value(c), Qt::AlignCenter);
            x += width;
        }
    }
}

void addHead(Builder &b, const WaybillRow &first)
{
    b.field({"开票日期", Left, 26, 66}, 26, first.value(Date));
    b.field({"编　　号", 66, 82, 132}, 26, first.value(Number));
    b.field({"发　　往", 132, 148, Right}, 26, first.value(Destination));
    b.field({"收货人", Left, 26, 66}, 34, first.value(Receiver));
    b.field({"联系电话", 66, 82, 116}, 34, first.value(ReceiverPhone));
    b.field({"收货地址", 116, 132, Right}, 34, first.value(ReceiverAddress));
}

void addFoot(Builder &b, const WaybillRow &first)
{
    // The collected amount, in figures and in capitals, comes from the head row only.
    const QString collected = first.value(Collected);
    b.field({"发货人", Left, 26, 66}, 95, first.value(Sender));
    b.field({"联系电话", 66, 82, 116}, 95, first.value(SenderPhone));
    b.field({"开票人员", 116, 132, Right}, 95, first.value(Issuer));
    b.field({"代收金额(大写)", Left, 36, 150}, 103, CapsMoney(collected, true).Convert());
    b.field({"小写", 150, 164, Right}, 103, collected);
    b.field({"备注信息", Left, 26, Right}, 111, first.value(Remarks));
    b.signature(Left, QStringLiteral("发货人签字："));
    b.signature(112, QStringLiteral("收货人签字："));
}

} // namespace

PlainWaybillPage PlainWaybillLayout(const QList<WaybillRow> &rows, const QString &corpName)
{
    PlainWaybillPage page;
    // No rows gives a page with nothing on it.
    if (rows.isEmpty())
        return page;
    // The rows are newest first, so the last one is the row added first.
    const WaybillRow &first = rows.last();
    Builder b(page);
    b.heading(QRectF(55, 7, 100, 7), corpName, 12);
    b.heading(QRectF(55, 14, 100, 10), QStringLiteral("货物托运单"), 18);
    // A 54 by 12 mm box at the top right. The same number is printed again as text just below it,
    // at 19.5 mm.
    page.barcodeBox = QRectF(146, 7, Right - 146, 12);
    page.barcodeText = first.value(Number);
    b.heading(QRectF(146, 19.5, Right - 146, 5), page.barcodeText, 8, false);
    addHead(b, first);
    addGoods(b, rows);
    addFoot(b, first);
    return page;
}
