/*
 * Helpers that let tests drive a window's controls: they set or read the text of combo boxes and
 * line edits by control id, type text key by key, give a control focus and send a wheel turn.
 */
#include "ControlInput.h"

#include "ControlOf.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

void SetBoxText(QWidget *window, int id, const QString &text)
{
    ControlOf<QComboBox>(window, id)->setEditText(text);
}

void SetFieldText(QWidget *window, int id, const QString &text)
{
    ControlOf<QLineEdit>(window, id)->setText(text);
}

QString TextOf(QWidget *window, int id)
{
    // Controls are found by an object name equal to the decimal id, trying a combo box before a
    // line edit; an id that matches neither logs a warning and yields an empty string.
    if (auto *box = window->findChild<QComboBox *>(QString::number(id)))
        return box->currentText();
    if (auto *field = window->findChild<QLineEdit *>(QString::number(id)))
        return field->text();
    qWarning("no text control %d", id);
    return {};
}

QStringList FieldTexts(QWidget *window, const QList<int> &ids)
{
    QStringList texts;
    for (int id : ids)
        texts << TextOf(window, id);
    return texts;
}

void SetFieldTexts(QWidget *window, const QList<int> &ids, const QStringList &texts)
{
    // An id with no matching text gets an empty string from value(); texts past the last id are
    // ignored.
    for (int i = 0; i < ids.size(); ++i)
        SetFieldText(window, ids.at(i), texts.value(i));
}

void TypeText(QWidget *control, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

bool FocusControl(QWidget *control)
{
    QWidget *window = control->window();
    // Focus only sticks in an active window, so a hidden window is shown and awaited first, and
    // false is returned if it never becomes active.
    if (!window->isVisible()) {
        window->show();
        if (!QTest::qWaitForWindowActive(window))
            return false;
    }
    control->setFocus(Qt::MouseFocusReason);
    // Polls until the control reports focus or qWaitFor's timeout passes.
    return QTest::qWaitFor([control] { return control->hasFocus(); });
}

void TurnWheel(QWidget *target, int delta)
{
    // Aims at the target's centre in local coordinates; delta is the vertical angle in Qt's
    // eighths of a degree, so 120 is one usual notch.
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}
