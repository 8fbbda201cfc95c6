#include "platform/realpacer.h"

#include <QCoreApplication>
#include <QThread>

void RealPacer::processMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void RealPacer::sleep(int milliseconds) {
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}
