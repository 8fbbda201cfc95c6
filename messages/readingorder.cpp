/*
 * Reorders sibling widgets to follow their layout, walking nested layouts and plain containers
 * recursively; a null layout does nothing.
 */
#include "messages/readingorder.h"

#include <QLayout>
#include <QWidget>

void readInLayoutOrder(QLayout* layout) {
    for (int i = 0; layout != nullptr && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QLayout* inner = item->layout()) {
            readInLayoutOrder(inner);
            continue;
        }
        QWidget* widget = item->widget();
        if (widget == nullptr)
            continue;
        // Raising moves a widget behind its siblings in the child list, so raising each in turn
        // leaves them in layout order.
        widget->raise();
        if (widget->metaObject() == &QWidget::staticMetaObject)
            readInLayoutOrder(widget->layout());
    }
}
