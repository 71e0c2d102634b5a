/*
 * Filters the focus-out events of one line edit, as its child, and replaces the text with the
 * rewrite's result unless a popup took the focus; Watch attaches one per field.
 */
#include "RewriteOnLeave.h"

#include <QFocusEvent>
#include <QLineEdit>

RewriteOnLeave::RewriteOnLeave(QLineEdit *field, Rewrite rewrite)
    : QObject(field)
    , m_Field(field)
    , m_Rewrite(std::move(rewrite))
{
    field->installEventFilter(this);
}

void RewriteOnLeave::Watch(const QList<NamedField> &fields, const Rewrite &rewrite)
{
    for (const NamedField &named : fields)
        new RewriteOnLeave(named.field, rewrite);
}

bool RewriteOnLeave::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_Field && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        m_Field->setText(m_Rewrite(m_Field->text()));
    // The event is passed on, so the field still handles its own focus loss.
    return QObject::eventFilter(watched, event);
}
