#include "linkwell/tfrmadvancesettings.h"

#include "linkwell/linkwellmessages.h"
#include "linkwell/linkwelltexts.h"
#include "messages/kitpalette.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

TfrmAdvanceSettings::TfrmAdvanceSettings(LinkwellMessages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint)
    , m_messages(messages) {
    setObjectName(QStringLiteral("frmAdvanceSettings"));
    setWindowTitle(QStringLiteral("Advance Settings"));
    setFixedSize(216, 139);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setAutoFillBackground(true);
    UseKitPalette(this);
    buildControls();
}

void TfrmAdvanceSettings::addRangeLine(const QString& caption, int top, QLabel*& prefix,
                                       QLineEdit*& edit) {
    QLabel* label = boldLabel(caption, this);
    label->setGeometry(12, top + 3, 80, 16);
    prefix = new QLabel(this);
    prefix->setGeometry(92, top + 3, 76, 16);
    prefix->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit = new QLineEdit(QStringLiteral("000"), this);
    edit->setGeometry(170, top, 34, 21);
    edit->setMaxLength(3);
    // A last octet: the router is sent nothing else.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), edit));
    label->setBuddy(edit);
}

void TfrmAdvanceSettings::buildControls() {
    boldLabel(QStringLiteral("DHCP Settings"), this)->setGeometry(12, 8, 190, 16);
    chDHCPCustom = new QCheckBox(QStringLiteral("DHCP Enabled"), this);
    chDHCPCustom->setObjectName(QStringLiteral("chDHCPCustom"));
    chDHCPCustom->setGeometry(12, 28, 190, 20);
    connect(chDHCPCustom, &QCheckBox::toggled, this, &TfrmAdvanceSettings::chDHCPCustomClick);

    addRangeLine(QStringLiteral("Range start"), 54, labStart, editStart);
    labStart->setObjectName(QStringLiteral("labStart"));
    editStart->setObjectName(QStringLiteral("editStart"));
    addRangeLine(QStringLiteral("Range end"), 80, labEnd, editEnd);
    labEnd->setObjectName(QStringLiteral("labEnd"));
    editEnd->setObjectName(QStringLiteral("editEnd"));

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(129, 108, 75, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmAdvanceSettings::btnOKClick);
}

void TfrmAdvanceSettings::prepare(const QString& prefix, const QString& DhcpRangeStart,
                                  const QString& DhcpRangeEnd) {
    labStart->setText(prefix);
    labEnd->setText(prefix);
    editStart->setText(DhcpRangeStart);
    editEnd->setText(DhcpRangeEnd);
    m_rangeStart = DhcpRangeStart;
    m_rangeEnd = DhcpRangeEnd;
}

bool TfrmAdvanceSettings::dhcpToBeDisabled() const {
    return chDHCPCustom->isChecked();
}

void TfrmAdvanceSettings::setDhcpToBeDisabled(bool disabled) {
    chDHCPCustom->setChecked(disabled);
}

void TfrmAdvanceSettings::chDHCPCustomClick() {
    const bool disabled = chDHCPCustom->isChecked();
    editStart->setEnabled(!disabled);
    editEnd->setEnabled(!disabled);
    chDHCPCustom->setText(disabled ? QStringLiteral("DHCP Disabled")
                                   : QStringLiteral("DHCP Enabled"));
}

void TfrmAdvanceSettings::btnOKClick() {
    if (chDHCPCustom->isChecked())
        m_messages.show(LinkwellMessages::Kind::Warning, kLinkwellApplicationTitle,
                        QStringLiteral("If DHCP is disabled a connection to the modem will not "
                                       "be\r\nestablished when saving settings. Please ensure "
                                       "that your\r\nPC's IP address falls in the same range as "
                                       "the router."));
    m_rangeStart = editStart->text();
    m_rangeEnd = editEnd->text();
    m_closing = true;
    accept();
    m_closing = false;
}

void TfrmAdvanceSettings::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmAdvanceSettings::closeEvent(QCloseEvent* event) {
    if (!m_closing && isVisible()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
