#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class NumberStyles;

// Called with the number of rows written so far; returns false to stop.
using RowProgress = std::function<bool(int rowsWritten)>;

// How the texts of one column go into the sheet as numbers, so that a
// spreadsheet program sums them.
struct NumberColumn {
    // The number a text stands for; nothing keeps the text as it is.
    std::function<std::optional<double>(const QString &)> read;
    // The built-in number format that shows it (NumberStyles::TwoDecimals).
    unsigned numberFormat = 0;
};

// What a sheet gets beyond the rows' texts.
struct SheetExtras {
    // By the cell's place in a row (0 goes into column A): the columns
    // written as numbers where their texts read as one.
    QMap<int, NumberColumn> numberColumns;
    // Texts for cells outside the rows by cell name ("B2"), such as the
    // values beside a heading's labels.
    QMap<QString, QString> fixedCells;
};

// Writes rows into a worksheet part: row i into sheet row firstRow + i, its
// cell c into column c + 1, as a text cell holding the text exactly, or as a
// number where extras says so and the text reads as one (its format then
// from styles, which may be null); then the fixed cells as texts. Every
// other cell keeps its content; a written cell keeps its own format, or
// takes its column's. False when the part is no worksheet (error says why)
// or when progress asked to stop (error empty).
bool WriteSheetCells(QByteArray *sheetXml, const QList<QStringList> &rows, int firstRow, const SheetExtras &extras,
                     NumberStyles *styles, const RowProgress &progress, QString *error);

// The text as a worksheet string holds it: characters XML cannot carry, and
// anything that reads like such an escape ("_x0001_"), as "_xHHHH_".
QString EscapeCellText(const QString &text);
