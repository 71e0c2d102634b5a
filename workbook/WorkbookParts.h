#pragma once

#include <QString>

class ZipPackage;

// Finding one's way through the parts of an OOXML workbook package.

// The part name of the worksheet called sheetName, compared without case as
// the spreadsheet programs do ("xl/worksheets/sheet1.xml"); empty with the
// reason in error when the package has no such worksheet.
QString WorksheetPart(const ZipPackage &package, const QString &sheetName, QString *error);

// The part name of the workbook's styles ("xl/styles.xml"); empty when it
// has none.
QString StylesPart(const ZipPackage &package);

// Declares the package's main part a workbook, where a template declares it
// a template: the package then opens as a new workbook of its own.
void MarkAsWorkbook(ZipPackage &package);
