#include "messages/windowparent.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

bool canHold(const QWidget* candidate, const QWidget* window) {
    if (candidate == nullptr || candidate == window || !candidate->isVisible())
        return false;
    // A companion (hint window, progress) is no window of the user's own.
    const Qt::WindowType type = candidate->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

QWidget* openWindow(const QWidget* window) {
    if (QWidget* modal = QApplication::activeModalWidget(); canHold(modal, window))
        return modal;
    if (QWidget* active = QApplication::activeWindow(); canHold(active, window))
        return active;
    for (QWidget* each : QApplication::topLevelWidgets()) {
        if (canHold(each, window))
            return each;
    }
    return nullptr;
}

void holdBy(QWidget* window, QWidget* holder) {
    window->winId();
    holder->winId();
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(holder->windowHandle());
}

bool placedByTheCompositor() {
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

} // namespace

void StayWithOpenWindow(QWidget* window) {
    if (window->parentWidget() != nullptr)
        return;
    if (QWidget* holder = openWindow(window))
        holdBy(window, holder);
}

// A popup's place is its offset from its parent, which the program knows even where it does not
// know where the parent is on the screen.
// With nothing to float over it is a tool window of its own again.
void FloatOverOpenWindow(QWidget* window) {
    if (window->parentWidget() != nullptr)
        return;
    QWidget* holder = openWindow(window);
    if (placedByTheCompositor()) {
        const Qt::WindowType wanted = holder != nullptr ? Qt::ToolTip : Qt::Tool;
        if (window->windowType() != wanted)
            window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | wanted);
        // The window system's own idea of where the holder is: the place the program moved it
        // to is not where the compositor put it.
        if (holder != nullptr) {
            holder->winId();
            window->move(holder->windowHandle()->geometry().center() - window->rect().center());
        }
    }
    if (holder != nullptr)
        holdBy(window, holder);
}
