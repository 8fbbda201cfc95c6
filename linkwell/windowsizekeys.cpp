#include "linkwell/windowsizekeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// The X11 key symbol of the right Shift key; other platforms report none.
constexpr quint32 kRightShiftSymbol = 0xFFE2;

} // namespace

WindowSizeKeys::WindowSizeKeys(QWidget* window, int normalHeight, int expandedHeight)
    : QObject(window)
    , m_window(window)
    , m_normalHeight(normalHeight)
    , m_expandedHeight(expandedHeight) {
    qApp->installEventFilter(this);
}

bool WindowSizeKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Shift) {
        // Without a native symbol the Shift key counts as the left one.
        if (key->nativeVirtualKey() != kRightShiftSymbol)
            m_leftShiftDown = event->type() == QEvent::KeyPress;
        return QObject::eventFilter(watched, event);
    }
    const bool shifted = (key->modifiers() & Qt::ShiftModifier) != 0;
    const bool left = m_leftShiftDown || key->nativeVirtualKey() == 0;
    if (event->type() == QEvent::KeyPress && shifted && left && m_window != nullptr &&
        !key->isAutoRepeat()) {
        if (key->key() == Qt::Key_F5)
            m_window->setFixedHeight(m_expandedHeight);
        else if (key->key() == Qt::Key_F4)
            m_window->setFixedHeight(m_normalHeight);
    }
    return QObject::eventFilter(watched, event);
}
