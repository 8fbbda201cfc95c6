#include "tests/accessibility/accessiblewalk.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QGroupBox>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QWidget>

namespace {

QString roleName(QAccessible::Role role) {
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

QString describe(QAccessibleInterface* node) {
    const QObject* object = node->object();
    const QString name = object ? object->objectName() : QString();
    return roleName(node->role()) + QStringLiteral(" '") + name + u'\'';
}

bool hasClickSignal(const QObject* object) {
    if (!object)
        return false;
    // A group box only clicks when it carries a check box.
    if (auto* box = qobject_cast<const QGroupBox*>(object))
        return box->isCheckable();
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() == "clicked")
            return true;
    }
    return false;
}

// Tab reaches a radio group at its checked button; the arrows move within it.
bool inRadioGroup(const QWidget* widget) {
    auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button && button->isCheckable() && button->autoExclusive();
}

bool canPress(QAccessibleInterface* node) {
    QAccessibleActionInterface* actions = node->actionInterface();
    if (!actions)
        return false;
    // A check box or radio button is pressed by toggling it.
    const QStringList names = actions->actionNames();
    return names.contains(QAccessibleActionInterface::pressAction()) ||
           names.contains(QAccessibleActionInterface::toggleAction());
}

void collectFaults(QAccessibleInterface* node, QStringList& faults) {
    const QAccessible::State state = node->state();
    if (state.invisible)
        return;
    if (state.focusable && node->text(QAccessible::Name).trimmed().isEmpty())
        faults << describe(node) + QStringLiteral(" has no name");
    if (!state.disabled && hasClickSignal(node->object())) {
        if (!canPress(node))
            faults << describe(node) + QStringLiteral(" has no press action");
        auto* widget = qobject_cast<QWidget*>(node->object());
        if (widget && !(widget->focusPolicy() & Qt::TabFocus) && !inRadioGroup(widget))
            faults << describe(node) + QStringLiteral(" cannot be reached with Tab");
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i))
            collectFaults(child, faults);
    }
}

QString stateText(QAccessibleInterface* node) {
    const QAccessible::State state = node->state();
    QStringList parts;
    if (state.focusable)
        parts << QStringLiteral("focusable");
    if (state.checked)
        parts << QStringLiteral("checked");
    if (state.selected)
        parts << QStringLiteral("selected");
    if (state.active)
        parts << QStringLiteral("current");
    if (state.disabled)
        parts << QStringLiteral("disabled");
    if (QAccessibleActionInterface* actions = node->actionInterface())
        parts << actions->actionNames();
    return parts.isEmpty() ? QString() : QStringLiteral(" [") + parts.join(u',') + u']';
}

void printNode(QAccessibleInterface* node, int level, int depth, QString& out) {
    if (node->state().invisible || level > depth)
        return;
    const QString name = node->text(QAccessible::Name).simplified();
    const QString value = node->text(QAccessible::Value).simplified();
    out += QString(level * 2, u' ') + roleName(node->role());
    if (!name.isEmpty())
        out += QStringLiteral(" \"") + name.left(60) + u'"';
    if (!value.isEmpty() && value != name)
        out += QStringLiteral(" = \"") + value.left(40) + u'"';
    out += stateText(node) + u'\n';
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i))
            printNode(child, level + 1, depth, out);
    }
}

} // namespace

QStringList accessibilityFaults(QWidget* window) {
    QStringList faults;
    if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window))
        collectFaults(root, faults);
    return faults;
}

QString accessibilityTree(QWidget* window, int depth) {
    QString out;
    if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window))
        printNode(root, 0, depth, out);
    return out;
}
