#pragma once

#include "ReportList.h"

#include <QTest>

// Clicks a row of a report list where the user would, on its second column.
inline void ClickRow(ReportList *list, int row)
{
    QTableWidgetItem *cell = list->item(row, 1);
    list->scrollToItem(cell);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(cell).center());
}

// Clicks the first row whose second column reads text; false when none does.
// (The database may list a changed row elsewhere than before.)
inline bool ClickRowOf(ReportList *list, const QString &text)
{
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->RowTexts(row).value(1) == text) {
            ClickRow(list, row);
            return true;
        }
    }
    return false;
}
