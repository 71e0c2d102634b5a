#include "WaybillEntryList.h"

#include "WindowSetup.h"

#include <QHeaderView>

namespace {

constexpr int RowHeight = 20;

} // namespace

WaybillEntryList::WaybillEntryList(QWidget *parent)
    : QTableWidget(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the next control instead of walking its cells.
    setTabKeyNavigation(false);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(RowHeight);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    setUpColumns();
}

void WaybillEntryList::setUpColumns()
{
    const QList<EntryColumn> &columns = EntryColumns();
    setColumnCount(int(columns.size()));
    QHeaderView *header = horizontalHeader();
    header->setMinimumSectionSize(0);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setStretchLastSection(false);
    for (int i = 0; i < columns.size(); ++i) {
        setHorizontalHeaderItem(i, new QTableWidgetItem(columns.at(i).heading));
        header->resizeSection(i, columns.at(i).width);
    }
}

void WaybillEntryList::InsertTop(const WaybillRow &cells)
{
    insertRow(0);
    for (int column = 0; column < columnCount(); ++column) {
        auto *item = new QTableWidgetItem(cells.value(column));
        item->setTextAlignment(Qt::AlignCenter);
        setItem(0, column, item);
    }
}

WaybillRow WaybillEntryList::Row(int row) const
{
    WaybillRow cells;
    for (int column = 0; column < columnCount(); ++column) {
        const QTableWidgetItem *cell = item(row, column);
        cells << (cell ? cell->text() : QString());
    }
    return cells;
}

void WaybillEntryList::SetCell(int row, int field, const QString &text)
{
    if (QTableWidgetItem *cell = item(row, field))
        cell->setText(text);
}

QList<WaybillRow> WaybillEntryList::Rows() const
{
    QList<WaybillRow> rows;
    for (int row = 0; row < rowCount(); ++row)
        rows << Row(row);
    return rows;
}

int WaybillEntryList::FirstSelectedRow() const
{
    return ::FirstSelectedRow(this);
}
