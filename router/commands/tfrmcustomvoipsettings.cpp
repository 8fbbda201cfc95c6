#include "router/commands/tfrmcustomvoipsettings.h"

#include "messages/kitpalette.h"
#include "ui_tfrmcustomvoipsettings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

namespace {

const char* const kHelpNumber = "helpNumber";
constexpr int kDesignWidth = 329;
constexpr int kDesignHeight = 230;
// A host name field shows a provider's usual names whole ("sip.provider.example.net").
constexpr int kHostNameCharacters = 32;

struct ControlHelp {
    QWidget* control;
    int helpNumber;
    const char* hint;
};

} // namespace

TfrmCustomVoIPSettings::TfrmCustomVoIPSettings(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmCustomVoIPSettings>()) {
    m_ui->setupUi(this);
    // A fixed single border and a title without buttons: the dialog ends through its own.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    UseKitPalette(this);
    setAutoFillBackground(true);
    QFont tahoma = font();
    tahoma.setFamily(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);
    setModal(true);
    setUpControls();
    fitHostNames();
    connect(m_ui->btnOK, &QPushButton::clicked, this, &TfrmCustomVoIPSettings::btnOKClick);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &TfrmCustomVoIPSettings::btnCancelClick);
}

TfrmCustomVoIPSettings::~TfrmCustomVoIPSettings() = default;

void TfrmCustomVoIPSettings::setUpControls() {
    const ControlHelp controls[] = {
        {m_ui->editResistar, 44,
         "You must enter the Registar address as assigned by your VoIP Service Provider. This can "
         "be either the IP address or DNS name of the SIP server."},
        {m_ui->editRegistarPort, 45,
         "You must enter the Registar Port as indicated by your VoIP Service Provider."},
        {m_ui->editExpire, 46,
         "You must enter the Registration Refresh time in seconds as indicated by your VoIP "
         "Service Provider. This is the interval at which the SIP client refreshes its "
         "location/registration with the SIP server."},
        {m_ui->editUserDomain, 47,
         "You must enter the User Domain as indicated by their VoIP Service Provider."},
        {m_ui->editOutProxyAddress, 48,
         "You must enter the Outbound Proxy Address as indicated by your VoIP Service Provider. "
         "This can also be an IP address or DNS name."},
        {m_ui->editOutProxyPort, 49,
         "You must enter the Outbound Proxy Port as indicated by your VoIP Service Provider."},
        {m_ui->btnOK, 50, nullptr},
        {m_ui->btnCancel, 51, nullptr},
    };
    for (const ControlHelp& help : controls) {
        help.control->setProperty(kHelpNumber, help.helpNumber);
        if (help.hint != nullptr)
            help.control->setToolTip(QString::fromUtf8(help.hint));
        help.control->installEventFilter(this);
    }
}

// The design's width clipped host names; the window grows to hold them, never shrinks.
void TfrmCustomVoIPSettings::fitHostNames() {
    const int hostWidth = fontMetrics().averageCharWidth() * kHostNameCharacters;
    for (QLineEdit* edit : {m_ui->editResistar, m_ui->editUserDomain, m_ui->editOutProxyAddress})
        edit->setMinimumWidth(hostWidth);
    setFixedSize(qMax(kDesignWidth, sizeHint().width()), kDesignHeight);
}

void TfrmCustomVoIPSettings::setHelpHover(HelpHoverCallbacks hover) {
    m_hover = std::move(hover);
}

void TfrmCustomVoIPSettings::fill(const QString& caption, const TVoIPSetings& source) {
    setWindowTitle(caption);
    m_ui->editResistar->setText(source.registrar);
    m_ui->editRegistarPort->setText(QStringLiteral("5060"));
    m_ui->editExpire->setText(QStringLiteral("3600"));
    m_ui->editUserDomain->setText(source.userDomain);
    m_ui->editOutProxyAddress->setText(source.outboundProxy);
    m_ui->editOutProxyPort->setText(QStringLiteral("5060"));
    // Long host names show from their start.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setCursorPosition(0);
}

TVoIPSetings TfrmCustomVoIPSettings::fields() const {
    TVoIPSetings settings;
    settings.registrar = m_ui->editResistar->text();
    settings.registrarPort = m_ui->editRegistarPort->text();
    settings.regExpires = m_ui->editExpire->text();
    settings.userDomain = m_ui->editUserDomain->text();
    settings.outboundProxy = m_ui->editOutProxyAddress->text();
    settings.outboundProxyPort = m_ui->editOutProxyPort->text();
    return settings;
}

bool TfrmCustomVoIPSettings::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    if (control != nullptr && event->type() == QEvent::Enter)
        componentMouseEnter(control);
    else if (control != nullptr && event->type() == QEvent::Leave)
        componentMouseLeave(control);
    return QDialog::eventFilter(watched, event);
}

void TfrmCustomVoIPSettings::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmCustomVoIPSettings::btnOKClick() {
    accept();
}

void TfrmCustomVoIPSettings::btnCancelClick() {
    reject();
}

void TfrmCustomVoIPSettings::componentMouseEnter(QWidget* control) {
    if (m_hover.enter)
        m_hover.enter(control->property(kHelpNumber).toInt());
}

void TfrmCustomVoIPSettings::componentMouseLeave(QWidget* /*control*/) {
    if (m_hover.leave)
        m_hover.leave();
}

void EditCustomSipSettings(const QString& caption, const TVoIPSetings& source, TVoIPSetings& result,
                           const HelpHoverCallbacks& hover, QWidget* parent) {
    TfrmCustomVoIPSettings dialog(parent);
    dialog.setHelpHover(hover);
    dialog.fill(caption, source);
    dialog.exec();
    result = dialog.fields();
}
