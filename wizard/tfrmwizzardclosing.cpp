// The wizard's closing sequence: browser start page, the router's save and restart, the
// questionnaire.
#include "config/appcontext.h"
#include "config/setupini.h"
#include "feedback/mainusercommunication.h"
#include "messages/tusermessages.h"
#include "pc/profileprefs.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "platform/pacer.h"
#include "platform/progress.h"
#include "router/routeraddress.h"
#include "router/routersession.h"
#include "wizard/keptsettings.h"
#include "wizard/managementsecuritypage.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/wizardbusy.h"

#include <QCheckBox>
#include <QPushButton>

namespace {
constexpr int kSaveRange = 180;

const QString kBrowserOpenText =
    QStringLiteral("Firefox is open, so its start page cannot be set. Please close Firefox, then "
                   "press OK.");

QString startPageNotSetText(ProfileWriteResult result, const QString& address) {
    const QString byHand =
        QStringLiteral(" You can make %1 your start page in the browser's settings.").arg(address);
    switch (result) {
    case ProfileWriteResult::ClientRunning:
        return QStringLiteral("Firefox is still open, so its start page was left as it was.") +
               byHand;
    case ProfileWriteResult::NotSetUp:
        return QStringLiteral("No Firefox was found on this PC, so no start page was set.") +
               byHand;
    case ProfileWriteResult::UnusableFile:
    case ProfileWriteResult::UnusableProfileList:
        return unusableClientFileWords(MozillaClient::Browser, result) +
               QStringLiteral(" is not an ordinary file, or is far too large, so its start page "
                              "was left as it was.") +
               byHand;
    case ProfileWriteResult::BadValue:
    case ProfileWriteResult::Failed:
    case ProfileWriteResult::Written:
        break;
    }
    return QStringLiteral("Firefox's settings could not be written, so its start page was left as "
                          "it was.") +
           byHand;
}

} // namespace

void TfrmWizzard::FinishWizard() {
    MessagePresenter& presenter = *m_context.presenter;
    if (!state.AdminPasswordApplied &&
        presenter.showAppMessage(AppMessage::QuitBeforePasswordSet) == MessageAnswer::Yes)
        return;
    const bool helpDesk = m_context.HelpDeskMode;
    if (managementSecurityPage()->cbDeafultWebsite->isChecked() && !helpDesk)
        setStartPage();
    btnCancel->setEnabled(false);
    if (!helpDesk)
        saveRouterConfiguration();
    if (m_context.progress != nullptr)
        m_context.progress->close();
    if (leaving())
        return;
    if (managementSecurityPage()->cbSurvay->isChecked() && !helpDesk)
        offerQuestionnaire();
    if (helpDesk) {
        presenter.showAppMessage(AppMessage::WizardFinished);
        endProgram(0);
        return;
    }
    const QString notKept = restartAndConfirm();
    if (leaving())
        return;
    if (notKept.isEmpty())
        presenter.showAppMessage(AppMessage::WizardFinished);
    else
        presenter.showProgramMessage(m_context.AppTitle, notKept, true);
    endProgram(0);
}

// "Complete" only for what the router is seen to keep: after the restart the wizard logs on
// again (with the new administrator password when it set one) and reads back what it set.
// Empty when all of it is there and no step failed; else the plain message that says what not.
QString TfrmWizzard::restartAndConfirm() {
    const WizardBusy busy(*this);
    return RestartAndConfirmKept(m_session, *m_context.progress,
                                 ReadRouterAddress(m_context.setupIni),
                                 m_context.setupIni.readString(
                                     QStringLiteral("MAIN"), QStringLiteral("RouterAdminPassword")),
                                 state.routerChanges);
}

// An open browser keeps its settings to itself: the user is asked to close it, and the page is
// set then; a page that still cannot be set is said, with the address, so nothing passes unseen.
void TfrmWizzard::setStartPage() {
    MessagePresenter& presenter = *m_context.presenter;
    const QString& address = m_context.HomePage;
    ProfileWriteResult result = setBrowserStartPage(address);
    if (result == ProfileWriteResult::ClientRunning) {
        presenter.showSystemMessage(m_context.AppTitle, kBrowserOpenText);
        result = setBrowserStartPage(address);
    }
    if (result == ProfileWriteResult::Written)
        return;
    presenter.showSystemMessage(m_context.AppTitle, startPageNotSetText(result, address));
}

// The save always waits all sixteen passes; the prompt only fills the bar.
void TfrmWizzard::saveRouterConfiguration() {
    const WizardBusy busy(*this);
    Progress* progress = m_context.progress;
    if (progress != nullptr)
        progress->show(QStringLiteral("Saving information to ADSL Router...."), kSaveRange);
    setEnabled(false);
    RunConfigurationSave(m_session, progress);
}

void TfrmWizzard::offerQuestionnaire() {
    if (m_context.presenter->showAppMessage(AppMessage::OfferFeedback) != MessageAnswer::Ok)
        return;
    if (openQuestionnaire) {
        openQuestionnaire();
        return;
    }
    TfrmMainUserCommunication questionnaire(m_context, QStringLiteral("/FEEDBACK_WIZ"), this);
    questionnaire.ShowUserCommunication();
}
