#pragma once

#include "utility/routerlogonfields.h"

#include <QDialog>
#include <QPointer>

struct AppContext;
struct TTestResults;
class QLabel;
class QLineEdit;
class HelpHover;
class QPushButton;
class RouterSession;
class TfrmApplicationHints;
class TfrmHelpDeskInfo;

// The logon dialog of a utility run: the router's address and administrator password. OK logs
// on and, once the router accepts, keeps the password in the keyring; Cancel ends the run.
class TfrmRouterLogin final : public QDialog, public RouterLogonFields {
    Q_OBJECT

public:
    TfrmRouterLogin(AppContext& context, RouterSession& session, TTestResults& routerLogonResult,
                    QWidget* parent = nullptr);
    ~TfrmRouterLogin() override;

    // The hint window of help-desk mode, made at start-up; the dialog docks it beside itself.
    void setApplicationHints(TfrmApplicationHints* hints);
    TfrmHelpDeskInfo* helpDeskInfo() const;

    QString routerAddress() const override;
    QString routerPassword() const override;
    void setRouterAddress(const QString& address) override;
    void setRouterPassword(const QString& password) override;

    QLabel* Label1 = nullptr;
    QLineEdit* editIPAddress = nullptr;
    QLineEdit* tempEdit = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* editAdminPassword = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* BitBtn1 = nullptr;
    // Says that the logon is under way; the router may take many seconds to answer.
    QLabel* labLoggingOn = nullptr;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void FormShow();
    void FormActivate();
    void btnOKClick();
    void BitBtn1Click();
    void FormClose();

    AppContext& m_context;
    RouterSession& m_session;
    TTestResults& m_routerLogonResult;
    QPointer<TfrmApplicationHints> m_hints;
    QPointer<TfrmHelpDeskInfo> m_helpDeskInfo;
    HelpHover* m_hover = nullptr;
    bool m_loggingOn = false;
    bool m_cancelRequested = false;
};
