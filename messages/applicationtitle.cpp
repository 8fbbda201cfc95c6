#include "messages/applicationtitle.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

QString& title() {
    static QString value;
    return value;
}

// On the application: titles each untitled window as it shows.
class UntitledWindows final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // Windows and dialogs only: menus, tooltips and popups carry no title.
        const Qt::WindowType type = widget->windowType();
        if ((type == Qt::Window || type == Qt::Dialog) && widget->windowTitle().isEmpty() &&
            !title().isEmpty())
            widget->setWindowTitle(title());
        return false;
    }
};

} // namespace

void SetApplicationTitle(const QString& text) {
    title() = text;
    static QObject* const filter = [] {
        auto* made = new UntitledWindows(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(made);
        return made;
    }();
    Q_UNUSED(filter);
}

QString ApplicationTitle() {
    return title();
}
