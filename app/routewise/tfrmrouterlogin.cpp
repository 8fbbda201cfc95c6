#include "app/routewise/tfrmrouterlogin.h"

#include "app/routewise/routeraddressvalidator.h"
#include "config/appcontext.h"
#include "config/storedadminpassword.h"
#include "messages/helpcontext.h"
#include "messages/helphover.h"
#include "messages/helptopic.h"
#include "messages/tfrmapplicationhints.h"
#include "messages/tfrmhelpdeskinfo.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "router/routeraddress.h"
#include "router/routerlogon.h"
#include "router/ttestresults.h"
#include "widgets/mirroredplaces.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int kClientWidth = 296;
constexpr int kClientHeight = 149;

// The catalogue's messages for a refused password and for a router that never answered.

QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Restores the cursor on every way out of the logon.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { restore(); }
    void restore() {
        if (m_active)
            QApplication::restoreOverrideCursor();
        m_active = false;
    }

private:
    bool m_active = true;
};

} // namespace

TfrmRouterLogin::TfrmRouterLogin(AppContext& context, RouterSession& session,
                                 TTestResults& routerLogonResult, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_context(context)
    , m_session(session)
    , m_routerLogonResult(routerLogonResult) {
    setObjectName(QStringLiteral("frmRouterLogin"));
    setWindowTitle(QStringLiteral("Logon"));
    setFixedSize(kClientWidth, kClientHeight);
    buildControls();
}

TfrmRouterLogin::~TfrmRouterLogin() {
    delete m_helpDeskInfo;
}

TfrmHelpDeskInfo* TfrmRouterLogin::helpDeskInfo() const {
    return m_helpDeskInfo;
}

void TfrmRouterLogin::setApplicationHints(TfrmApplicationHints* hints) {
    m_hints = hints;
    delete m_hover;
    m_hover = new HelpHover(m_context, hints, UtilHelpFile(), this);
    for (QWidget* control : {static_cast<QWidget*>(editIPAddress), static_cast<QWidget*>(tempEdit),
                             static_cast<QWidget*>(editAdminPassword), static_cast<QWidget*>(btnOK),
                             static_cast<QWidget*>(BitBtn1)})
        m_hover->watch(control);
}

void TfrmRouterLogin::buildControls() {
    Label1 = boldLabel(QStringLiteral("Enter Router IP Address :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 12, 264, 16);

    editIPAddress = new QLineEdit(kNoRouterAddress, this);
    editIPAddress->setObjectName(QStringLiteral("editIPAddress"));
    editIPAddress->setGeometry(16, 30, 264, 22);
    editIPAddress->setValidator(new RouterAddressValidator(editIPAddress));
    setHelpContext(editIPAddress, 1);
    Label1->setBuddy(editIPAddress);

    // Help-desk mode shows a fixed example address in the address field's place.
    tempEdit = new QLineEdit(QStringLiteral("  10   .   0   .   0   .   2"), this);
    tempEdit->setObjectName(QStringLiteral("tempEdit"));
    tempEdit->setGeometry(PlacedGeometry(editIPAddress));
    tempEdit->setReadOnly(true);
    tempEdit->setAccessibleName(Label1->text());
    setHelpContext(tempEdit, 1);
    tempEdit->hide();

    Label2 = boldLabel(QStringLiteral("Enter Router Password :"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(16, 62, 264, 16);

    editAdminPassword = new QLineEdit(m_context.FactoryAdminPassword, this);
    editAdminPassword->setObjectName(QStringLiteral("editAdminPassword"));
    editAdminPassword->setGeometry(16, 80, 264, 22);
    editAdminPassword->setEchoMode(QLineEdit::Password);
    setHelpContext(editAdminPassword, 2);
    Label2->setBuddy(editAdminPassword);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(124, 114, 75, 25);
    btnOK->setDefault(true);
    setHelpContext(btnOK, 3);
    connect(btnOK, &QPushButton::clicked, this, &TfrmRouterLogin::btnOKClick);

    BitBtn1 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(205, 114, 75, 25);
    BitBtn1->setAutoDefault(false);
    setHelpContext(BitBtn1, 4);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmRouterLogin::BitBtn1Click);

    labLoggingOn = new QLabel(QStringLiteral("Logging on..."), this);
    labLoggingOn->setObjectName(QStringLiteral("labLoggingOn"));
    labLoggingOn->setGeometry(16, 114, 104, 25);
    labLoggingOn->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labLoggingOn->hide();
}

QString TfrmRouterLogin::routerAddress() const {
    return editIPAddress->text();
}

QString TfrmRouterLogin::routerPassword() const {
    return editAdminPassword->text();
}

void TfrmRouterLogin::setRouterAddress(const QString& address) {
    editIPAddress->setText(address);
}

void TfrmRouterLogin::setRouterPassword(const QString& password) {
    editAdminPassword->setText(password);
}

void TfrmRouterLogin::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TfrmRouterLogin::FormShow() {
    editIPAddress->setText(ReadRouterAddress(m_context.setupIni).text);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmRouterLogin::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TfrmRouterLogin::FormActivate() {
    // The window system may report the activation after a quick OK has closed the dialog; a
    // window opened then would outlive the dialog beside the utility window's own.
    if (!m_context.HelpDeskMode || m_helpDeskInfo != nullptr || !isVisible())
        return;
    // The companions show beside the dialog; typing stays in the dialog.
    m_helpDeskInfo = new TfrmHelpDeskInfo(m_context);
    m_helpDeskInfo->setAttribute(Qt::WA_ShowWithoutActivating);
    m_helpDeskInfo->dockAbove(this);
    m_helpDeskInfo->show();
    if (m_hints != nullptr) {
        m_hints->setAttribute(Qt::WA_ShowWithoutActivating);
        m_hints->dockBeside(this);
        m_hints->show();
    }
    editIPAddress->hide();
    tempEdit->show();
    editAdminPassword->setReadOnly(true);
}

void TfrmRouterLogin::btnOKClick() {
    if (m_loggingOn)
        return;
    m_loggingOn = true;
    WaitCursor cursor;
    btnOK->setEnabled(false);
    labLoggingOn->show();
    if (m_context.HelpDeskMode) {
        m_routerLogonResult.logonOk = true;
    } else {
        TTestResults result;
        RouterLogon(m_session, editAdminPassword->text(), parseRouterAddress(editIPAddress->text()),
                    result);
        m_routerLogonResult = result;
    }
    m_loggingOn = false;
    labLoggingOn->hide();
    if (m_routerLogonResult.logonOk) {
        accept();
        WriteStoredAdminPassword(m_context, editAdminPassword->text(), this);
        return;
    }
    cursor.restore();
    if (!m_cancelRequested && m_context.presenter != nullptr)
        m_context.presenter->showAppMessage(m_routerLogonResult.logonRefused
                                                ? AppMessage::LogonPasswordRefused
                                                : AppMessage::RouterNotReachable);
    btnOK->setEnabled(true);
    if (m_cancelRequested)
        reject();
}

void TfrmRouterLogin::BitBtn1Click() {
    m_context.WizardMode = false;
    m_context.UtilityMode = false;
    // A logon in progress finishes first; the dialog closes when it returns.
    if (m_loggingOn) {
        m_cancelRequested = true;
        return;
    }
    reject();
}

void TfrmRouterLogin::FormClose() {
    delete m_helpDeskInfo;
}

void TfrmRouterLogin::done(int result) {
    FormClose();
    QDialog::done(result);
}

// The close box and Escape are Cancel: the utility panel never opens without a logon.
void TfrmRouterLogin::closeEvent(QCloseEvent* event) {
    if (!isVisible()) {
        event->accept();
        return;
    }
    event->ignore();
    BitBtn1Click();
}

void TfrmRouterLogin::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        BitBtn1Click();
        return;
    }
    QDialog::keyPressEvent(event);
}
