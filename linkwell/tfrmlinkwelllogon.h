#pragma once

#include <QDialog>

class LinkwellMessages;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RouterSession;
struct LinkwellState;

// The logon dialog: the router's address (the default one unless the box is cleared) and its
// administrator password. It is left only through its buttons: Login once the router accepts,
// Cancel to end the program.
class TfrmLinkwellLogon final : public QDialog {
    Q_OBJECT

public:
    TfrmLinkwellLogon(RouterSession& session, LinkwellMessages& messages, LinkwellState& state,
                      QWidget* parent = nullptr);

    QLineEdit* editRouterUserName = nullptr;
    QLineEdit* editRouterPassword = nullptr;
    QLineEdit* editIPAddress = nullptr;
    QCheckBox* cbDefaultIP = nullptr;
    QPushButton* btnLogon = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    QLineEdit* addField(const QString& caption, int top);
    void cbDefaultIPClick();
    void btnLogonClick();
    void btnCancelClick();
    void setButtonsEnabled(bool enabled);

    RouterSession& m_session;
    LinkwellMessages& m_messages;
    LinkwellState& m_state;
    bool m_loggingOn = false;
};
