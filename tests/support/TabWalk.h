#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// The ids of the controls Tab walks through on a window, starting at the
// control of firstId, as many as asked for. Controls without an id and those
// Tab passes over (labels, the edit fields inside boxes and pickers) do not
// count; the walk ends early when it comes round to the window.
inline QList<int> TabWalk(QWidget *window, int firstId, qsizetype count)
{
    const auto takesTab = [](const QWidget *control) {
        return control->objectName().toInt() > 0 && (control->focusPolicy() & Qt::TabFocus);
    };
    QList<int> ids;
    QWidget *control = window->findChild<QWidget *>(QString::number(firstId));
    while (control && control != window && ids.size() < count) {
        ids << control->objectName().toInt();
        do
            control = control->nextInFocusChain();
        while (control != window && !takesTab(control));
    }
    return ids;
}
