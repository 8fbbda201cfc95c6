#include "app/routewise/routewiserun.h"

#include "app/pictures/picturecache.h"
#include "app/pictures/picturefile.h"
#include "app/routewise/afterfirstpaint.h"
#include "app/routewise/automaticlogon.h"
#include "app/routewise/commandline.h"
#include "app/routewise/copyfoldertree.h"
#include "app/routewise/startuppictures.h"
#include "app/routewise/tfrmconnectingtorouter.h"
#include "app/routewise/tfrmrouterlogin.h"
#include "app/routewise/utilitytexts.h"
#include "config/datafiletext.h"
#include "config/factorypassword.h"
#include "config/mainsettings.h"
#include "config/regkeyfile.h"
#include "config/storedadminpassword.h"
#include "messages/applicationtitle.h"
#include "messages/bringforward.h"
#include "messages/dialogpresenter.h"
#include "messages/kitdirection.h"
#include "messages/tfrmapplicationhints.h"
#include "messages/tfrmprogress.h"
#include "pc/pcqualificationcheck.h"
#include "platform/networkbackend.h"
#include "platform/realpacer.h"
#include "platform/secretstore.h"
#include "platform/singlerun.h"
#include "platform/tempdir.h"
#include "router/firewallprompt.h"
#include "router/routersession.h"
#include "utility/tfrmmain.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/wizardpagenames.h"
#include "wizard/wizardpictures.h"

#include <future>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QStackedWidget>
#include <QTextStream>

namespace {

const QString kVersionSuffix = QStringLiteral(" Version : ") + QStringLiteral("3.7a");
const QString kMain = QStringLiteral("MAIN");

// The program's icon is read on a worker thread while the windows are built (kept decoded
// between starts), and set before any of them shows.
struct IconReading {
    QString path;
    std::future<QImage> image;
};

IconReading startIconReading(const AppContext& context) {
    const QString icon =
        context.ImagesDir +
        context.setupIni.readString(kMain, QStringLiteral("Icon"), QStringLiteral("False"));
    if (!QFileInfo(icon).isFile())
        return {};
    // Desktops show a window icon at 256 x 256 at the most.
    return {icon, std::async(std::launch::async, [icon] {
                return PictureCache::forUser().readBuiltInImage(icon, QSize(256, 256));
            })};
}

void setApplicationIcon(IconReading& reading) {
    if (!reading.image.valid())
        return;
    const QImage image = reading.image.get();
    // Refused (and named) for its size: not decoded another way either.
    if (image.isNull() && pictureTooLarge(reading.path))
        return;
    // An icon file of another format (.ico) keeps all the sizes it holds.
    QApplication::setWindowIcon(image.isNull() ? QIcon(reading.path)
                                               : QIcon(QPixmap::fromImage(image)));
}

// A picture that is there but is not shown (far too large, not a picture) is not "not found".
QString menuPictureMissingText(const QString& path) {
    const QString named = QDir::toNativeSeparators(path);
    const QString needed = QStringLiteral(" The utility menu needs it; setup.ini names it.");
    if (!QFileInfo(path).isFile())
        return QStringLiteral("The picture \"%1\" was not found.").arg(named) + needed;
    return QStringLiteral("The picture \"%1\" cannot be shown: %2.")
               .arg(named, pictureProblem(path)) +
           needed;
}

} // namespace

// The real seams a run makes for itself when it is not given them.
struct RoutewiseRun::OwnedSeams {
    std::unique_ptr<Pacer> pacer;
    std::unique_ptr<MessagePresenter> presenter;
    std::unique_ptr<SecretStore> secretStore;
    std::unique_ptr<NetworkBackend> networkBackend;
};

RoutewiseRun::RoutewiseRun(RoutewiseEnvironment environment)
    : m_environment(std::move(environment))
    , m_owned(std::make_unique<OwnedSeams>()) {
    if (m_environment.currentDir.isEmpty())
        m_environment.currentDir = QDir::currentPath();
    if (m_environment.registryBaseDir.isEmpty())
        m_environment.registryBaseDir = RegistryKey::defaultBaseDir();
    if (m_environment.pacer == nullptr) {
        m_owned->pacer = std::make_unique<RealPacer>();
        m_environment.pacer = m_owned->pacer.get();
    }
    if (m_environment.presenter == nullptr) {
        m_owned->presenter = std::make_unique<DialogPresenter>(m_context);
        m_environment.presenter = m_owned->presenter.get();
    }
    if (m_environment.secretStore == nullptr) {
        m_owned->secretStore = makeSecretStore(QStringLiteral("Routewise"));
        m_environment.secretStore = m_owned->secretStore.get();
    }
    if (m_environment.networkBackend == nullptr) {
        m_owned->networkBackend = makeNetworkBackend();
        m_environment.networkBackend = m_owned->networkBackend.get();
    }
    m_context.pacer = m_environment.pacer;
    m_context.presenter = m_environment.presenter;
    m_context.progress = m_environment.progress;
    m_context.secretStore = m_environment.secretStore;
    m_context.networkBackend = m_environment.networkBackend;
}

RoutewiseRun::~RoutewiseRun() = default;

int RoutewiseRun::fail(const QString& text) {
    QTextStream(stderr) << "routewise: " << text << '\n';
    m_context.presenter->showSystemMessage(QStringLiteral("Routewise"), text);
    return kStartupFailed;
}

std::optional<int> RoutewiseRun::start(const QStringList& arguments) {
    // Windows close, but only the main window's close (or the wizard's) ends the program.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        app->setQuitOnLastWindowClosed(false);
    m_context.WizardMode = m_context.UtilityMode = m_context.AutoDiagnoseMode = false;
    if (const auto error = readRegistryKeyName(arguments))
        return fail(*error);
    if (!claimTheKit())
        return 0;
    m_context.registryKey = RegistryKey::open(m_context.RegKeyName, m_environment.registryBaseDir);
    fixFolders(arguments);
    if (const auto error = readSetup())
        return fail(*error);
    // Decoded while the windows are built, ready for the wizard's first page.
    if (m_context.WizardMode)
        ReadWelcomePictureAhead(m_context);
    SetApplicationTitle({});
    IconReading icon = startIconReading(m_context);
    createWindows();
    setApplicationIcon(icon);
    if (!m_context.WizardMode && !m_context.UtilityMode)
        return 0; // The main window ends a run without a mode before anything shows.
    m_context.TempDir =
        m_environment.tempDir.isEmpty() ? makePrivateTempDir() : m_environment.tempDir;
    if (m_context.HelpDeskMode)
        copyHelpDeskPictures();
    if (m_context.WizardMode)
        prepareWizard();
    if (m_context.UtilityMode) {
        if (const auto error = prepareUtility())
            return fail(*error);
    }
    if (!m_context.WizardMode)
        m_main->show();
    return std::nullopt;
}

bool RoutewiseRun::claimTheKit() {
    if (!m_environment.onePerKit)
        return true;
    m_singleRun = std::make_unique<SingleRun>(QStringLiteral("routewise/") + m_context.RegKeyName,
                                              m_environment.runtimeDir);
    if (m_singleRun->outcome() == SingleRun::Outcome::Handed) {
        QTextStream(stderr) << "routewise: already running for this kit; its window comes "
                               "forward.\n";
        return false;
    }
    QObject::connect(m_singleRun.get(), &SingleRun::comeForwardAsked, [this] { comeForward(); });
    return true;
}

void RoutewiseRun::comeForward() {
    const QString token = m_singleRun->activationToken();
    if (m_wizard != nullptr && m_wizard->isVisible())
        BringForward(m_wizard.get(), token);
    else
        BringForward(m_main.get(), token);
}

std::optional<QString> RoutewiseRun::readRegistryKeyName(const QStringList& arguments) {
    m_context.RegKeyName = ParseRoutewiseCommandLine(arguments).RegKeyName;
    if (!m_context.RegKeyName.isEmpty())
        return std::nullopt;
    const RegKeyFile regKey = ReadRegKeyFile(m_environment.currentDir);
    const QString path = QDir::toNativeSeparators(regKey.path);
    if (regKey.status == RegKeyFile::Status::Missing)
        return QStringLiteral("The file \"%1\" was not found. Start Routewise in its install "
                              "folder, or name its settings key with /KEY:name.")
            .arg(path);
    if (regKey.status == RegKeyFile::Status::Empty)
        return QStringLiteral("The file \"%1\" is empty. Its first line must name the "
                              "program's settings key.")
            .arg(path);
    m_context.RegKeyName = regKey.name;
    return std::nullopt;
}

void RoutewiseRun::fixFolders(const QStringList& arguments) {
    const RoutewiseCommandLine line = ParseRoutewiseCommandLine(arguments);
    m_context.WizardMode = line.WizardMode;
    m_context.UtilityMode = line.UtilityMode;
    m_context.AutoDiagnoseMode = line.AutoDiagnoseMode;
    if (line.installDirFromRegistry)
        m_context.InstallDir =
            m_context.registryKey.readString(QStringLiteral("InstallLocation")) + QLatin1Char('/');
    else if (line.hasArguments)
        m_context.InstallDir = m_environment.currentDir + QLatin1Char('/');
    m_context.ImagesDir = m_context.InstallDir + QStringLiteral("images/");
    m_context.CDDrive = m_context.registryKey.readString(QStringLiteral("CDDrive"));
    // The launcher records the disc it started from (for an installed kit, the kit's folder).
    // With none recorded, the wizard was started from the PC, not a disc: the kit's own
    // folder holds the videos.
    m_context.VideosDir = m_context.CDDrive.isEmpty()
                              ? m_context.InstallDir + QStringLiteral("Videos/")
                              : m_context.CDDrive + QStringLiteral("/Videos/");
}

std::optional<QString> RoutewiseRun::readSetup() {
    m_context.setupIni = SetupIni(m_context.InstallDir + QStringLiteral("setup.ini"));
    // A missing file gives every default; one refused (a device, far too large) is an error.
    if (const QString refused = dataFileRefusal(m_context.setupIni.filePath()); !refused.isEmpty())
        return refused;
    const SetupIni& ini = m_context.setupIni;
    m_context.HelpDeskMode = ini.readFlag(QStringLiteral("INFO"), QStringLiteral("HelpDesk"));
    UseKitTextDirection(ini);
    ReadMainTexts(m_context);
    m_context.MessageFile = m_context.InstallDir + QStringLiteral("/temop.xml");
    m_context.FactoryAdminPassword = ReadFactoryAdminPassword(ini);
    m_context.FastRouterWaits = ReadFastRouterWaits(ini);
    return std::nullopt;
}

// In the start-up's order; windows that later parts of the program bring are made there.
void RoutewiseRun::createWindows() {
    m_session = std::make_unique<RouterSession>(*m_context.pacer);
    m_session->setFastWaits(m_context.FastRouterWaits);
    // The utility's pages come once its logon dialog is up (prepareUtility); the wizard never
    // shows them.
    const bool pagesLater = m_context.UtilityMode || m_context.WizardMode;
    m_main = std::make_unique<TfrmMain>(m_context, *m_session, nullptr, pagesLater);
    m_hints = std::make_unique<TfrmApplicationHints>(m_context);
    if (m_context.progress == nullptr) {
        auto progress = std::make_unique<TfrmProgress>();
        m_context.progress = progress.get();
        m_progressWindow = std::move(progress);
    }
    m_logon = std::make_unique<TfrmRouterLogin>(m_context, *m_session, m_routerLogonResult);
    m_logon->setApplicationHints(m_hints.get());
    m_main->setLogonFields(m_logon.get());
    m_main->setRouterLogonResult(m_routerLogonResult);
    m_main->setApplicationHints(m_hints.get());
    m_splash = std::make_unique<TfrmConnectingToRouter>();
    // The utility never shows the wizard: it starts without building it and its video.
    if (m_context.WizardMode)
        m_wizard = std::make_unique<TfrmWizzard>(m_context, *m_session, m_routerLogonResult,
                                                 m_networkCardTable, m_hints.get());
    // A retry through the firewall that connects moves the wizard on to its diagnosis.
    m_session->setFirewallPrompt(makeFirewallPrompt(m_context), [this] {
        if (m_context.WizardMode)
            m_wizard->openPage(WizardPages::DiagnosticsTest);
    });
}

void RoutewiseRun::copyHelpDeskPictures() {
    CopyHelpDeskPictures(m_context.InstallDir, m_context.TempDir, *m_context.pacer);
}

void RoutewiseRun::prepareWizard() {
    m_wizard->imagesTesting32X32 = loadTestStatusPictures(m_context);
    m_wizard->showTestPictures();
    // The other pages, and the keyring (reached over the session bus), once the first page is up.
    RunAfterFirstPaint(m_wizard.get(), [this] {
        m_wizard->buildLaterPages();
        KeepFactoryAdminPasswordIfNone(m_context, m_wizard.get());
    });
    if (m_context.setupIni.readFlag(QStringLiteral("Minimum_PC_Requirements"),
                                    QStringLiteral("Enabled")))
        CheckPCQualification(m_context);
    m_wizard->openPage(WizardPages::VideoWatch);
    m_context.AppTitle =
        m_context.setupIni.readString(kMain, QStringLiteral("wizzardApplicationTitel"));
    SetApplicationTitle(m_context.AppTitle);
    m_wizard->setWindowTitle(m_context.AppTitle + kVersionSuffix);
    m_wizard->show();
}

void RoutewiseRun::logOn() {
    if (!m_context.AutoDiagnoseMode) {
        m_logon->exec();
        return;
    }
    m_splash->setWaitingForKeyring(true);
    m_splash->show();
    const QString stored = ReadStoredAdminPassword(m_context);
    m_splash->setWaitingForKeyring(false);
    const bool loggedOn = RunAutomaticLogon(m_context, *m_session, *m_logon, stored,
                                            m_networkCardTable, m_routerLogonResult);
    m_splash->close();
    if (!loggedOn)
        m_logon->exec();
}

std::optional<QString> RoutewiseRun::prepareUtility() {
    const SetupIni& ini = m_context.setupIni;
    m_context.AppTitle = ini.readString(kMain, QStringLiteral("mainApplicationTitel"));
    SetApplicationTitle(m_context.AppTitle);
    m_main->imagesTesting32X32 = loadTestStatusPictures(m_context);
    logOn();
    // Built once the logon is over: the dialog comes up without waiting for them.
    m_main->buildPages();
    if (!m_context.HelpDeskMode)
        m_main->noteBookUtil->setCurrentIndex(0);
    m_main->setWindowTitle(m_context.AppTitle + kVersionSuffix);
    QString missing;
    if (!loadMenuPictures(m_context, m_main->images128x64, missing))
        return menuPictureMissingText(missing);
    m_main->showMenuPictures();
    ShowUtilityTexts(*m_main, ini);
    return std::nullopt;
}
