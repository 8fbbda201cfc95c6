#include "wizard/steplistaccessible.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

constexpr char kStepList[] = "routewiseStepList";
constexpr char kStep[] = "routewiseStep";
constexpr char kCurrent[] = "routewiseCurrentStep";
constexpr char kDone[] = "routewiseStepDone";

class StepAccessible final : public QAccessibleWidget {
public:
    explicit StepAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::ListItem) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = widget()->property(kCurrent).toBool();
        state.checkable = true;
        state.checked = widget()->property(kDone).toBool();
        return state;
    }
};

QAccessibleInterface* stepListFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (widget->property(kStepList).toBool())
        return new QAccessibleWidget(widget, QAccessible::List);
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->property(kStep).toBool())
        return new StepAccessible(label);
    return nullptr;
}

void installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(stepListFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void exposeAsStepList(QWidget* panel) {
    installFactory();
    panel->setProperty(kStepList, true);
}

void exposeAsStep(QLabel* label) {
    installFactory();
    label->setProperty(kStep, true);
}

void markStep(QLabel* label, bool current, bool done) {
    QAccessible::State changed;
    changed.selected = label->property(kCurrent).toBool() != current;
    changed.checked = label->property(kDone).toBool() != done;
    label->setProperty(kCurrent, current);
    label->setProperty(kDone, done);
    if (!changed.selected && !changed.checked)
        return;
    QAccessibleStateChangeEvent event(label, changed);
    QAccessible::updateAccessibility(&event);
}
