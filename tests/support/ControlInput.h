#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// Filling in a window's controls, found by id, as a clerk would.

// Sets a drop-down box's text as if typed over.
void SetBoxText(QWidget *window, int id, const QString &text);
void SetFieldText(QWidget *window, int id, const QString &text);
// The text of a drop-down box or an edit field.
QString TextOf(QWidget *window, int id);

// The texts of several edit fields, or filling them in, in the order of ids.
QStringList FieldTexts(QWidget *window, const QList<int> &ids);
void SetFieldTexts(QWidget *window, const QList<int> &ids, const QStringList &texts);

// Types text into a control key by key, Chinese characters included.
void TypeText(QWidget *control, const QString &text);

// Turns the mouse wheel over the middle of target by delta (120 a notch,
// positive away from the user).
void TurnWheel(QWidget *target, int delta);

// Gives the focus to a control and waits until it has it.
bool FocusControl(QWidget *control);
