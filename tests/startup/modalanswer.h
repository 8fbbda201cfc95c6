#pragma once

#include <functional>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

// Acts once on the next modal window as soon as it shows, so a test never waits on an exec()
// it cannot see. `act` must close the window.
inline void whenModalShows(const std::function<void(QWidget*)>& act, int giveUpMs = 30000) {
    auto* poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, act, giveUpMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr && clock->elapsed() < giveUpMs)
            return;
        poll->stop();
        poll->deleteLater();
        if (modal != nullptr)
            act(modal);
    });
    poll->start(10);
}
