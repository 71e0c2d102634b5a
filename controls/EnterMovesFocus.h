#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;
class QWidget;

// Makes Enter in a dialog move the focus on like Tab, except on the given
// action buttons, where Enter presses the button. Install it after the
// dialog's controls are built:
//     new EnterMovesFocus(this, {addButton, saveButton});
// The filter belongs to the dialog and watches the dialog and its controls.
class EnterMovesFocus : public QObject
{
    Q_OBJECT

public:
    EnterMovesFocus(QWidget *dialog, const QList<QAbstractButton *> &actionButtons);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_Dialog;
    QList<QAbstractButton *> m_ActionButtons;
};
