#pragma once

#include "ResultTable.h"
#include "SheetCells.h"
#include "TemplateWorkbook.h"

#include <QMap>
#include <QString>

// Where a result goes in a workbook made from a template.
struct ResultSheet {
    // The template (.xltx).
    QString templatePath;
    // Result row i goes into sheet row firstRow + i.
    int firstRow = 1;
    // Result columns 0 to columns - 1 go into sheet columns A onwards.
    int columns = 0;
    // Texts for cells outside the rows by cell name ("B2"), such as the
    // values beside the heading's labels.
    QMap<QString, QString> headingCells;
};

// How the making of a workbook ended.
struct WorkbookOutcome {
    WorkbookResult result = WorkbookResult::Failed;
    // Why it failed, naming the file; empty unless result is Failed.
    QString error;

    bool Made() const { return result == WorkbookResult::Made; }
};

// Makes a new workbook at workbookPath from the sheet's template with the
// result's rows, as MakeWorkbookFromTemplate does: Amount and Count columns
// as numbers where their texts read as one (NumberColumnsOf), every other
// cell as the text the result holds. progress may stop it (Stopped); the
// file at workbookPath is written whole or left as it was.
WorkbookOutcome WriteResultWorkbook(const ResultTable &result, const ResultSheet &sheet, const QString &workbookPath,
                                    const RowProgress &progress = {});

// The columns a spreadsheet should sum, by their kind: an Amount as
// ListedAmount reads it, with two decimals; a Count as ListedCount reads it,
// as a whole number.
QMap<int, NumberColumn> NumberColumnsOf(const ColumnTable &columns);
