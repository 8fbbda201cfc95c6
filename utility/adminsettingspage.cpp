#include "utility/adminsettingspage.h"

#include "config/appcontext.h"
#include "config/storedadminpassword.h"
#include "messages/readingorder.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "router/commands/adminpassword.h"
#include "utility/busyscope.h"
#include "utility/pagestyle.h"
#include "utility/plainvaluecheck.h"
#include "utility/routerlogonfields.h"
#include "utility/utilitypanel.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kPasswordWidth = 160;

} // namespace

AdminSettingsPage::AdminSettingsPage(UtilityPanel& panel, QWidget* parent)
    : QWidget(parent)
    , m_panel(panel) {
    setObjectName(QStringLiteral("utilAdminSettings"));
    buildControls();
}

QLineEdit* AdminSettingsPage::makePasswordEdit(const char* objectName, int helpNumber) {
    auto* edit = makeNamed<QLineEdit>(objectName, this);
    edit->setEchoMode(QLineEdit::Password);
    edit->setFixedWidth(kPasswordWidth);
    m_panel.watchHelp(edit, helpNumber);
    return edit;
}

void AdminSettingsPage::buildControls() {
    QBoxLayout* column = makePageColumns(this);
    column->addWidget(makePageHeading(QStringLiteral("Router Administrator Password"), this));
    editOldPassword = makePasswordEdit("editOldPassword", 27);
    editOldPassword->setReadOnly(true);
    labDefaultPassword =
        makeNote(QStringLiteral("Default is ") + m_panel.context.FactoryAdminPassword, this);
    labDefaultPassword->setObjectName(QStringLiteral("labDefaultPassword"));
    auto* oldRow = new QHBoxLayout;
    oldRow->setSpacing(10);
    oldRow->addWidget(editOldPassword);
    oldRow->addWidget(labDefaultPassword);
    oldRow->addStretch(1);
    editNewPassword = makePasswordEdit("editNewPassword", 28);
    ediConfirmPassword = makePasswordEdit("ediConfirmPassword", 29);
    QFormLayout* rows = makeFieldRows();
    rows->addRow(QStringLiteral("Enter old password:"), oldRow);
    rows->addRow(QStringLiteral("Enter new password:"), editNewPassword);
    rows->addRow(QStringLiteral("Confirm new password:"), ediConfirmPassword);
    tieRowLabel(rows, oldRow, editOldPassword);
    column->addLayout(rows);
    btnUpdateAdminPassword =
        makePageButton(QStringLiteral("Save new Password"), "btnUpdateAdminPassword", this);
    m_panel.watchHelp(btnUpdateAdminPassword, 30);
    addFootButton(column, btnUpdateAdminPassword);
    connect(btnUpdateAdminPassword, &QPushButton::clicked, this,
            &AdminSettingsPage::btnUpdateAdminPasswordClick);
    readInLayoutOrder(layout());
}

void AdminSettingsPage::enterPage() {
    if (m_panel.logonFields != nullptr)
        editOldPassword->setText(m_panel.logonFields->routerPassword());
    editNewPassword->setFocus();
    editNewPassword->clear();
    ediConfirmPassword->clear();
}

void AdminSettingsPage::btnUpdateAdminPasswordClick() {
    if (m_panel.context.HelpDeskMode)
        return;
    MessagePresenter& presenter = *m_panel.context.presenter;
    if (editNewPassword->text() != ediConfirmPassword->text()) {
        presenter.showAppMessage(AppMessage::AdminPasswordsDiffer);
        ediConfirmPassword->setFocus();
        return;
    }
    if (editNewPassword->text().isEmpty()) {
        presenter.showAppMessage(AppMessage::AdminPasswordEmpty);
        return;
    }
    if (!checkPlainValue(m_panel, editNewPassword, QStringLiteral("new password")))
        return;
    storeNewPassword();
}

// A refused change shows nothing: the buttons come back and the page stays as it is.
void AdminSettingsPage::storeNewPassword() {
    BusyScope busy(m_panel, {btnUpdateAdminPassword, m_panel.btnClose});
    const QString password = editNewPassword->text();
    const bool saved =
        static_cast<bool>(SaveAdminPassword(m_panel.session, *m_panel.context.progress, password));
    busy.commandDone();
    if (!saved)
        return;
    if (m_panel.logonFields != nullptr)
        m_panel.logonFields->setRouterPassword(password);
    WriteStoredAdminPassword(m_panel.context, password, this);
    m_panel.context.presenter->showAppMessage(AppMessage::AdminPasswordChanged);
    m_panel.flags.ConfigChanged = true;
}
