#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

// Converts dialog-template units into pixels for a dialog font: a horizontal
// unit is a quarter of the base width, a vertical unit an eighth of the base
// height. The base units are those the templates were laid out for, 6 × 13
// pixels for an 8-point font at 96 dpi, scaled by the font's point size and
// the screen's logical dpi. They do not follow the face that draws the text
// (the Chinese faces are taller), so every window keeps the template's
// arrangement and size.
class DialogUnits
{
public:
    explicit DialogUnits(const QFont &font);

    int x(int units) const;
    int y(int units) const;
    QSize size(int width, int height) const;
    QRect rect(int left, int top, int width, int height) const;

    int baseWidth() const { return m_BaseWidth; }
    int baseHeight() const { return m_BaseHeight; }

private:
    int m_BaseWidth;
    int m_BaseHeight;
};
