#pragma once

#include "pc/profileprefs.h"
#include "router/ttestresults.h"
#include "wizard/heldkeys.h"
#include "wizard/pagehost.h"
#include "wizard/wizardpage.h"
#include "wizard/wizardpagenames.h"
#include "wizard/wizardpictures.h"

#include <array>
#include <functional>
#include <memory>

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

struct AppContext;
class DiagnosticsTestPage;
class EmailSetupPage;
class HardwareInstallationPage;
class HelpHover;
class InstallationDiagramPage;
class LineVerificationPage;
class ManagementSecurityPage;
class NetworkConnectionSetupPage;
class PackageContentPage;
class QLabel;
class QPushButton;
class QStackedWidget;
class RouterConfigurationPage;
class RouterSession;
class TestIspSettingsPage;
class TfrmApplicationHints;
class TfrmHelpDeskInfo;
class VideoPlayback;
class VideoWatchPage;
class VoipSetupPage;
class WelcomePage;

// The installation wizard: a borderless 730 x 480 window with a title bar, the step list on the
// left, a notebook of the pages of the page table and the Next, Previous and Cancel buttons. It
// owns the page order, the navigation, the buttons, the closing sequence and the wizard's state;
// each page is a WizardPage of its own that runs its entry actions when it becomes current and
// reaches the wizard only as its PageHost.
class TfrmWizzard final : public QWidget, public PageHost {
    Q_OBJECT

public:
    static constexpr int kClientWidth = kWizardWindowWidth;
    static constexpr int kClientHeight = kWizardWindowHeight;
    static constexpr int kTitleHeight = 41;
    static constexpr int kBottomHeight = 40;
    static constexpr int kLeftWidth = 191;
    static constexpr int kTestPictureSlots = 5;

    TfrmWizzard(AppContext& context, RouterSession& session, TTestResults& routerLogonResult,
                NetworkCardTable& networkCardTable, TfrmApplicationHints* hints = nullptr,
                QWidget* parent = nullptr);
    ~TfrmWizzard() override;

    // The pages of the page table, each at a notebook index.
    int pageCount() const { return navigation.pageCount(); }
    AppContext& context() const override { return m_context; }
    RouterSession& session() const override { return m_session; }
    TTestResults& RouterLogonResult() const override { return m_routerLogonResult; }
    NetworkCardTable& networkCardTable() const override { return m_networkCardTable; }

    // The test-status pictures by slot (0 passed, 1 failed, 2 not tested, 3 testing, 4 not
    // critical); an empty slot shows no picture. showTestPictures() hands them to the lists.
    QList<QPixmap> imagesTesting32X32;
    void showTestPictures();

    // Navigation and the closing sequence.
    void btnNextClick();
    void btnPreviousClick();
    void btnCancelClick();
    void goNext() override { btnNextClick(); }
    void QuitConfirmation() override;
    void FinishWizard() override;

    // Makes the page named `name` (or at notebook index `index`) current; its entry actions run.
    void openPage(const QString& name) override;
    void openPage(int index);
    // Makes the page current as Next would show it, without its entry actions (no router
    // work): for looking at a page as the kit draws it.
    void showPageWithoutEntering(const QString& name);
    int pageIndex(const QString& name) override;
    int currentIndex() const override;
    QString currentPageName() const override;
    WizardPage* page(const QString& name) override;

    // Ticks step `step` as Next does when it leaves it, and shows it on the step list.
    void tickStep(int step) override;
    QString title() const override;
    void setTitle(const QString& text) override;
    // The window's background picture; a null picture leaves the white window.
    void setBackground(const QPixmap& picture);
    // The [MAIN] MainBackGround picture, when the file exists (read when next painted).
    void showMainBackground();
    // The look of every page after the welcome page: the main background, the title bar, the
    // step list with its marker, and Previous.
    void showStepLayout() override;
    void showWelcomeLayout(const QPixmap& background) override;
    void activateWizard() override { activateWindow(); }

    // Help-desk mode: a help topic of the wizard's help file in the information window, and the
    // hover help of a control. watchHelp gives `control` its help number in every mode. The
    // hint window is the run's (given at creation) or, in help-desk mode, one of the window's.
    void showHelpTopic(int topic) override;
    void watchHelp(QWidget* control, int helpNumber) override;
    TfrmApplicationHints* applicationHints() const { return m_hints; }
    TfrmHelpDeskInfo* helpDeskInfo() const { return m_helpDeskInfo.get(); }
    void componentMouseEnter(QWidget* control);
    void componentMouseLeave(QWidget* control);

    // Shift+F12 on `control` enables Next (Next itself and the ISP test button).
    void watchNextKeys(QWidget* control) override;

    // The idle check of the held keys: left Shift with F8 enables Next.
    void IdleKeyCheck();
    const HeldKeys& heldKeys() const { return m_heldKeys; }

    // An operation under way (see WizardBusy); the window's close waits for the last to end.
    void beginOperation() override { ++m_busy; }
    void endOperation() override;
    bool isBusy() const { return m_busy > 0; }
    // The user chose to leave (Cancel, then Yes, or a close of the window) while an operation
    // ran: the session is abandoned, and nothing more is to be sent or shown.
    bool leaving() const override { return m_leaving || m_closed; }

    // Ends the program with `code`: the window closes (closing the router socket first).
    void endProgram(int code = 0) override;
    int exitCode() const { return m_exitCode; }

    // Seams of the closing sequence; tests replace them.
    std::function<ProfileWriteResult(const QString& address)> setBrowserStartPage;
    std::function<void()> openQuestionnaire;
    std::function<void(int exitCode)> programEnd;

    QWidget* panelTitel = nullptr;
    QLabel* labInstallTitel = nullptr;
    QLabel* labTitel = nullptr;
    QWidget* panelBottom = nullptr;
    QLabel* labVersion = nullptr;
    QPushButton* btnPrevious = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnCancel = nullptr;
    QWidget* panelLeft = nullptr;
    // Indexed by notebook index; entries 0 and 1 stay null.
    QList<QLabel*> labSide;
    QList<QLabel*> imageDone;
    QLabel* imageIndecate = nullptr;
    QWidget* sideShape = nullptr;
    QStackedWidget* wizzardBook = nullptr;

    // The pages of the first screen are built with the window.
    VideoWatchPage* videoWatchPage = nullptr;
    WelcomePage* welcomePage = nullptr;
    // The others are built once the first screen is up (buildLaterPages), or when one of them,
    // or a page past the first two, is first asked for.
    PackageContentPage* packageContentPage();
    HardwareInstallationPage* hardwareInstallationPage();
    InstallationDiagramPage* installationDiagramPage();
    NetworkConnectionSetupPage* networkConnectionSetupPage();
    DiagnosticsTestPage* diagnosticsTestPage();
    RouterConfigurationPage* routerConfigurationPage();
    VoipSetupPage* voipSetupPage();
    TestIspSettingsPage* testIspSettingsPage();
    LineVerificationPage* lineVerificationPage();
    EmailSetupPage* emailSetupPage();
    ManagementSecurityPage* managementSecurityPage();
    void buildLaterPages();
    // Runs `work` on the later pages: now when they are built, otherwise once they are.
    void onLaterPages(std::function<void()> work) override;
    // The video page's player.
    VideoPlayback* videoPlayback = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose();
    void buildTitleBar();
    void buildBottomBar();
    void buildStepList();
    void buildNotebook();
    WizardPage* builtPage(const QString& name) const;
    void wizzardBookPageChanged(int index);
    void leaveWelcomeLook(const WizardPage* current);
    void applyStepMarks();
    WizardPage* makePage(const PageRow& row);
    QPushButton* button(WizardButton which) const;
    void applyWish(WizardButton which, const ButtonWish& change);
    void applyComplete(const WizardPage* page);

    void showTick(int step);
    void assemblePageOrder();
    void btnNextKeyDown(QKeyEvent* event);
    void letNextGoOn();
    void panelTitelMouseDown(QMouseEvent* event);
    void dockCompanions();
    void showCompanions();
    void setStartPage();
    void saveRouterConfiguration();
    QString restartAndConfirm();
    void offerQuestionnaire();

    bool m_laterPagesBuilt = false;
    bool m_pageOrderDue = false;
    QList<std::function<void()>> m_laterPagesWork;

    AppContext& m_context;
    RouterSession& m_session;
    TTestResults& m_routerLogonResult;
    NetworkCardTable& m_networkCardTable;
    HelpHover* m_hover = nullptr;
    TfrmApplicationHints* m_hints = nullptr;
    std::unique_ptr<TfrmApplicationHints> m_ownHints;
    std::unique_ptr<TfrmHelpDeskInfo> m_helpDeskInfo;
    void readMainBackground();
    QPixmap m_background;
    bool m_mainBackgroundDue = false;
    HeldKeys m_heldKeys;
    bool m_idleCheckQueued = false;
    bool m_centred = false;
    bool m_closed = false;
    int m_busy = 0;
    bool m_closePending = false;
    bool m_leaving = false;
    int m_exitCode = 0;
    // A drag the window does itself where the platform cannot move it.
    bool m_dragging = false;
    QPoint m_dragOffset;
};
