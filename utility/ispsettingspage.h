#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
struct UtilityPanel;

// Page 1 of the utility window, "utilISPSettings": the account name and password of the PPP
// link "wanlink", with the realm list when setup.ini switches it on.
class IspSettingsPage final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPageIndex = 1;
    static constexpr int kPictureSlot = 0;

    IspSettingsPage(UtilityPanel& panel, QWidget* parent = nullptr);

    // Page entry: reads the account from the router (not in help-desk mode) and shows it.
    void enterPage();
    // Fills the realm list from setup.ini and sizes the user name row for it, as the page is
    // entered; an empty list is hidden.
    void showRealmList();
    void btnSubmitUsernamePasswordClick();

    QLineEdit* editUserName = nullptr;
    QComboBox* cbUserNameList = nullptr;
    QLineEdit* editPassword = nullptr;
    QPushButton* btnSubmitUsernamePassword = nullptr;

private:
    void buildControls();
    bool realmListActive() const;
    QString accountName() const;

    UtilityPanel& m_panel;
};
