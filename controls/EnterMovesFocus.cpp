/*
 * Watches key presses in a dialog and its controls. Enter on a listed action button clicks it, and
 * Enter anywhere else in the dialog becomes a Tab press, so the focus moves on; other keys pass
 * through.
 */
#include "EnterMovesFocus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

EnterMovesFocus::EnterMovesFocus(QWidget *dialog, const QList<QAbstractButton *> &actionButtons)
    : QObject(dialog)
    , m_Dialog(dialog)
    , m_ActionButtons(actionButtons)
{
    dialog->installEventFilter(this);
    // Only the children that exist now are watched; controls created later never get the filter.
    for (QWidget *control : dialog->findChildren<QWidget *>())
        control->installEventFilter(this);
}

bool EnterMovesFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    QWidget *focus = QApplication::focusWidget();
    if (!focus || (focus != m_Dialog && !m_Dialog->isAncestorOf(focus)))
        return false;
    for (QAbstractButton *button : std::as_const(m_ActionButtons)) {
        if (focus == button) {
            if (button->isEnabled())
                button->click();
            // A disabled action button still swallows Enter without moving the focus.
            return true;
        }
    }
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // The Tab comes back through this filter but is not Enter, so it passes on. Returning true
    // keeps Enter from reaching any default button.
    QCoreApplication::sendEvent(focus, &tab);
    return true;
}
