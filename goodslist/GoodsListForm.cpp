#include "GoodsListForm.h"

#include "DateRangeBar.h"
#include "DialogBuilder.h"
#include "GoodsListQuery.h"
#include "ListCtrlCn.h"
#include "OrderRecord.h"
#include "TabbedLabel.h"
#include "WindowSetup.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QPushButton>

namespace {

constexpr int DialogWidth = 672;
constexpr int DialogHeight = 380;
constexpr int FontPoints = 8;
constexpr int RowHeightPixels = 20;

struct ListColumnSpec {
    const char *heading;
    int width;
};

// The columns in GoodsListColumn order, widths in pixels.
constexpr ListColumnSpec Columns[] = {
    {"单位/姓名", 100}, {"货物名称", 100}, {"编号", 120},     {"件数", 80},  {"运费", 80},
    {"付款方式", 100},  {"代收货款", 100}, {"垫付货款", 100}, {"备注", 150},
};

constexpr DateRangeBar::Places DateBarPlaces{
    .rangeLabel = {7, 12, 36, 8},
    .firstDay = {47, 9, 62, 15},
    .toLabel = {115, 12, 9, 8},
    .lastDay = {129, 9, 62, 15},
    .destinationLabel = {198, 12, 20, 8},
    // The template's 69 units are the height with the list dropped down.
    .destination = {222, 10, 65, 14},
    .isoDates = true,
};

} // namespace

ColumnTable GoodsListForm::ListedColumns()
{
    ColumnTable columns;
    for (const ListColumnSpec &spec : Columns)
        columns.append({QString(), QString::fromUtf8(spec.heading), spec.width, Qt::AlignCenter, ColumnKind::Text});
    columns[GoodsListColumn::Pieces].kind = ColumnKind::Count;
    for (const int amount : {GoodsListColumn::Freight, GoodsListColumn::Collected, GoodsListColumn::Advanced})
        columns[amount].kind = ColumnKind::Amount;
    return columns;
}

void GoodsListForm::Build(QDialog *dialog)
{
    DialogBuilder b(dialog, FontPoints, DialogWidth, DialogHeight);
    buildQueryBar(b);
    buildList(b);
    SetTabOrder({firstDay, lastDay, destination, queryButton, exportButton, printButton, list});
}

void GoodsListForm::buildQueryBar(DialogBuilder &b)
{
    const DateRangeBar bar = DateRangeBar::Place(b, DateBarPlaces);
    firstDay = bar.firstDay;
    lastDay = bar.lastDay;
    destination = bar.destination;
    queryButton = b.button(QueryButton, QStringLiteral("开始查询(&S)"), 461, 7, 62, 18);
    exportButton = b.button(ExportButton, QStringLiteral("导出到Excel(&O)"), 533, 7, 62, 18);
    printButton = b.button(PrintButton, QStringLiteral("打印清单(&P)"), 603, 7, 62, 18);
    for (QPushButton *button : {queryButton, exportButton, printButton})
        button->setAutoDefault(false);
}

void GoodsListForm::buildList(DialogBuilder &b)
{
    list = b.place(new CListCtrlCn, ResultList, 7, 28, 658, 334);
    int index = 0;
    for (const ListColumnSpec &column : Columns) {
        const int width = index == GoodsListColumn::Number
            ? std::max(column.width, list->NumberColumnWidth(OrderField::NumberDigits))
            : column.width;
        list->InsertColumn(index++, QString::fromUtf8(column.heading), Qt::AlignCenter, width);
    }
    list->SetExtendedStyle(CListCtrlCn::GridLines | CListCtrlCn::FullRowSelect);
    list->SetRowHeight(RowHeightPixels);
    totals = b.place(new CTabbedLabel, TotalsLine, 119, 365, 546, 8);
}
