#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// Where the next of several windows opened one after another goes: step
// pixels right of and below the last one, or back at the top left of the
// screen's free area when it would reach past the area's right or bottom edge
// there. A window larger than the area goes to its top left.
QPoint CascadePosition(const QPoint &last, const QSize &size, const QRect &available, int step);

// Lays the windows a main window opens one after another over each other
// like cards, each a title bar lower and further right than the last, so
// that none hides the one before it completely.
class WindowCascade
{
public:
    // Moves the window, not yet shown, to its place: the first one stays
    // where it placed itself, each further one is cascaded from the last.
    void Place(QWidget *window);

private:
    std::optional<QPoint> m_Last;
};
