/*
 * Turns a result table into a workbook. It picks the Amount and Count columns to write as numbers,
 * copies the rows' texts, and passes both, with the heading cells, to MakeWorkbookFromTemplate.
 * Its result and error are wrapped in one outcome.
 */
#include "ResultWorkbook.h"

#include "ListedNumbers.h"
#include "NumberStyles.h"

namespace {

// Each row's texts of the sheet's columns, as the sheet receives them.
QList<QStringList> sheetRows(const ResultTable &result, int columns)
{
    QList<QStringList> rows;
    rows.reserve(result.RowCount());
    for (int row = 0; row < result.RowCount(); ++row) {
        QStringList cells;
        cells.reserve(columns);
        for (int column = 0; column < columns; ++column)
            cells << result.Text(row, column);
        rows << cells;
    }
    return rows;
}

} // namespace

// Keyed by the column's index in the table; Text and Date columns are left out, so they stay text
// cells.
QMap<int, NumberColumn> NumberColumnsOf(const ColumnTable &columns)
{
    QMap<int, NumberColumn> numbers;
    for (int index = 0; index < columns.size(); ++index) {
        switch (columns.at(index).kind) {
        case ColumnKind::Amount:
            numbers[index] = {ListedAmount, NumberStyles::TwoDecimals};
            break;
        case ColumnKind::Count:
            numbers[index] = {ListedCount, NumberStyles::WholeNumber};
            break;
        case ColumnKind::Text:
        case ColumnKind::Date:
            break;
        }
    }
    return numbers;
}

WorkbookOutcome WriteResultWorkbook(const ResultTable &result, const ResultSheet &sheet, const QString &workbookPath,
                                    const RowProgress &progress)
{
    const SheetExtras extras{NumberColumnsOf(result.Columns()), sheet.headingCells};
    WorkbookOutcome outcome;
    outcome.result = MakeWorkbookFromTemplate(sheet.templatePath, sheetRows(result, sheet.columns), sheet.firstRow,
                                              workbookPath, &outcome.error, progress, extras);
    // Clears the error unless the result is Failed, so Stopped and Made never carry a message.
    if (outcome.result != WorkbookResult::Failed)
        outcome.error.clear();
    return outcome;
}
