#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

// Calls act on the modal dialog of type T as soon as it shows, from inside
// the event loop that runs it.
template <typename T>
void whenModalShows(std::function<void(T *)> act)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start(10);
}
