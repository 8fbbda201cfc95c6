#include "messages/escapekey.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Sits on the window: a key press reaches it after every control on the way up ignored it.
class EscapeFilter final : public QObject {
public:
    EscapeFilter(QWidget* window, std::function<void()> leave)
        : QObject(window)
        , m_window(window)
        , m_leave(std::move(leave)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        // A disabled window is in the middle of an operation.
        if (m_leave && m_window->isEnabled())
            m_leave();
        return true;
    }

private:
    QWidget* m_window;
    std::function<void()> m_leave;
};

} // namespace

void leaveOnEscape(QWidget* window, std::function<void()> leave) {
    window->installEventFilter(new EscapeFilter(window, std::move(leave)));
}

void pressOnEscape(QWidget* window, QAbstractButton* button) {
    leaveOnEscape(window, [button] {
        if (button->isVisible() && button->isEnabled())
            button->click();
    });
}

void ignoreEscape(QWidget* window) {
    leaveOnEscape(window, {});
}
