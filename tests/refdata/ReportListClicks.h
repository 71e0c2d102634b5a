#pragma once

#include "ReportList.h"

#include <QTest>

// Clicks a row of a report list where the user would, on its second column.
inline void ClickRow(ReportList *list, int row)
{
    const QModelIndex cell = list->model()->index(row, 1);
    list->scrollTo(cell);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
}

// Clicks the first row whose second column reads text; false when none does.
// (The database may list a changed row elsewhere than before.)
inline bool ClickRowOf(ReportList *list, const QString &text)
{
    for (int row = 0; row < list->RowCount(); ++row) {
        if (list->Result().Text(row, 1) == text) {
            ClickRow(list, row);
            return true;
        }
    }
    return false;
}
