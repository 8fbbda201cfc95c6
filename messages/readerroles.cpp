/*
 * Changes how widgets appear to screen readers by marking them with a dynamic property that an
 * accessibility factory reads. The mark is set first and the interface queried afterwards, since
 * the factory decides by the property at the moment an interface is made. Selection boxes take
 * another way: a hidden buddy label carries their name.
 */
#include "messages/readerroles.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

namespace {

constexpr char kFrame[] = "routewiseFrame";
constexpr char kUnread[] = "routewiseUnread";

// Unread: reported as not shown, which readers pass over.
class UnreadAccessible final : public QAccessibleWidget {
public:
    explicit UnreadAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Graphic) {}

    QAccessible::State state() const override {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.invisible = true;
        return shown;
    }
};

// Returning null leaves an unmarked widget to Qt's other factories. The unread mark is tested
// first and wins over the frame mark.
QAccessibleInterface* rolesFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    if (widget->property(kUnread).toBool())
        return new UnreadAccessible(widget);
    if (widget->property(kFrame).toBool())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

void mark(QWidget* widget, const char* property) {
    // The factory is installed once, at the first mark, however many widgets follow.
    static const bool installed = [] {
        QAccessible::installFactory(rolesFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(property, true);
    // An interface made before the mark is dropped; the next query makes the marked one.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    // `property` is compared by address, so callers must pass kFrame or kUnread themselves, not an
    // equal string.
    if (made != nullptr &&
        made->role() != (property == kFrame ? QAccessible::Window : QAccessible::Graphic))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void exposeAsFrame(QWidget* window) {
    mark(window, kFrame);
}

void keepFromReaders(QWidget* widget) {
    mark(widget, kUnread);
}

void nameSelectionBox(QWidget* box, const QString& name) {
    box->setAccessibleName(name);
    // The box's parent owns the label and deletes it.
    auto* label = new QLabel(name, box->parentWidget());
    label->setObjectName(box->objectName() + QStringLiteral("Label"));
    label->setBuddy(box);
    label->hide();
}
