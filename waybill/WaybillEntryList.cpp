/*
 * Sets up the entry list's look and columns, then wraps ResultList's row calls in waybill terms,
 * with new rows going in at the top.
 */
#include "WaybillEntryList.h"

#include <QHeaderView>

namespace {

constexpr int RowHeight = 20;

} // namespace

WaybillEntryList::WaybillEntryList(QWidget *parent)
    : ResultList(parent)
{
    UseDialogLook();
    SetExtendedStyle(GridLines | FullRowSelect);
    SetSortable(false);
    // Both sizes are set so rows stay exactly this height.
    verticalHeader()->setMinimumSectionSize(RowHeight);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    // A minimum of 0 lets entry columns be given width 0.
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    SetColumns(EntryColumns());
}

void WaybillEntryList::InsertTop(const WaybillRow &cells)
{
    InsertRow(0, 0, cells);
}

WaybillRow WaybillEntryList::Row(int row) const
{
    return Result().RowTexts(row);
}

void WaybillEntryList::SetCell(int row, int field, const QString &text)
{
    SetText(row, field, text);
}

QList<WaybillRow> WaybillEntryList::Rows() const
{
    QList<WaybillRow> rows;
    // Rows come out top-down, so index i in the result matches list row i.
    for (int row = 0; row < RowCount(); ++row)
        rows << Row(row);
    return rows;
}
