#pragma once

#include "ResultList.h"
#include "WaybillCells.h"

// The list of waybills typed but not saved yet: a ResultList with one row per
// waybill, one column per entry field, the columns of width 0 out of sight
// but holding their cells, cells drawn in the dialog's own font, no sorting.
// It is the only store of a pending waybill.
class WaybillEntryList : public ResultList
{
    Q_OBJECT

public:
    explicit WaybillEntryList(QWidget *parent = nullptr);

    // Puts a row above all others.
    void InsertTop(const WaybillRow &cells);
    WaybillRow Row(int row) const;
    // Replaces the text of one cell.
    void SetCell(int row, int field, const QString &text);
    // Every row, from the top down.
    QList<WaybillRow> Rows() const;
    // The topmost selected row, or -1.
    int FirstSelectedRow() const { return SelectedRow(); }
    bool IsEmpty() const { return RowCount() == 0; }
};
