#include "feedback/noticepage.h"

#include "feedback/formstyle.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

NoticePage::NoticePage(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("No_Questions"));
    noticeHeading = makeBandHeading("noticeHeading", this);
    auto* notice = new QLabel(QStringLiteral("There are no questions to answer."), this);
    notice->setObjectName(QStringLiteral("labNotice"));
    notice->setAlignment(Qt::AlignCenter);
    notice->setStyleSheet(QStringLiteral("font-size: 11pt; color: #173a63;"));
    btnClose = makePrimaryButton(QStringLiteral("Close"), "btnClose", this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(26, 0, 26, 18);
    layout->addWidget(noticeHeading);
    layout->addStretch(1);
    layout->addWidget(notice);
    layout->addStretch(1);
    layout->addWidget(makeButtonRow(this, nullptr, {btnClose}));
}
