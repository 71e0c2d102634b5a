/*
 * Places windows one title-bar height right of and below the last: CascadePosition computes the
 * spot, and Place keeps each window's final position for the next.
 */
#include "WindowCascade.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

QPoint CascadePosition(const QPoint &last, const QSize &size, const QRect &available, int step)
{
    const QPoint next = last + QPoint(step, step);
    const bool fits = next.x() + size.width() <= available.x() + available.width()
                      && next.y() + size.height() <= available.y() + available.height();
    // Example: last at (100,100), step 20 and a 400x300 window in a 1024x768 area at the origin
    // give (120,120); a window that would cross the edge goes to (0,0).
    return fits ? next : available.topLeft();
}

void WindowCascade::Place(QWidget *window)
{
    if (m_Last) {
        const QWidget *parent = window->parentWidget();
        QScreen *screen = parent ? parent->screen() : QApplication::primaryScreen();
        const int step = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
        // The title bar above the window's client area takes room on the screen too.
        const QSize onScreen = window->size() + QSize(0, step);
        if (screen)
            window->move(CascadePosition(*m_Last, onScreen, screen->availableGeometry(), step));
    }
    // The position is kept even when nothing moved, as for the first window or when no screen is
    // found.
    m_Last = window->pos();
}
