#include "linkwell/mainwindowcontrols.h"

#include "linkwell/linkwellpictures.h"
#include "linkwell/linkwelltexts.h"
#include "linkwell/routerreading.h"
#include "messages/readerroles.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int kLeft = 152;
constexpr int kCaptionLeft = 166;
constexpr int kFieldLeft = 290;
constexpr int kFieldWidth = 212;

QLabel* boldLabel(QWidget* window, const QString& text, int top) {
    auto* label = new QLabel(text, window);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setGeometry(kLeft, top, 350, 16);
    return label;
}

QCheckBox* checkBox(QWidget* window, const QString& name, const QString& text, int top) {
    auto* box = new QCheckBox(text, window);
    box->setObjectName(name);
    box->setGeometry(kLeft, top, 350, 20);
    return box;
}

// A captioned edit that starts disabled and shows its hint.
QLineEdit* field(QWidget* window, const QString& name, const QString& caption, int top,
                 const QString& hint, bool password = false) {
    auto* label = new QLabel(caption, window);
    label->setGeometry(kCaptionLeft, top + 3, kFieldLeft - kCaptionLeft, 16);
    auto* edit = new QLineEdit(window);
    edit->setObjectName(name);
    edit->setGeometry(kFieldLeft, top, kFieldWidth, 21);
    label->setBuddy(edit);
    edit->setToolTip(hint);
    edit->setEnabled(false);
    if (password)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QPushButton* button(QWidget* window, const QString& name, const QString& text, QRect place) {
    auto* b = new QPushButton(text, window);
    b->setObjectName(name);
    b->setGeometry(place);
    b->setAutoDefault(false);
    return b;
}

void buildRemoteSites(QWidget* window, MainWindowControls& c) {
    boldLabel(window, QStringLiteral("Linkwell  - Remote Site(s) Configuration"), 384);
    auto* list = new QLabel(QStringLiteral("Sites List"), window);
    list->setGeometry(kCaptionLeft, 408, 110, 16);
    c.lbSiteIPs = new QListWidget(window);
    c.lbSiteIPs->setObjectName(QStringLiteral("lbSiteIPs"));
    c.lbSiteIPs->setGeometry(kFieldLeft, 406, kFieldWidth, 60);
    c.lbSiteIPs->setSelectionMode(QAbstractItemView::ExtendedSelection);
    c.lbSiteIPs->addItems(defaultSiteRanges());
    list->setBuddy(c.lbSiteIPs);
    c.lbSiteIPs->setEnabled(false);
    c.lbSiteIPs->hide();
    auto* newSite = new QLabel(QStringLiteral("New site IP Range"), window);
    newSite->setGeometry(kCaptionLeft, 477, 120, 16);
    c.editNewSiteIP = new QLineEdit(window);
    c.editNewSiteIP->setObjectName(QStringLiteral("editNewSiteIP"));
    c.editNewSiteIP->setGeometry(kFieldLeft, 474, 112, 21);
    newSite->setBuddy(c.editNewSiteIP);
    c.editNewSiteIP->setToolTip(
        QStringLiteral("Provide IP ranges for all related sites on VPN. Fromat = 10.0.0.0/24"));
    c.editNewSiteIP->setMaxLength(kLongestRange);
    c.editNewSiteIP->setEnabled(false);
    c.editNewSiteIP->hide();
    c.btnAddSiteIP =
        button(window, QStringLiteral("btnAddSiteIP"), QStringLiteral("Add"), {406, 472, 46, 25});
    c.btnDeleteSiteIP = button(window, QStringLiteral("btnDeleteSiteIP"), QStringLiteral("Delete"),
                               {456, 472, 46, 25});
    for (QPushButton* b : {c.btnAddSiteIP, c.btnDeleteSiteIP}) {
        b->setEnabled(false);
        b->hide();
    }
}

} // namespace

MainWindowControls buildMainWindowControls(QWidget* window) {
    MainWindowControls c;
    c.picture = new QLabel(window);
    c.picture->setGeometry(0, 0, 140, 528);
    c.picture->setPixmap(linkwellSidePicture(528));
    keepFromReaders(c.picture);

    c.cbActivateInternetAccontConfig =
        checkBox(window, QStringLiteral("cbActivateInternetAccontConfig"),
                 QStringLiteral("Activate Internet Account configuration"), 10);
    boldLabel(window, QStringLiteral("Internet Account"), 36);
    c.editISPUsername =
        field(window, QStringLiteral("editISPUsername"), QStringLiteral("Internet Username"), 58,
              QStringLiteral("Provide username for your internet account . "));
    c.editISPPassword =
        field(window, QStringLiteral("editISPPassword"), QStringLiteral("Internet Password"), 86,
              QStringLiteral("Provide password for your internet account . "), true);

    c.cbVPN = checkBox(window, QStringLiteral("cbVPN"),
                       QStringLiteral("Activate Linkwell configuration"), 128);
    boldLabel(window, QStringLiteral("Linkwell  - Local Site Configuration"), 154);
    c.editVPNUsername =
        field(window, QStringLiteral("editVPNUsername"), QStringLiteral("Site Username"), 176,
              QStringLiteral("Provide site username recived from Kalvor Linkwell management "
                             "portal"));
    c.editVPNPassword =
        field(window, QStringLiteral("editVPNPassword"), QStringLiteral("Site Password"), 204,
              QStringLiteral("Provide site pasword recived from Kalvor Linkwell management "
                             "portal"),
              true);
    c.editVPNLanIP =
        field(window, QStringLiteral("editVPNLanIP"), QStringLiteral("Site Lan IP Range"), 232,
              QStringLiteral("Provide IP range for local site . Fromat = 10.0.0.0/24"));

    for (QLineEdit* edit :
         {c.editISPUsername, c.editISPPassword, c.editVPNUsername, c.editVPNPassword})
        edit->setMaxLength(kLongestAccountValue);
    c.editVPNLanIP->setMaxLength(kLongestRange);

    c.btnAdvanceSettings = button(window, QStringLiteral("btnAdvanceSettings"),
                                  QStringLiteral("Advance Settings"), {kLeft, 336, 112, 27});
    c.btnSaveSetings = button(window, QStringLiteral("btnSaveSetings"),
                              QStringLiteral("Save Settings"), {316, 336, 100, 27});
    c.btnCancel =
        button(window, QStringLiteral("btnCancel"), QStringLiteral("Cancel"), {422, 336, 80, 27});
    buildRemoteSites(window, c);
    return c;
}
