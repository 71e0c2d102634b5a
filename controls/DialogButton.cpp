#include "DialogButton.h"

#include <QKeyEvent>

DialogButton::DialogButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    // An auto-default button would become the default of a dialog that has
    // none, and Enter in any field would press it.
    setAutoDefault(false);
}

void DialogButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
