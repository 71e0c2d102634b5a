#pragma once

#include <QString>

// The folder the finished workbooks are written to: a fresh temporary folder
// made at the first export and removed, with every workbook in it, when the
// program ends. The spreadsheet program reads the workbooks from there while
// the user looks at them; whatever the user keeps, the user saves elsewhere.
namespace ExportFolder {

// The folder, or empty when no temporary folder can be made.
QString Path();

// A path in the folder for a new workbook named after stem and the clock,
// such as "Listtemplate-20261212-093005.xlsx"; no file is made. Empty when
// there is no folder.
QString NewWorkbookPath(const QString &stem);

} // namespace ExportFolder
