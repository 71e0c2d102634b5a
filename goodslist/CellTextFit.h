#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;

// A table cell's text as it is drawn: the font and the part of the text
// that fits.
struct FittedCellText {
    QFont font;
    QString text;
};

// text in font (sized in pixels) when it fits width device pixels of device;
// otherwise in the largest smaller size that fits, down to minimumPixels,
// and when even that is too wide, the longest leading part that fits at
// minimumPixels, so that a cut always falls at the end.
FittedCellText FitCellText(const QString &text, const QFont &font, int minimumPixels, int width,
                           const QPaintDevice *device);
