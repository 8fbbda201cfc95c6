#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
struct UtilityPanel;

// Page 3 of the utility window, "utilAdminSettings": a new administrator password for the
// router. A stored change becomes the logon's password and the kept one.
class AdminSettingsPage final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPageIndex = 3;
    static constexpr int kPictureSlot = 2;

    AdminSettingsPage(UtilityPanel& panel, QWidget* parent = nullptr);

    void enterPage();
    void btnUpdateAdminPasswordClick();

    QLineEdit* editOldPassword = nullptr;
    QLabel* labDefaultPassword = nullptr;
    QLineEdit* editNewPassword = nullptr;
    QLineEdit* ediConfirmPassword = nullptr;
    QPushButton* btnUpdateAdminPassword = nullptr;

private:
    void buildControls();
    QLineEdit* makePasswordEdit(const char* objectName, int helpNumber);
    void storeNewPassword();

    UtilityPanel& m_panel;
};
