/*
 * Shows the ISP account form and stores what the user submits on the router. The constructor
 * builds the controls once; enterPage() runs at each visit, sets whether Next is open and fills
 * the fields from the host's records. A submit checks the input, locks the buttons, sends the
 * account, files the outcome for the closing and then either moves on or lets the user try again.
 * The activeateUsenameList flag decides both whether the domain list is used and how the account
 * name is put together.
 */
#include "wizard/routerconfigurationpage.h"

#include "config/appcontext.h"
#include "messages/accountfields.h"
#include "messages/plaininput.h"
#include "messages/readerroles.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "router/commands/ispaccount.h"
#include "router/routerresult.h"
#include "wizard/pagehost.h"
#include "wizard/routerchangesrecord.h"
#include "wizard/waitcursor.h"
#include "wizard/wizardbusy.h"
#include "wizard/wizardpagenames.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kIspHelp = 22;
constexpr int kFieldLeft = 130;
constexpr int kNameTop = 60;
constexpr int kPasswordTop = 92;

QLabel* caption(const QString& text, int top, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // The width of 110 ends the caption at 130, exactly where the fields begin.
    label->setGeometry(20, top, kFieldLeft - 20, 21);
    return label;
}

} // namespace

RouterConfigurationPage::RouterConfigurationPage(PageHost& host, const PageRow& pageRow,
                                                 QWidget* notebook)
    : WizardPage(host, pageRow, notebook) {
    labIspHeading = new QLabel(QStringLiteral("ISP account Username and Password"), this);
    labIspHeading->setObjectName(QStringLiteral("labIspHeading"));
    QFont bold = labIspHeading->font();
    bold.setBold(true);
    labIspHeading->setFont(bold);
    labIspHeading->setGeometry(20, 24, 330, 20);
    QLabel* nameCaption = caption(QStringLiteral("ADSL Username : "), kNameTop, this);
    QLabel* passwordCaption = caption(QStringLiteral("ADSL Password :"), kPasswordTop, this);
    editUserName = new QLineEdit(this);
    editUserName->setObjectName(QStringLiteral("editUserName"));
    editUserName->setGeometry(kFieldLeft, kNameTop, kNarrowName, 21);
    m_host.watchHelp(editUserName, 18);
    cbUserNameList = new QComboBox(this);
    cbUserNameList->setObjectName(QStringLiteral("cbUserNameList"));
    // After a gap of 4 the list fills the rest of the row, so its right edge meets that of the
    // password field below.
    cbUserNameList->setGeometry(kFieldLeft + kNarrowName + 4, kNameTop, kWideName - kNarrowName - 4,
                                21);
    m_host.watchHelp(cbUserNameList, 19);
    editPassword = new QLineEdit(this);
    editPassword->setObjectName(QStringLiteral("editPassword"));
    editPassword->setEchoMode(QLineEdit::Password);
    editPassword->setGeometry(kFieldLeft, kPasswordTop, kWideName, 21);
    m_host.watchHelp(editPassword, 20);
    // The buddy links let assistive software name each field by its caption.
    nameCaption->setBuddy(editUserName);
    passwordCaption->setBuddy(editPassword);
    nameSelectionBox(cbUserNameList, QStringLiteral("ADSL Username domain"));
    btnSubmitUsernamePassword = new QPushButton(QStringLiteral("Submit"), this);
    btnSubmitUsernamePassword->setObjectName(QStringLiteral("btnSubmitUsernamePassword"));
    btnSubmitUsernamePassword->setGeometry(kFieldLeft + kWideName - 75, 128, 75, 25);
    m_host.watchHelp(btnSubmitUsernamePassword, 21);
    imageINternet = new QLabel(this);
    keepFromReaders(imageINternet);
    imageINternet->setObjectName(QStringLiteral("imageINternet"));
    imageINternet->setGeometry(20, 176, kWidth - 40, kHeight - 186);
    imageINternet->setAlignment(Qt::AlignCenter);
    connect(btnSubmitUsernamePassword, &QPushButton::clicked, this,
            &RouterConfigurationPage::btnSubmitUsernamePasswordClick);
}

void RouterConfigurationPage::enterPage() {
    showTitle();
    m_host.showHelpTopic(kIspHelp);
    const bool helpDesk = context().HelpDeskMode;
    // The submitted mark lives in the host's state, so a user who comes back after a successful
    // store can go on without submitting again. Help-desk mode never submits and would otherwise
    // be stuck here.
    setComplete(m_host.state.IspAccountSubmitted || helpDesk);
    editUserName->setFocus();
    loadPicture(imageINternet, QStringLiteral("ImageInternet"));
    const TTRouterUserInfo& account = m_host.records.RouterUserInfo;
    // Without the domain list the name field takes over the list's space and holds the whole
    // account name.
    if (!readFlag(QStringLiteral("activeateUsenameList"))) {
        cbUserNameList->hide();
        editUserName->resize(kWideName, editUserName->height());
        if (!helpDesk) {
            editUserName->setText(account.userName);
            editPassword->setText(account.accountPassword);
        }
        return;
    }
    // Help-desk mode leaves the fields and the domain list unfilled.
    if (helpDesk)
        return;
    // The list has to be filled before the stored realm is looked up in it.
    fillDomainList();
    editUserName->setText(account.userName);
    // The match is exact, including case. A realm that is not in the list gives -1, which leaves
    // the box with no selection, so a submit would then send the name without a domain.
    cbUserNameList->setCurrentIndex(cbUserNameList->findText(account.realm));
    editPassword->setText(account.accountPassword);
}

void RouterConfigurationPage::fillDomainList() {
    // The page can be entered more than once; without this the entries would be added again at
    // each visit.
    cbUserNameList->clear();
    const int count = context().setupIni.readCount(name(), QStringLiteral("UsernameListCount"), 0);
    // The keys count from 1: a count of 2 reads UsernameList1 and UsernameList2. With a count of 0
    // the loop does not run and the layout stays as it is.
    for (int n = 1; n <= count; ++n) {
        cbUserNameList->show();
        editUserName->resize(kNarrowName, editUserName->height());
        cbUserNameList->addItem(readValue(QStringLiteral("UsernameList%1").arg(n)));
    }
}

void RouterConfigurationPage::btnSubmitUsernamePasswordClick() {
    AppContext& app = context();
    if (app.HelpDeskMode)
        return;
    MessagePresenter& presenter = *app.presenter;
    // This check and the two below come before any button is locked, so an early return leaves the
    // page ready for another try.
    if (!ispAccountGivenOrTold(presenter, editUserName, editPassword))
        return;
    // The domain entry follows the name directly: "jane" and "@quokka.net" are one account.
    const QString accountName = readFlag(QStringLiteral("activeateUsenameList"))
                                    ? editUserName->text() + cbUserNameList->currentText()
                                    : editUserName->text();
    // Tests the joined name, so a control character in the domain entry is caught as well as one
    // in the typed part.
    if (!checkPlainInput(app, accountName, QStringLiteral("user name"))) {
        editUserName->setFocus();
        return;
    }
    if (!checkPlainInput(app, editPassword->text(), QStringLiteral("password"))) {
        editPassword->setFocus();
        return;
    }
    // From here until the answer is in, neither a second submit nor a move to another page should
    // start.
    btnSubmitUsernamePassword->setEnabled(false);
    setComplete(false);
    setButtonEnabled(WizardButton::Previous, false);
    WaitCursor hourglass;
    RouterResult stored;
    {
        // Its scope covers just the router call: the operation has ended before a message is shown
        // or goNext() is called.
        const WizardBusy busy(m_host);
        stored = SaveISPInfo(m_host.session(), *app.progress, accountName, editPassword->text());
    }
    // Brought back by hand, as the object itself lasts to the end of the method and the messages
    // below need the normal pointer.
    hourglass.restore();
    // The user chose to leave during the call, so the result is neither recorded nor shown and the
    // buttons stay locked.
    if (m_host.leaving())
        return;
    // Both outcomes are filed, so the closing can also name an account that was not set.
    recordAccountStore(m_host.state.routerChanges, stored, accountName, editPassword->text());
    if (stored) {
        presenter.showAppMessage(AppMessage::IspAccountStored);
        // The page is made complete and marked as submitted before goNext(), which acts as a click
        // on Next and leaves this page.
        setComplete(true);
        m_host.state.IspAccountSubmitted = true;
        m_host.goNext();
    } else {
        // The catalogue's message says the router did not take it; other causes are named.
        if (stored == RouterOutcome::NeverConfirmed)
            presenter.showAppMessage(AppMessage::IspAccountNotStored);
        else
            presenter.showProgramMessage(
                app.AppTitle, routerResultText(stored.outcome, QStringLiteral("The ISP account")),
                true);
    }
    // Reached after both outcomes: a failure leaves the page incomplete but open to another
    // submit, and a success leaves the button ready for a return visit.
    btnSubmitUsernamePassword->setEnabled(true);
    setButtonEnabled(WizardButton::Previous, true);
}
