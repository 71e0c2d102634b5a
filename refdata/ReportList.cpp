#include "ReportList.h"

#include "WindowSetup.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {

constexpr int RowHeight = 20;

} // namespace

ReportList::ReportList(const QList<ReportListColumn> &columns, QWidget *parent)
    : QTableWidget(0, int(columns.size()), parent)
{
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    for (int i = 0; i < columns.size(); ++i) {
        const ReportListColumn &column = columns.at(i);
        auto *heading = new QTableWidgetItem(column.heading);
        heading->setTextAlignment(column.alignment | Qt::AlignVCenter);
        setHorizontalHeaderItem(i, heading);
        setColumnWidth(i, column.width);
        setColumnHidden(i, column.width == 0);
        m_Alignments << column.alignment;
    }
    connect(this, &QTableWidget::clicked, this, [this] { Q_EMIT RowClicked(FirstSelectedRow(this)); });
}

void ReportList::SetRows(const QList<QStringList> &rows)
{
    clearContents();
    setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            auto *cell = new QTableWidgetItem(rows.at(row).value(column));
            cell->setTextAlignment(m_Alignments.at(column) | Qt::AlignVCenter);
            setItem(row, column, cell);
        }
    }
}

void ReportList::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool takesRow = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    const int row = FirstSelectedRow(this) >= 0 ? FirstSelectedRow(this) : currentRow();
    if (!takesRow || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || row < 0) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    // Enter stays here: it would otherwise press the window's default button.
    event->accept();
    selectRow(row);
    Q_EMIT RowClicked(row);
}

QStringList ReportList::RowTexts(int row) const
{
    QStringList texts;
    for (int column = 0; column < columnCount(); ++column) {
        const QTableWidgetItem *cell = item(row, column);
        texts << (cell ? cell->text() : QString());
    }
    return texts;
}
