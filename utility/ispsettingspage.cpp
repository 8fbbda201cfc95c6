#include "utility/ispsettingspage.h"

#include "config/appcontext.h"
#include "messages/accountfields.h"
#include "messages/readerroles.h"
#include "messages/readingorder.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "platform/progress.h"
#include "router/commands/ispaccount.h"
#include "utility/busyscope.h"
#include "utility/pagestyle.h"
#include "utility/plainvaluecheck.h"
#include "utility/utilitypanel.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kSection = QStringLiteral("ROUTER_CONFIGURATION_PAGE");
constexpr int kWideUserName = 221;
constexpr int kNarrowUserName = 69;

} // namespace

IspSettingsPage::IspSettingsPage(UtilityPanel& panel, QWidget* parent)
    : QWidget(parent)
    , m_panel(panel) {
    setObjectName(QStringLiteral("utilISPSettings"));
    buildControls();
}

void IspSettingsPage::buildControls() {
    QBoxLayout* column = makePageColumns(this);
    column->addWidget(makePageHeading(QStringLiteral("Account Username and Password"), this));
    editUserName = makeNamed<QLineEdit>("editUserName", this);
    editUserName->setFixedWidth(kWideUserName);
    cbUserNameList = makeNamed<QComboBox>("cbUserNameList", this);
    cbUserNameList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Shown once it lists a realm: beside the wide edit it leaves its row's label no room.
    cbUserNameList->hide();
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(4);
    nameRow->addWidget(editUserName);
    nameRow->addWidget(cbUserNameList);
    nameRow->addStretch(1);
    editPassword = makeNamed<QLineEdit>("editPassword", this);
    editPassword->setEchoMode(QLineEdit::Password);
    editPassword->setFixedWidth(kWideUserName);
    QFormLayout* rows = makeFieldRows();
    rows->addRow(QStringLiteral("ADSL Username : "), nameRow);
    rows->addRow(QStringLiteral("ADSL Password :"), editPassword);
    tieRowLabel(rows, nameRow, editUserName);
    nameSelectionBox(cbUserNameList, QStringLiteral("ADSL Username domain"));
    column->addLayout(rows);
    btnSubmitUsernamePassword =
        makePageButton(QStringLiteral("Submit"), "btnSubmitUsernamePassword", this);
    addFootButton(column, btnSubmitUsernamePassword);
    m_panel.watchHelp(editUserName, 14);
    m_panel.watchHelp(cbUserNameList, 15);
    m_panel.watchHelp(editPassword, 16);
    m_panel.watchHelp(btnSubmitUsernamePassword, 17);
    connect(btnSubmitUsernamePassword, &QPushButton::clicked, this,
            &IspSettingsPage::btnSubmitUsernamePasswordClick);
    readInLayoutOrder(layout());
}

bool IspSettingsPage::realmListActive() const {
    return m_panel.context.setupIni.readString(kSection, QStringLiteral("activeateUsenameList"),
                                               QStringLiteral("False")) == QStringLiteral("True");
}

void IspSettingsPage::showRealmList() {
    cbUserNameList->clear();
    cbUserNameList->hide();
    editUserName->setFixedWidth(kWideUserName);
    if (!realmListActive())
        return;
    const SetupIni& ini = m_panel.context.setupIni;
    const int count = ini.readCount(kSection, QStringLiteral("UsernameListCount"), 0);
    for (int n = 1; n <= count; ++n) {
        cbUserNameList->show();
        editUserName->setFixedWidth(kNarrowUserName);
        cbUserNameList->addItem(ini.readString(kSection, QStringLiteral("UsernameList%1").arg(n)));
    }
}

// The realms are listed before the read so the page does not change shape under the
// progress window.
void IspSettingsPage::enterPage() {
    const bool realms = realmListActive();
    TTRouterUserInfo& account = m_panel.records.RouterUserInfo;
    BusyScope busy(m_panel, {btnSubmitUsernamePassword, m_panel.btnClose});
    showRealmList();
    if (!m_panel.context.HelpDeskMode)
        LoadISPInfo(m_panel.session, *m_panel.context.progress, realms, true,
                    QStringLiteral("wanlink"), account);
    if (realms)
        cbUserNameList->setCurrentIndex(cbUserNameList->findText(account.realm, Qt::MatchExactly));
    editUserName->setText(account.userName);
    editPassword->setText(account.accountPassword);
    m_panel.context.progress->close();
}

QString IspSettingsPage::accountName() const {
    if (!realmListActive())
        return editUserName->text();
    return editUserName->text() + cbUserNameList->currentText();
}

void IspSettingsPage::btnSubmitUsernamePasswordClick() {
    if (m_panel.context.HelpDeskMode)
        return;
    MessagePresenter& presenter = *m_panel.context.presenter;
    if (!ispAccountGivenOrTold(presenter, editUserName, editPassword))
        return;
    if (!checkPlainValue(m_panel, editUserName, QStringLiteral("user name")) ||
        !checkPlainValue(m_panel, editPassword, QStringLiteral("password")))
        return;
    BusyScope busy(m_panel, {btnSubmitUsernamePassword, m_panel.btnClose});
    const bool saved = static_cast<bool>(SaveISPInfo(m_panel.session, *m_panel.context.progress,
                                                     accountName(), editPassword->text()));
    busy.commandDone();
    if (saved) {
        presenter.showAppMessage(AppMessage::IspAccountStored);
        m_panel.flags.ConfigChanged = true;
    } else {
        presenter.showAppMessage(AppMessage::IspAccountNotStored);
    }
}
