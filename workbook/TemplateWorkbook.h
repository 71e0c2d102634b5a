#pragma once

#include "SheetCells.h"

#include <QList>
#include <QString>
#include <QStringList>

// The worksheet of a template that receives the rows.
inline const QString FilledSheetName = QStringLiteral("sheet1");

enum class WorkbookResult { Made, Stopped, Failed };

// Makes a new workbook (.xlsx) at outputPath from an OOXML template (.xltx):
// the template's parts, with the rows and extras written into its worksheet
// "sheet1" (any case) from sheet row firstRow on, as WriteSheetCells writes
// them, and the number formats they need added to its styles. The file is
// written whole or not at all: on Failed (error names the file and the
// reason) and on Stopped outputPath is left as it was.
WorkbookResult MakeWorkbookFromTemplate(const QString &templatePath, const QList<QStringList> &rows, int firstRow,
                                        const QString &outputPath, QString *error, const RowProgress &progress = {},
                                        const SheetExtras &extras = {});
