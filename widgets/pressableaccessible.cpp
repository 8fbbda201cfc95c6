/*
 * Gives a drawn widget the accessibility interface of a push button. A factory, installed once,
 * builds that interface just for widgets marked with a property, and exposeAsButton sets the mark
 * and discards an interface made before it. A press asked for by a screen reader is turned into a
 * Space key event, so it runs through the widget's own key handling.
 */
#include "widgets/pressableaccessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

constexpr char kPressable[] = "routewisePressable";

class PressableAccessible final : public QAccessibleWidget {
public:
    explicit PressableAccessible(QWidget* control)
        : QAccessibleWidget(control, QAccessible::Button) {}

    // Press is offered first, and just while the control is enabled; doAction makes the same
    // check.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (action != pressAction() || !widget()->isEnabled()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // The control presses on Space as it does from the keyboard.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        // sendEvent delivers before it returns, so the event can live on the stack.
        QCoreApplication::sendEvent(widget(), &press);
    }
};

// Null tells Qt to go on to its other factories.
QAccessibleInterface* pressableFactory(const QString&, QObject* object) {
    auto* control = qobject_cast<QWidget*>(object);
    if (!control || !control->property(kPressable).toBool())
        return nullptr;
    return new PressableAccessible(control);
}

} // namespace

void exposeAsButton(QWidget* control) {
    static const bool installed = [] {
        QAccessible::installFactory(pressableFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Must come before the query below, because the factory looks for this mark.
    control->setProperty(kPressable, true);
    // Setting a text may already have made the plain interface; the next query makes ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control);
    if (made && !dynamic_cast<PressableAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
