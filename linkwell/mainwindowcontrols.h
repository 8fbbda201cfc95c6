#pragma once

#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

// The controls of the main window, placed on it: the Internet account, the local site and the
// hidden remote-site list below the window's normal height.
struct MainWindowControls {
    QLabel* picture = nullptr;
    QCheckBox* cbActivateInternetAccontConfig = nullptr;
    QLineEdit* editISPUsername = nullptr;
    QLineEdit* editISPPassword = nullptr;
    QCheckBox* cbVPN = nullptr;
    QLineEdit* editVPNUsername = nullptr;
    QLineEdit* editVPNPassword = nullptr;
    QLineEdit* editVPNLanIP = nullptr;
    QListWidget* lbSiteIPs = nullptr;
    QLineEdit* editNewSiteIP = nullptr;
    QPushButton* btnAddSiteIP = nullptr;
    QPushButton* btnDeleteSiteIP = nullptr;
    QPushButton* btnAdvanceSettings = nullptr;
    QPushButton* btnSaveSetings = nullptr;
    QPushButton* btnCancel = nullptr;
};

MainWindowControls buildMainWindowControls(QWidget* window);
