#pragma once

#include "SheetCells.h"

#include <QString>

class ResultList;
class QWidget;

// The workbook templates of the depot, relative to its folder.
inline const QString ListTemplateName = QStringLiteral("Template/Listtemplate.xltx");
inline const QString TakeTemplateName = QStringLiteral("Template/Taketemplate.xltx");

// What a window exports and where it goes.
struct ListExport {
    // The template, a path relative to the current (depot) folder.
    QString templateName;
    // List row i goes into sheet row firstSheetRow + i.
    int firstSheetRow = 1;
    // List columns 0 to columns - 1 go into sheet columns A onwards.
    int columns = 0;
    // The workbook's name in the Export folder (ExportFolder::WorkbookStem).
    QString workbookStem;
    // The columns written as numbers, and the heading's values.
    SheetExtras extras;
};

// Copies the list into a new workbook made from the template, keeps it in
// the depot's Export folder under a name of its own (never over an earlier
// one) and opens it in the user's spreadsheet program for viewing and
// printing: each cell as the text the list shows, or as a number where
// extras says so, into the worksheet "sheet1"; the template's rows above
// stay as they are but for the fixed cells. The owner window owns the
// messages, the progress shown while a long list is written and the note
// that says where the workbook is kept; when no spreadsheet program can be
// started, a message says so and where the workbook is.
void ExportListToTemplate(QWidget *owner, const ResultList *list, const ListExport &what);

// How long an export runs before its progress dialog shows (400 ms), so that
// a quick export does not flash one; returns the previous delay.
int SetExportProgressDelay(int milliseconds);
