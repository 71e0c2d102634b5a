/*
 * Sets up the report-style list and turns both mouse clicks and Space or Enter on a row into the
 * RowClicked signal that the dialogs listen to.
 */
#include "ReportList.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {

constexpr int RowHeight = 20;

} // namespace

ReportList::ReportList(const ColumnTable &columns, QWidget *parent)
    : ResultList(parent)
{
    UseDialogLook();
    setSelectionMode(SingleSelection);
    SetExtendedStyle(GridLines | FullRowSelect);
    SetSortable(false);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    SetColumns(columns);
    // A click reports the selected row rather than the clicked index, so the signal matches what
    // the selection shows.
    connect(this, &QAbstractItemView::clicked, this, [this] { Q_EMIT RowClicked(SelectedRow()); });
}

void ReportList::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool takesRow = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // Falls back to the current row when nothing is selected, so the key still selects and reports
    // a focused row.
    const int row = SelectedRow() >= 0 ? SelectedRow() : currentIndex().row();
    // Keypad Enter carries KeypadModifier, which is masked off here. Any other modifier, another
    // key or a missing row passes the event to the base class.
    if (!takesRow || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || row < 0) {
        ResultList::keyPressEvent(event);
        return;
    }
    // Enter stays here: it would otherwise press the window's default button.
    event->accept();
    selectRow(row);
    Q_EMIT RowClicked(row);
}
