#pragma once

#include "utility/utilitypanel.h"

#include <functional>
#include <memory>

#include <QList>
#include <QPixmap>
#include <QWidget>

struct AppContext;
class AdminSettingsPage;
class DiagnosticsPage;
class IspSettingsPage;
class PictureButton;
class PingTestPage;
class QLabel;
class QPushButton;
class QStackedWidget;
class RouterLogonFields;
class RouterSession;
class TfrmApplicationHints;
class TfrmHelpDeskInfo;
class WirelessSettingsPage;

// The utility window and main window of Routewise: a menu of picture items, each opening one
// page of the notebook; one button closes the window from the menu and leads back to the menu
// from every other page. Closing saves and restarts the router as the run's flags ask, logs
// out and ends the program; a close during an operation waits for it. In a wizard run the
// window stays hidden; shown with neither run mode set, it closes at once.
class TfrmMain final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMenuPictureSlots = 7;
    static constexpr int kTestPictureSlots = 5;
    static constexpr int kMenuHelpNumber = 11;
    static constexpr int kPageHelpNumber = 12;

    // With `pagesLater` only the menu is built; buildPages() adds the other pages.
    TfrmMain(AppContext& context, RouterSession& session, QWidget* parent = nullptr,
             bool pagesLater = false);
    ~TfrmMain() override;

    // The logon dialog's fields, which hold the router's address and password for the run.
    void setLogonFields(RouterLogonFields* fields) { m_panel.logonFields = fields; }
    RouterLogonFields* logonFields() const { return m_panel.logonFields; }
    // The run's shared logon record, which the diagnostics replace check by check.
    void setRouterLogonResult(TTestResults& result) { m_panel.RouterLogonResult = &result; }

    // The run's flags and router records.
    const UtilityRunFlags& flags() const { return m_panel.flags; }
    RouterSettingsState& records() { return m_panel.records; }
    // The exit code the program ends with.
    int exitCode() const { return m_exitCode; }
    // What ends the program once the window has closed; by default the application's exit.
    void setProgramEnd(std::function<void(int exitCode)> end) { m_programEnd = std::move(end); }

    // Picture lists: test-status pictures (32 x 32) and menu pictures (128 x 64). An empty
    // slot shows no picture.
    QList<QPixmap> imagesTesting32X32;
    QList<QPixmap> images128x64;

    // Shows the pictures of the lists on the menu items, the pages and the test list.
    void showMenuPictures();
    // Builds the settings and test pages, once: the run does it after the logon.
    void buildPages();

    void menuitemClic(PictureButton* item);
    void btnCloseClick();
    void noteBookUtilPageChanged(int index);
    void FormActivate();
    // Ends the program with `code` through the closing steps.
    void endProgram(int code);

    QLabel* labTitle = nullptr;
    QLabel* labCopyWrite = nullptr;
    QStackedWidget* noteBookUtil = nullptr;
    PictureButton* labISP = nullptr;
    PictureButton* labVOIP = nullptr;
    PictureButton* labAdmin = nullptr;
    PictureButton* labWireless = nullptr;
    PictureButton* labDiagnostics = nullptr;
    PictureButton* labInternetPingTest = nullptr;
    QPushButton* btnClose = nullptr;

    IspSettingsPage* ispPage = nullptr;
    AdminSettingsPage* adminPage = nullptr;
    WirelessSettingsPage* wirelessPage = nullptr;
    DiagnosticsPage* diagnosticsPage = nullptr;
    PingTestPage* pingPage = nullptr;

    // The help-desk companions, shown at the first activation in help-desk mode: the run's
    // hint window, and the information window made then.
    void setApplicationHints(TfrmApplicationHints* hints);
    TfrmHelpDeskInfo* helpDeskInfo() const { return m_helpDeskInfo.get(); }
    TfrmApplicationHints* applicationHints() const { return m_hints; }

    // The hover help of help-desk mode: the control's topic in the hint window while the
    // pointer is on it, the default hint when it leaves.
    void componentMouseEnter(QWidget* control);
    void componentMouseLeave(QWidget* control);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class CloseState { Open, Closing, Closed };

    void buildTitleBar();
    void buildNotebook(bool pagesLater);
    void buildMenuPage(QWidget* menu);
    void buildBottomBar();
    PictureButton* addMenuItem(QWidget* page, int tag, int left, int top, int helpNumber);
    void setUpHelpDesk();
    TfrmApplicationHints* hints();
    void showCompanions();
    void showHelpDeskTopic(int topic);
    void startAutomaticDiagnostics();
    void closeWhenIdle();
    bool runModeSet() const;
    void FormShow();
    void FormClose();

    AppContext& m_context;
    UtilityPanel m_panel;
    QPixmap m_background;
    TfrmApplicationHints* m_hints = nullptr;
    std::unique_ptr<TfrmApplicationHints> m_ownHints;
    std::unique_ptr<TfrmHelpDeskInfo> m_helpDeskInfo;
    CloseState m_closeState = CloseState::Open;
    bool m_closePending = false;
    bool m_centred = false;
    bool m_activatedBefore = false;
    bool m_deactivatedWhileIdle = false;
    int m_exitCode = 0;
    std::function<void(int exitCode)> m_programEnd;
};
