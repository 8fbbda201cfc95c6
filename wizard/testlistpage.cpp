#include "wizard/testlistpage.h"

#include "widgets/diagnostictestlist.h"
#include "widgets/mirroredplaces.h"
#include "wizard/pagehost.h"

#include <QToolButton>

namespace WizardTestList {

DiagnosticTestList* create(QWidget* page, const char* objectName, int top, int rows) {
    auto* list = new DiagnosticTestList(page);
    list->setObjectName(QString::fromLatin1(objectName));
    list->setRowHeight(kRowHeight);
    list->setColumns(kPictureLeft, kTextLeft, true);
    list->setGeometry(0, top, page->width(), rows * kRowHeight + 4);
    return list;
}

QToolButton* explanationButton(PageHost&, DiagnosticTestList* list, int row,
                               const char* objectName) {
    auto* button = new QToolButton(list->parentWidget());
    button->setObjectName(QString::fromLatin1(objectName));
    button->setText(QStringLiteral("?"));
    button->setGeometry(PlacedGeometry(list).x() + 60, list->y() + row * kRowHeight + 6, 22, 22);
    button->setCursor(Qt::PointingHandCursor);
    button->hide();
    return button;
}

QWidget* hoverArea(PageHost& host, DiagnosticTestList* list, int row, const char* objectName,
                   int helpTopic) {
    auto* area = new QWidget(list->parentWidget());
    area->setObjectName(QString::fromLatin1(objectName));
    area->setGeometry(PlacedGeometry(list).x() + kPictureLeft, list->y() + row * kRowHeight,
                      list->width() - kPictureLeft, kRowHeight);
    area->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    host.watchHelp(area, helpTopic);
    area->hide();
    return area;
}

} // namespace WizardTestList
