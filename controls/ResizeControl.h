#pragma once

#include "ResizeRecord.h"

#include <QList>
#include <QPointer>

class QWidget;

// Keeps chosen controls of a window anchored or stretched when the window's
// client area changes size. Each control is placed again from the rectangle
// it had when registered, so repeated resizing never drifts.
class ResizeControl
{
public:
    virtual ~ResizeControl() = default;

    // Remembers the window and its present client rectangle as the reference size.
    void SetParentWnd(QWidget *parent);
    // Registers the window's control named by the id with the modes of its
    // top-left and bottom-right corners (ResizeMode). Returns false, adding
    // nothing, when the window has no such control.
    bool AddControl(int id, int topLeftMode, int bottomRightMode);
    // Places every registered control for the new client size; a control
    // that no longer exists is skipped.
    void OnSize(int cx, int cy);

    const QList<ResizeRecord> &Records() const { return m_Records; }

private:
    QWidget *findControl(int id) const;

    QPointer<QWidget> m_Parent;
    QList<ResizeRecord> m_Records;
    ResizeEdges m_Reference;
};
