/*
 * Lays out the goods list dialog at fixed places through DialogBuilder: the date range bar, three
 * buttons, the result list and the totals line beneath it. It fills the form's widget pointers for
 * the dialog to use.
 */
#include "GoodsListForm.h"

#include "DateRangeBar.h"
#include "DialogBuilder.h"
#include "GoodsListQuery.h"
#include "OrderRecord.h"
#include "ResultList.h"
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

void GoodsListForm::Build(QDialog *dialog)
{
    DialogBuilder b(dialog, FontPoints, DialogWidth, DialogHeight);
    buildQueryBar(b);
    buildList(b);
    // Runs after both builders, since every widget it names must exist by then.
    SetTabOrder({firstDay, lastDay, destination, queryButton, exportButton, printButton, list});
}

void GoodsListForm::buildQueryBar(DialogBuilder &b)
{
    const DateRangeBar bar = DateRangeBar::Place(b, DateBarPlaces);
    firstDay = bar.firstDay;
    lastDay = bar.lastDay;
    destination = bar.destination;
    // The last button ends at 665 (603 + 62), the list's right edge (7 + 658).
    queryButton = b.button(QueryButton, QStringLiteral("开始查询(&S)"), 461, 7, 62, 18);
    exportButton = b.button(ExportButton, QStringLiteral("导出到Excel(&O)"), 533, 7, 62, 18);
    printButton = b.button(PrintButton, QStringLiteral("打印清单(&P)"), 603, 7, 62, 18);
    // None of them becomes the default button when it takes focus, so Enter does not press one.
    for (QPushButton *button : {queryButton, exportButton, printButton})
        button->setAutoDefault(false);
}

void GoodsListForm::buildList(DialogBuilder &b)
{
    list = b.place(new ::ResultList, ResultList, 7, 28, 658, 334);
    list->SetColumnsFittingNumbers(GoodsListColumns(), GoodsListColumn::Number, OrderField::NumberDigits);
    list->SetExtendedStyle(::ResultList::GridLines | ::ResultList::FullRowSelect);
    list->SetRowHeight(RowHeightPixels);
    // The list ends at 362 (28 + 334); the totals line starts just below it, at 365.
    totals = b.place(new TabbedLabel, TotalsLine, 119, 365, 546, 8);
}
