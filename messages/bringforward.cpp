#include "messages/bringforward.h"

#include <QApplication>
#include <QWidget>

void BringForward(QWidget* window) {
    if (QWidget* modal = QApplication::activeModalWidget())
        window = modal;
    if (window == nullptr || !window->isVisible())
        return;
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
}
