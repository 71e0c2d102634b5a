#pragma once

#include "WaybillCells.h"

#include <QTableWidget>

// The list of waybills typed but not saved yet: one row per waybill, one
// column per cell, the columns of width 0 out of sight but holding their
// cells. It is the only store of a pending waybill.
class WaybillEntryList : public QTableWidget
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
    int FirstSelectedRow() const;
    bool IsEmpty() const { return rowCount() == 0; }

private:
    void setUpColumns();
};
