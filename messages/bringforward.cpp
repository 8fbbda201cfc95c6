#include "messages/bringforward.h"

#include <QApplication>
#include <QGuiApplication>
#include <QString>
#include <QWidget>

void BringForward(QWidget* window, const QString& activationToken) {
    if (QWidget* modal = QApplication::activeModalWidget())
        window = modal;
    if (window == nullptr || !window->isVisible())
        return;
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    // The Wayland plug-in activates with the token it finds here, once.
    if (!activationToken.isEmpty() && QGuiApplication::platformName().startsWith(u"wayland"))
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toLatin1());
    window->activateWindow();
}
