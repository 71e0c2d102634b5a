#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

// Converts dialog-template units into pixels for a dialog font: a horizontal
// unit is a quarter of the font's average character width, a vertical unit an
// eighth of its character height. Windows laid out this way keep their
// arrangement at any font size.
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
