#pragma once

#include <QList>
#include <QRectF>
#include <QString>

// The bars of text as a Code 128 symbol, quiet zones included, each bar a
// rectangle in fractions of the symbol's width and height (0 to 1), so that
// a printout scales the symbol to any box. Empty when text cannot be
// encoded (Code 128 carries Latin-1 characters only).
QList<QRectF> Code128Bars(const QString &text);
