#include "tests/accessibility/accessiblewalk.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMouseEvent>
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

// Roles a reader announces as something to look at, not to press.
bool readsAsPlain(QAccessible::Role role) {
    return role == QAccessible::StaticText || role == QAccessible::Graphic ||
           role == QAccessible::Client || role == QAccessible::Pane ||
           role == QAccessible::Grouping || role == QAccessible::Separator;
}

// Whether `widget` itself takes a left click (its own mouse handlers, or a filter its form put
// on it eats the click): the click is sent to it alone, without passing it on to its parents.
bool takesClicks(QWidget* widget) {
    const bool stopped = widget->testAttribute(Qt::WA_NoMousePropagation);
    widget->setAttribute(Qt::WA_NoMousePropagation);
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    bool taken = false;
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent click(type, centre, global, Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &click);
        taken = taken || click.isAccepted();
    }
    widget->setAttribute(Qt::WA_NoMousePropagation, stopped);
    return taken;
}

// Controls that take the mouse for what a reader does otherwise: text views select and place
// the caret, scroll areas scroll, a label tied to a box hands its click to the box.
bool takesClicksForItsOwn(QAccessibleInterface* node, const QWidget* widget) {
    if (node->textInterface() != nullptr || qobject_cast<const QAbstractScrollArea*>(widget))
        return true;
    auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    if (area && area->viewport() == widget)
        return true;
    auto* label = qobject_cast<const QLabel*>(widget);
    return label && label->buddy();
}

// A control is clickable through a click signal, or when it reads as text or a picture and
// takes a click all the same.
bool isClickable(QAccessibleInterface* node, bool isRoot) {
    if (hasClickSignal(node->object()))
        return true;
    auto* widget = qobject_cast<QWidget*>(node->object());
    if (isRoot || !widget || !readsAsPlain(node->role()) || takesClicksForItsOwn(node, widget))
        return false;
    return takesClicks(widget);
}

// A caption that says again what the control before it is named.
void collectRepeats(QAccessibleInterface* node, QStringList& faults) {
    QString previous;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr || child->state().invisible)
            continue;
        const QString name = child->text(QAccessible::Name).trimmed();
        if (child->role() == QAccessible::StaticText && !name.isEmpty() && name == previous)
            faults << describe(child) + QStringLiteral(" repeats \"%1\"").arg(name);
        previous = child->role() == QAccessible::StaticText ? QString() : name;
    }
}

void collectFaults(QAccessibleInterface* node, QStringList& faults, bool isRoot = false) {
    const QAccessible::State state = node->state();
    if (state.invisible)
        return;
    if (isRoot && node->role() != QAccessible::Window && node->role() != QAccessible::Dialog)
        faults << describe(node) + QStringLiteral(" reads as no frame or dialog");
    if (node->role() == QAccessible::Graphic && node->text(QAccessible::Name).trimmed().isEmpty())
        faults << describe(node) + QStringLiteral(" is a picture without a name");
    collectRepeats(node, faults);
    if (state.focusable && node->text(QAccessible::Name).trimmed().isEmpty())
        faults << describe(node) + QStringLiteral(" has no name");
    if (!state.disabled && isClickable(node, isRoot)) {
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

// The objects of the visible nodes in the order a reader goes through them.
void collectReadingOrder(QAccessibleInterface* node, QList<const QObject*>& order) {
    if (node->state().invisible)
        return;
    order << node->object();
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i))
            collectReadingOrder(child, order);
    }
}

// Of two neighbours side by side in a column, the one standing above is read first.
void collectColumnFaults(QAccessibleInterface* node, QStringList& faults) {
    if (node->state().invisible)
        return;
    QList<QAccessibleInterface*> shown;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child && !child->state().invisible && child->rect().isValid())
            shown << child;
    }
    for (qsizetype at = 1; at < shown.size(); ++at) {
        const QRect before = shown.at(at - 1)->rect();
        const QRect after = shown.at(at)->rect();
        const bool sameColumn = before.left() < after.right() && after.left() < before.right();
        if (sameColumn && after.bottom() < before.top())
            faults << describe(shown.at(at)) + QStringLiteral(" is read after '%1' below it")
                                                   .arg(describe(shown.at(at - 1)));
    }
    for (QAccessibleInterface* child : shown)
        collectColumnFaults(child, faults);
}

// A label tied to a box is read before it, as it stands before it on the screen.
void collectOrderFaults(QAccessibleInterface* root, QStringList& faults) {
    QList<const QObject*> order;
    collectReadingOrder(root, order);
    for (qsizetype at = 0; at < order.size(); ++at) {
        auto* label = qobject_cast<const QLabel*>(order.at(at));
        if (!label || !label->buddy())
            continue;
        const qsizetype box = order.indexOf(label->buddy());
        if (box >= 0 && box < at)
            faults << QStringLiteral("label '%1' is read after its box '%2'")
                          .arg(label->text().trimmed(), label->buddy()->objectName());
    }
}

bool isBox(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

// The box standing just right of `label` on its line, if any.
const QWidget* boxBeside(const QLabel* label) {
    constexpr int kMostGap = 24;
    const QRect caption = label->geometry();
    for (const QObject* child : label->parentWidget()->children()) {
        auto* widget = qobject_cast<const QWidget*>(child);
        if (!widget || !isBox(widget) || !widget->isVisibleTo(label->window()))
            continue;
        const QRect box = widget->geometry();
        const int gap = box.left() - caption.right();
        const bool sameLine =
            box.center().y() >= caption.top() && box.center().y() <= caption.bottom();
        if (sameLine && gap >= 0 && gap <= kMostGap)
            return widget;
    }
    return nullptr;
}

QString captionText(const QLabel* label) {
    QString text = label->text().remove(u'&').trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text;
}

// A box is read by the label that stands before it, not by its group's title.
void collectCaptionFaults(QWidget* window, QStringList& faults) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() || !label->isVisibleTo(window) || captionText(label).isEmpty())
            continue;
        const QWidget* box = boxBeside(label);
        if (!box)
            continue;
        QAccessibleInterface* node =
            QAccessible::queryAccessibleInterface(const_cast<QWidget*>(box));
        const QString name = node ? node->text(QAccessible::Name) : QString();
        if (!name.contains(captionText(label), Qt::CaseInsensitive))
            faults << QStringLiteral("box '%1' beside label '%2' is read as '%3'")
                          .arg(box->objectName(), captionText(label), name);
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
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (!root)
        return faults;
    collectFaults(root, faults, true);
    collectOrderFaults(root, faults);
    collectColumnFaults(root, faults);
    collectCaptionFaults(window, faults);
    return faults;
}

QList<const QObject*> readingOrder(QWidget* window) {
    QList<const QObject*> order;
    if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window))
        collectReadingOrder(root, order);
    return order;
}

QString accessibilityTree(QWidget* window, int depth) {
    QString out;
    if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window))
        printNode(root, 0, depth, out);
    return out;
}
