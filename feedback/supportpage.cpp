#include "feedback/supportpage.h"

#include "feedback/formstyle.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* lineEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

} // namespace

SupportPage::SupportPage(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("User_Support"));
    supportHeading = makeBandHeading("supportHeading", this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(26, 0, 26, 18);
    layout->setSpacing(10);
    layout->addWidget(supportHeading);
    layout->addSpacing(14);
    layout->addWidget(buildFields(), 1);
    layout->addWidget(buildButtonRow());
}

QWidget* SupportPage::buildFields() {
    auto* fields = new QWidget(this);
    editName = lineEdit("editName", fields);
    editEMail = lineEdit("editEMail", fields);
    editSubject = lineEdit("editSubject", fields);
    memoSupportMessage = new QPlainTextEdit(fields);
    memoSupportMessage->setObjectName(QStringLiteral("memoSupportMessage"));
    // Tab leaves the box for the next control, as in every other field.
    memoSupportMessage->setTabChangesFocus(true);

    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(9);
    const std::pair<const char*, QWidget*> rows[] = {
        {"Name:", editName},
        {"E-Mail:", editEMail},
        {"Subject:", editSubject},
        {" Message:", memoSupportMessage},
    };
    int row = 0;
    for (const auto& [caption, field] : rows) {
        auto* label = new QLabel(QLatin1String(caption), fields);
        label->setBuddy(field);
        // Read before its box, as it stands before it.
        label->stackUnder(field);
        const bool lineField = qobject_cast<QLineEdit*>(field) != nullptr;
        grid->addWidget(label, row, 0,
                        Qt::AlignLeft | (lineField ? Qt::AlignVCenter : Qt::AlignTop));
        grid->addWidget(field, row, 1);
        ++row;
    }
    grid->setRowStretch(row - 1, 1);
    return fields;
}

QWidget* SupportPage::buildButtonRow() {
    labSending = makeStatusLabel("labSendingSupport", this);
    btnSend = makePrimaryButton(QStringLiteral("Send"), "btnSend", this);
    Cancel = makeButton(QStringLiteral("Cancel"), "Cancel", this);
    return makeButtonRow(this, labSending, {btnSend, Cancel});
}
