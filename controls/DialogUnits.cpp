#include "DialogUnits.h"

#include <QGuiApplication>
#include <QPoint>
#include <QScreen>

namespace {

// The templates were laid out for a dialog font whose base units are 6 × 13
// pixels at 8 points on a screen of 96 logical dots per inch.
constexpr qreal TemplateBaseWidth = 6;
constexpr qreal TemplateBaseHeight = 13;
constexpr qreal TemplatePoints = 8;
constexpr qreal TemplateDpi = 96;

qreal logicalDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : TemplateDpi;
}

qreal pointSize(const QFont &font, qreal dpi)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72 / dpi;
}

} // namespace

DialogUnits::DialogUnits(const QFont &font)
{
    const qreal dpi = logicalDpi();
    const qreal scale = pointSize(font, dpi) / TemplatePoints * dpi / TemplateDpi;
    m_BaseWidth = qMax(1, qRound(TemplateBaseWidth * scale));
    m_BaseHeight = qMax(1, qRound(TemplateBaseHeight * scale));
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
