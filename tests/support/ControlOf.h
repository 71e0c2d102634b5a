#pragma once

#include <QString>
#include <QWidget>

// The control with that id on a window, or nullptr (with a warning naming it).
template <typename Control = QWidget>
Control *ControlOf(QWidget *window, int id)
{
    auto *control = window->findChild<Control *>(QString::number(id));
    if (!control)
        qWarning("control %d not found", id);
    return control;
}
