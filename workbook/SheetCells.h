#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Called with the number of rows written so far; returns false to stop.
using RowProgress = std::function<bool(int rowsWritten)>;

// Writes rows into a worksheet part: row i into sheet row firstRow + i, its
// cell c into column c + 1, each as a text cell holding the text exactly.
// Every other cell keeps its content; a written cell keeps its own format,
// or takes its column's. False when the part is no worksheet (error says
// why) or when progress asked to stop (error empty).
bool WriteSheetCells(QByteArray *sheetXml, const QList<QStringList> &rows, int firstRow, const RowProgress &progress,
                     QString *error);

// The text as a worksheet string holds it: characters XML cannot carry, and
// anything that reads like such an escape ("_x0001_"), as "_xHHHH_".
QString EscapeCellText(const QString &text);
