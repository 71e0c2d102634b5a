#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

// Calls act on the modal dialog of type T as soon as it shows, so that a
// test can work a dialog that its window runs with exec().
template <typename T>
void WhenModalShows(std::function<void(T *)> act)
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
