#pragma once

#include <QString>

// Cell names of a worksheet: columns are letters (1 is "A", 27 is "AA"),
// rows are numbers from 1.

QString ColumnLetters(int column);
QString CellName(int row, int column);

// The column of a cell name such as "AB12", or 0 when it starts with no letter.
int ColumnOfCell(const QString &name);
// The row of a cell name such as "AB12", or 0 when it has none.
int RowOfCell(const QString &name);
