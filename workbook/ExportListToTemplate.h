#pragma once

#include <QString>

class CListCtrlCn;
class QWidget;

// The workbook templates of the depot, relative to its folder.
inline const QString ListTemplateName = QStringLiteral("Template/Listtemplate.xltx");
inline const QString TakeTemplateName = QStringLiteral("Template/Taketemplate.xltx");

// Copies the list into a new workbook made from the template (a path
// relative to the current folder) and opens it in the user's spreadsheet
// program for viewing and printing: list row i goes into sheet row
// firstSheetRow + i of the worksheet "sheet1", its columns 0 to columns - 1
// into sheet columns A onwards, each cell as the text the list shows. The
// template's rows above stay as they are. The owner window owns the
// messages and the progress shown while a long list is written; the program
// never saves the workbook into the depot.
void ExportListToTemplate(QWidget *owner, const QString &templateName, const CListCtrlCn *list, int firstSheetRow,
                          int columns);

// How long an export runs before its progress dialog shows (400 ms), so that
// a quick export does not flash one; returns the previous delay.
int SetExportProgressDelay(int milliseconds);
