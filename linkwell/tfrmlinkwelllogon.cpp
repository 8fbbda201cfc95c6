#include "linkwell/tfrmlinkwelllogon.h"

#include "linkwell/linkwelllogon.h"
#include "linkwell/linkwellmessages.h"
#include "linkwell/linkwellpictures.h"
#include "linkwell/linkwellstate.h"
#include "linkwell/linkwelltexts.h"
#include "messages/kitpalette.h"
#include "messages/readerroles.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kClientWidth = 387;
constexpr int kClientHeight = 169;
constexpr int kCaptionLeft = 112;
constexpr int kFieldLeft = 232;
constexpr int kFieldWidth = 140;

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

TfrmLinkwellLogon::TfrmLinkwellLogon(RouterSession& session, LinkwellMessages& messages,
                                     LinkwellState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint)
    , m_session(session)
    , m_messages(messages)
    , m_state(state) {
    setObjectName(QStringLiteral("frmLinkwellLogon"));
    setWindowTitle(kLinkwellLogonCaption);
    setFixedSize(kClientWidth, kClientHeight);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setAutoFillBackground(true);
    UseKitPalette(this);
    buildControls();
}

QLineEdit* TfrmLinkwellLogon::addField(const QString& caption, int top) {
    auto* label = new QLabel(caption, this);
    label->setGeometry(kCaptionLeft, top + 3, kFieldLeft - kCaptionLeft, 16);
    auto* edit = new QLineEdit(this);
    edit->setGeometry(kFieldLeft, top, kFieldWidth, 21);
    label->setBuddy(edit);
    return edit;
}

void TfrmLinkwellLogon::buildControls() {
    auto* picture = new QLabel(this);
    picture->setPixmap(linkwellLogonPicture());
    picture->setGeometry(12, 14, 87, 87);
    keepFromReaders(picture);

    editRouterUserName = addField(QStringLiteral("Router Login Name : "), 14);
    editRouterUserName->setObjectName(QStringLiteral("editRouterUserName"));
    editRouterUserName->setText(QStringLiteral("admin"));

    editRouterPassword = addField(QStringLiteral("Router Password :"), 42);
    editRouterPassword->setObjectName(QStringLiteral("editRouterPassword"));
    editRouterPassword->setEchoMode(QLineEdit::Password);
    editRouterPassword->setText(kFactoryRouterPassword);
    editRouterPassword->setMaxLength(kLongestAccountValue);

    editIPAddress = addField(QStringLiteral("Router IP Address : "), 70);
    editIPAddress->setObjectName(QStringLiteral("editIPAddress"));
    editIPAddress->setText(kDefaultRouterAddress);
    editIPAddress->setMaxLength(kLongestRouterAddress);
    editIPAddress->setEnabled(false);

    cbDefaultIP = new QCheckBox(QStringLiteral("Use default IP"), this);
    cbDefaultIP->setObjectName(QStringLiteral("cbDefaultIP"));
    cbDefaultIP->setGeometry(kFieldLeft, 96, kFieldWidth, 20);
    cbDefaultIP->setChecked(true);
    connect(cbDefaultIP, &QCheckBox::toggled, this, &TfrmLinkwellLogon::cbDefaultIPClick);

    btnLogon = new QPushButton(QStringLiteral("Login"), this);
    btnLogon->setObjectName(QStringLiteral("btnLogon"));
    btnLogon->setGeometry(216, 132, 75, 25);
    btnLogon->setDefault(true);
    connect(btnLogon, &QPushButton::clicked, this, &TfrmLinkwellLogon::btnLogonClick);

    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(297, 132, 75, 25);
    btnCancel->setAutoDefault(false);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmLinkwellLogon::btnCancelClick);
}

void TfrmLinkwellLogon::cbDefaultIPClick() {
    if (cbDefaultIP->isChecked()) {
        editIPAddress->setEnabled(false);
        editIPAddress->setText(kDefaultRouterAddress);
        editIPAddress->setMaxLength(kLongestRouterAddress);
        return;
    }
    editIPAddress->setEnabled(true);
    editIPAddress->setFocus();
}

void TfrmLinkwellLogon::setButtonsEnabled(bool enabled) {
    btnLogon->setEnabled(enabled);
    btnCancel->setEnabled(enabled);
}

void TfrmLinkwellLogon::btnLogonClick() {
    if (m_loggingOn)
        return;
    m_loggingOn = true;
    m_state.LogonCancelled = false;
    setButtonsEnabled(false);
    TTestResults result;
    {
        WaitCursor cursor;
        result = LinkwellLogon(m_session, editRouterPassword->text(),
                               parseRouterAddress(editIPAddress->text()));
    }
    m_loggingOn = false;
    if (result.logonOk) {
        m_state.LogonAddress = editIPAddress->text();
        m_state.LogonPassword = editRouterPassword->text();
        accept();
        return;
    }
    if (result.logonRefused) {
        m_messages.show(LinkwellMessages::Kind::Error, kLinkwellApplicationTitle,
                        QStringLiteral("Please provide the correct password."));
        setButtonsEnabled(true);
        editRouterPassword->setFocus();
        return;
    }
    m_messages.show(LinkwellMessages::Kind::Error, QStringLiteral("Connection Error"),
                    QStringLiteral("The software was unable to establish a connection to the "
                                   "router. \r\nPlease ensure that you used the correct IP "
                                   "address."));
    setButtonsEnabled(true);
}

void TfrmLinkwellLogon::btnCancelClick() {
    m_state.LogonCancelled = true;
    reject();
}

// Escape is Cancel, which leaves without a change; during a logon neither leaves.
void TfrmLinkwellLogon::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (btnCancel->isEnabled())
            btnCancelClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmLinkwellLogon::closeEvent(QCloseEvent* event) {
    if (isVisible() && result() != QDialog::Accepted && !m_state.LogonCancelled) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
