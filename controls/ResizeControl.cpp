/*
 * Records each control's rectangle in the window's coordinates at registration. On each resize,
 * the rectangle is recomputed through ResizedEdges from the growth since SetParentWnd.
 * SetParentWnd must come before AddControl, because controls are looked up among the window's
 * children by their id written as the object name.
 */
#include "ResizeControl.h"

#include <QWidget>

void ResizeControl::SetParentWnd(QWidget *parent)
{
    m_Parent = parent;
    const QRect client = parent->rect();
    m_Reference = {client.left(), client.top(), client.left() + client.width(), client.top() + client.height()};
}

QWidget *ResizeControl::findControl(int id) const
{
    if (!m_Parent)
        return nullptr;
    return m_Parent->findChild<QWidget *>(QString::number(id));
}

bool ResizeControl::AddControl(int id, int topLeftMode, int bottomRightMode)
{
    const QWidget *control = findControl(id);
    if (!control)
        return false;
    const QPoint topLeft = control->mapTo(m_Parent, QPoint(0, 0));
    const ResizeEdges edges{topLeft.x(), topLeft.y(), topLeft.x() + control->width(), topLeft.y() + control->height()};
    m_Records << ResizeRecord{id, edges, topLeftMode, bottomRightMode};
    return true;
}

void ResizeControl::OnSize(int cx, int cy)
{
    // The reference client rect starts at 0,0, so right plus left is its width. For example, a
    // window 400 wide at reference, resized to 450, gives dx 50.
    const int dx = cx - m_Reference.right - m_Reference.left;
    const int dy = cy - m_Reference.bottom - m_Reference.top;
    for (const ResizeRecord &record : m_Records) {
        QWidget *control = findControl(record.id);
        if (!control)
            continue;
        const ResizeEdges edges = ResizedEdges(record, dx, dy);
        // Stored in the window's coordinates; the control may sit in a child of it.
        const QPoint origin = control->parentWidget()->mapTo(m_Parent, QPoint(0, 0));
        control->setGeometry(edges.left - origin.x(), edges.top - origin.y(), edges.right - edges.left,
                             edges.bottom - edges.top);
        control->update();
    }
}
