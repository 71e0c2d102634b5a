/*
 * Copies the list's rows, in order, into a result table, reading one text per given column and
 * giving every row the id 0.
 */
#include "ListedResult.h"

#include "ListCtrlCn.h"

ResultTable ListedResult(const CListCtrlCn *list, const ColumnTable &columns)
{
    ResultTable result(columns);
    result.Reserve(list->GetItemCount());
    for (int row = 0; row < list->GetItemCount(); ++row) {
        QStringList texts;
        texts.reserve(columns.size());
        for (int column = 0; column < columns.size(); ++column)
            texts << list->GetItemText(row, column);
        result.Append(0, texts);
    }
    return result;
}
