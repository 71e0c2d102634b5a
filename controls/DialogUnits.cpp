#include "DialogUnits.h"

#include <QFontMetrics>
#include <QPoint>
#include <QString>

namespace {

// The average width of the Latin letters, rounded as Windows rounds it.
int averageCharWidth(const QFontMetrics &metrics)
{
    const int alphabetWidth =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return (alphabetWidth / 26 + 1) / 2;
}

} // namespace

DialogUnits::DialogUnits(const QFont &font)
{
    const QFontMetrics metrics(font);
    m_BaseWidth = qMax(1, averageCharWidth(metrics));
    m_BaseHeight = qMax(1, metrics.height());
}

int DialogUnits::x(int units) const
{
    return units * m_BaseWidth / 4;
}

int DialogUnits::y(int units) const
{
    return units * m_BaseHeight / 8;
}

QSize DialogUnits::size(int width, int height) const
{
    return {x(width), y(height)};
}

QRect DialogUnits::rect(int left, int top, int width, int height) const
{
    // Map both corners, as the template's rectangles do, so that neighbouring
    // controls meet without rounding gaps.
    return QRect(QPoint(x(left), y(top)), QPoint(x(left + width) - 1, y(top + height) - 1));
}
