#pragma once

#include <functional>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

// Answers a modal dialog of type T from inside its exec(): once it is the active modal
// window, `act` runs on it. A dialog still open after `deadlineMs` is closed, and one that
// never appears stops the polling then, so no test waits forever on exec().
template <typename T> void whenModal(std::function<void(T*)> act, int deadlineMs = 5000) {
    auto* poll = new QTimer;
    auto started = std::make_shared<qint64>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act, started, deadlineMs]() {
        *started += poll->interval();
        T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr && *started < deadlineMs)
            return;
        poll->deleteLater();
        if (dialog == nullptr)
            return;
        QPointer<QDialog> guard(dialog);
        QTimer::singleShot(deadlineMs, [guard]() {
            if (guard && guard->isVisible())
                guard->done(QDialog::Rejected);
        });
        act(dialog);
    });
    poll->start(10);
}
