#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Reading a workbook file back as a spreadsheet program would, through the
// unzip program and an XML reader of its own, apart from the program's code.

// One part of the package, or empty when unzip cannot give it.
QByteArray UnzipPart(const QString &packagePath, const QString &part);

struct SheetCell {
    QString type;  // the t attribute: "inlineStr", "s", "n" or empty
    QString text;  // the inline string or the value
    QString style; // the s attribute
};

// The cells of a worksheet part by name ("A4"), empty cells included.
QMap<QString, SheetCell> ReadSheetCells(const QString &packagePath,
                                        const QString &part = QStringLiteral("xl/worksheets/sheet1.xml"));

// The number format (numFmtId) of the cell format with that index (a cell's
// s attribute) in the workbook's styles; -1 without one.
int NumberFormatOf(const QString &packagePath, const QString &style);
