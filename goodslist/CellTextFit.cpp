/*
 * Fits a cell's text to a width, first by shrinking its font one pixel at a time, then by cutting
 * the text at its end.
 */
#include "CellTextFit.h"

#include <QFontMetricsF>

namespace {

QFont resized(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

qreal advance(const QFont &font, const QString &text, const QPaintDevice *device)
{
    return QFontMetricsF(font, device).horizontalAdvance(text);
}

QString leadingPartThatFits(QString text, const QFont &font, int width, const QPaintDevice *device)
{
    const QFontMetricsF metrics(font, device);
    while (!text.isEmpty() && metrics.horizontalAdvance(text) > width)
        text.chop(text.size() > 1 && text.back().isLowSurrogate() ? 2 : 1);
    return text;
}

} // namespace

FittedCellText FitCellText(const QString &text, const QFont &font, int minimumPixels, int width,
                           const QPaintDevice *device)
{
    const qreal needed = advance(font, text, device);
    // Text that already fits, or a font already at the smallest size, only gets the cut.
    if (needed <= width || font.pixelSize() <= minimumPixels)
        return {font, leadingPartThatFits(text, font, width, device)};
    // The width grows with the size, though not exactly in proportion
    // (hinting): start just above the proportional size and step down.
    int pixels = qBound(minimumPixels, int(font.pixelSize() * width / needed) + 1, font.pixelSize() - 1);
    while (pixels > minimumPixels && advance(resized(font, pixels), text, device) > width)
        --pixels;
    const QFont smaller = resized(font, pixels);
    return {smaller, leadingPartThatFits(text, smaller, width, device)};
}
