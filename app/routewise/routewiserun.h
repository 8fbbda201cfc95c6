#pragma once

#include "config/appcontext.h"
#include "pc/tnetworkcardinfo.h"
#include "router/ttestresults.h"

#include <memory>
#include <optional>

#include <QString>
#include <QStringList>

class MessagePresenter;
class NetworkBackend;
class Pacer;
class Progress;
class RouterSession;
class SecretStore;
class SingleRun;
class TfrmApplicationHints;
class TfrmConnectingToRouter;
class TfrmMain;
class TfrmRouterLogin;
class TfrmWizzard;

// What a Routewise run is given from outside. Unset seams get their real forms; tests pass
// their own.
struct RoutewiseEnvironment {
    QString currentDir;      // where reg.key is looked for; the working folder by default
    QString registryBaseDir; // RegistryKey's default base folder by default
    QString tempDir;         // the private scratch folder (with "/") by default
    Pacer* pacer = nullptr;
    MessagePresenter* presenter = nullptr;
    Progress* progress = nullptr;
    SecretStore* secretStore = nullptr;
    NetworkBackend* networkBackend = nullptr;
    // A second run of the same kit (the same settings key), in any mode, brings this one's
    // window forward and ends instead of opening a session of its own. Main asks for it.
    bool onePerKit = false;
    QString runtimeDir; // where the runs of a kit meet; the user's runtime folder by default
};

// One run of Routewise: its start-up in order, up to the message loop, and everything the run
// holds until the program ends.
class RoutewiseRun {
public:
    // Exit code of a start-up that stopped on a missing or empty file.
    static constexpr int kStartupFailed = 1;

    explicit RoutewiseRun(RoutewiseEnvironment environment);
    ~RoutewiseRun();
    RoutewiseRun(const RoutewiseRun&) = delete;
    RoutewiseRun& operator=(const RoutewiseRun&) = delete;

    // Runs the start-up for `arguments` (without the program name). Empty when the message
    // loop is to run; otherwise the exit code to end with at once.
    std::optional<int> start(const QStringList& arguments);

    AppContext& context() { return m_context; }
    RouterSession& session() { return *m_session; }
    TTestResults& RouterLogonResult() { return m_routerLogonResult; }
    NetworkCardTable& networkCardTable() { return m_networkCardTable; }
    TfrmMain* mainWindow() const { return m_main.get(); }
    TfrmApplicationHints* applicationHints() const { return m_hints.get(); }
    TfrmRouterLogin* logonDialog() const { return m_logon.get(); }
    TfrmConnectingToRouter* splash() const { return m_splash.get(); }
    // Null unless the run is in the wizard mode.
    TfrmWizzard* wizard() const { return m_wizard.get(); }

private:
    struct OwnedSeams;

    std::optional<QString> readRegistryKeyName(const QStringList& arguments);
    void fixFolders(const QStringList& arguments);
    // The setup texts; an error when setup.ini is there but cannot be read as one.
    std::optional<QString> readSetup();
    void createWindows();
    void copyHelpDeskPictures();
    void prepareWizard();
    std::optional<QString> prepareUtility();
    void logOn();
    // False when another run of the kit was there and has been asked to come forward.
    bool claimTheKit();
    void comeForward();
    int fail(const QString& text);

    RoutewiseEnvironment m_environment;
    AppContext m_context;
    std::unique_ptr<OwnedSeams> m_owned;
    std::unique_ptr<RouterSession> m_session;
    TTestResults m_routerLogonResult;
    NetworkCardTable m_networkCardTable;
    std::unique_ptr<SingleRun> m_singleRun;

    // The windows, in the order they are made; they go in the reverse order.
    std::unique_ptr<TfrmMain> m_main;
    std::unique_ptr<TfrmApplicationHints> m_hints;
    std::unique_ptr<QWidget> m_progressWindow;
    std::unique_ptr<TfrmRouterLogin> m_logon;
    std::unique_ptr<TfrmConnectingToRouter> m_splash;
    std::unique_ptr<TfrmWizzard> m_wizard;
};
