#include "widgets/mirroredplaces.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace {

// Where the form placed the control, and where it was last shown for that.
constexpr char kPlacedX[] = "routewisePlacedX";
constexpr char kShownX[] = "routewiseShownX";
// Margins and a label's alignment as the form set them, left to right.
constexpr char kPlacedMargins[] = "routewisePlacedMargins";
constexpr char kPlacedAlignment[] = "routewisePlacedAlignment";

bool inLayout(const QLayout* layout, const QWidget* control) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == control)
            return true;
        if (item->layout() != nullptr && inLayout(item->layout(), control))
            return true;
    }
    return false;
}

// The first of Qt's own classes the parent is made of: only plain containers are placed in by
// our forms; Qt's composite widgets place their parts themselves, mirrored already.
bool isPlainContainer(const QWidget* parent) {
    if (parent->objectName().startsWith(QLatin1String("qt_")))
        return false;
    const QMetaObject* type = parent->metaObject();
    while (type != nullptr && type->className()[0] != 'Q')
        type = type->superClass();
    if (type == nullptr)
        return false;
    static const QList<QByteArray> plain = {"QWidget", "QFrame", "QLabel", "QGroupBox", "QDialog"};
    return plain.contains(QByteArray(type->className()));
}

bool isPlaced(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    if (control->isWindow() || parent == nullptr || !isPlainContainer(parent))
        return false;
    return parent->layout() == nullptr || !inLayout(parent->layout(), control);
}

int mirroredX(const QWidget* control, int placedX) {
    return control->parentWidget()->width() - placedX - control->width();
}

// A left that is not the one last shown is the form's new place; the top is never mirrored.
void follow(QWidget* control) {
    const QVariant shown = control->property(kShownX);
    const bool rightToLeft = control->parentWidget()->isRightToLeft();
    if (!shown.isValid() && !rightToLeft)
        return;
    int placed = control->x();
    if (shown.isValid() && shown.toInt() == control->x())
        placed = control->property(kPlacedX).toInt();
    const int target = rightToLeft ? mirroredX(control, placed) : placed;
    control->setProperty(kPlacedX, placed);
    control->setProperty(kShownX, target);
    if (target != control->x())
        control->move(target, control->y());
}

void followChildren(const QWidget* parent) {
    for (QObject* child : parent->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control != nullptr && isPlaced(control))
            follow(control);
    }
}

QMargins swapped(const QMargins& margins) {
    return {margins.right(), margins.top(), margins.left(), margins.bottom()};
}

// Qt mirrors what a layout places, and what a frame or label draws, but keeps their left
// margin at the left. A layout and a widget both hold margins.
template <typename Holder> void mirrorMargins(Holder* holder, bool rightToLeft) {
    const QVariant placed = holder->property(kPlacedMargins);
    const QMargins ltr = placed.isValid() ? placed.value<QMargins>() : holder->contentsMargins();
    if (!placed.isValid()) {
        if (!rightToLeft || ltr.left() == ltr.right())
            return;
        holder->setProperty(kPlacedMargins, QVariant::fromValue(ltr));
    }
    const QMargins shown = rightToLeft ? swapped(ltr) : ltr;
    if (holder->contentsMargins() != shown)
        holder->setContentsMargins(shown);
}

void mirrorLayouts(QLayout* layout, bool rightToLeft) {
    mirrorMargins(layout, rightToLeft);
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout* inner = layout->itemAt(i)->layout())
            mirrorLayouts(inner, rightToLeft);
    }
}

// A label aligns by the direction of its text; a window right to left aligns all of its
// labels at the right, whatever language a text is in.
void alignLabel(QLabel* label) {
    const QVariant placed = label->property(kPlacedAlignment);
    const bool rightToLeft = label->isRightToLeft();
    if (!placed.isValid() && !rightToLeft)
        return;
    Qt::Alignment ltr = label->alignment();
    if (placed.isValid() && (ltr & Qt::AlignAbsolute))
        ltr = Qt::Alignment(placed.toInt());
    const Qt::Alignment horizontal = ltr & Qt::AlignHorizontal_Mask;
    if (!placed.isValid() && horizontal != Qt::AlignLeft && horizontal != Qt::AlignRight)
        return;
    label->setProperty(kPlacedAlignment, int(ltr));
    const Qt::Alignment shown = rightToLeft ? QStyle::visualAlignment(Qt::RightToLeft, ltr) : ltr;
    if (label->alignment() != shown)
        label->setAlignment(shown);
}

class PlaceMirror final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Resize &&
            type != QEvent::LayoutDirectionChange && type != QEvent::Show && type != QEvent::Paint)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr)
            return false;
        if (type == QEvent::Paint) {
            // Before each paint: a form may have set the alignment again.
            if (auto* label = qobject_cast<QLabel*>(widget))
                alignLabel(label);
            return false;
        }
        if (type == QEvent::Show || type == QEvent::LayoutDirectionChange) {
            if (QLayout* layout = widget->layout())
                mirrorLayouts(layout, widget->isRightToLeft());
            if (isPlainContainer(widget))
                mirrorMargins(widget, widget->isRightToLeft());
        }
        if (isPlaced(widget))
            follow(widget);
        // A mirror stands by the parent's right edge.
        if (type == QEvent::Resize)
            followChildren(widget);
        return false;
    }
};

} // namespace

void MirrorPlacedControls(QApplication& app) {
    static QPointer<PlaceMirror> installed;
    if (installed != nullptr)
        return;
    installed = new PlaceMirror(&app);
    app.installEventFilter(installed);
}

QRect PlacedGeometry(const QWidget* control) {
    QRect placed = control->geometry();
    const QVariant x = control->property(kPlacedX);
    if (x.isValid() && control->property(kShownX).toInt() == control->x())
        placed.moveLeft(x.toInt());
    return placed;
}
