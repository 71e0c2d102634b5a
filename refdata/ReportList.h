#pragma once

#include "ResultList.h"

// The plain list in report view of the customer and account windows: a
// ResultList with grid lines, whole rows selected one at a time, rows 20
// pixels high, cells drawn in the dialog's own font, no sorting. Tab leaves
// the list; Space or Enter on the selected row takes it over as a click does.
class ReportList : public ResultList
{
    Q_OBJECT

public:
    explicit ReportList(const ColumnTable &columns, QWidget *parent = nullptr);

Q_SIGNALS:
    // A click on a row: the topmost selected row.
    void RowClicked(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
