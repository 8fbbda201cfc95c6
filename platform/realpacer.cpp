#include "platform/realpacer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

void RealPacer::processMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void RealPacer::sleep(int milliseconds) {
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void RealPacer::sleepUnlessEnded(int milliseconds, const EarlyEnd& ended) {
    const QDeadlineTimer deadline(qMax(0, milliseconds));
    for (;;) {
        const int left = static_cast<int>(deadline.remainingTime());
        if (ended(left) || left <= 0)
            return;
    }
}
