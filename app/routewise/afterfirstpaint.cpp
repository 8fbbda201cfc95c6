#include "app/routewise/afterfirstpaint.h"

#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget* window, std::function<void()> work, int boundMs)
        : QObject(window)
        , m_window(window)
        , m_work(std::move(work)) {
        // The window itself may be covered by its pages: any of its widgets' paints counts.
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(boundMs, this, &FirstPaintWatch::run);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // After the paint has gone to the screen, not from inside it.
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, &FirstPaintWatch::run);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void run() {
        if (!m_work)
            return;
        const std::function<void()> work = std::exchange(m_work, {});
        deleteLater();
        work();
    }

    QWidget* m_window;
    std::function<void()> m_work;
};

} // namespace

void RunAfterFirstPaint(QWidget* window, std::function<void()> work, int boundMs) {
    new FirstPaintWatch(window, std::move(work), boundMs);
}
