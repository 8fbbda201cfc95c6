/*
 * Restarts the router after the closing's save and finds out, by logging on again and reading
 * back, whether it kept what the wizard set. RestartAndConfirmKept sends the restart,
 * ConfirmKeptSettings waits for the old session to drop, logs on again and compares, and
 * keptSettingsText turns the verdict into a message for the user. RunConfigurationSave has to run
 * first on the same session, since a restart loses what was not saved. `changes` is only read
 * here: its flags decide what is checked and which names the messages list.
 */
#include "wizard/keptsettings.h"

#include "platform/pacer.h"
#include "platform/progress.h"
#include "router/commands/ispaccount.h"
#include "router/commands/wirelessinfo.h"
#include "router/routerlogon.h"
#include "router/routersession.h"
#include "wizard/wizardstate.h"

namespace {

constexpr int kSavePasses = 16;
constexpr int kSavePassMs = 1000;
constexpr int kSaveRange = 180;

// How long the old session may stay before the router counts as restarting anyway.
constexpr int kGonePasses = 30;
// 30 passes of 1000 ms bound the wait for the drop at about half a minute.
constexpr int kGonePassMs = 1000;
// Logons until the router is back: a refused connection costs little, a router that takes the
// connection and never answers costs a whole logon, so only a few of those are tried.
constexpr int kComeBackAttempts = 20;
constexpr int kSilentAttempts = 2;
// The gap follows a failed attempt, so 20 refused connections take at least 60 seconds.
constexpr int kComeBackGapMs = 3000;

namespace Names = RouterChangeNames;

// True once the router has dropped the session, as a restarting router does.
bool waitUntilGone(RouterSession& session, Progress& progress) {
    Pacer& pacer = session.pacer();
    // The session is tested before each sleep, so one that is already gone costs no wait.
    for (int pass = 0; pass < kGonePasses && !session.RouterSessionClosed(); ++pass) {
        progress.setPosition(pass);
        pacer.processMessages();
        pacer.sleep(kGonePassMs);
    }
    // Asked once more because the drop may come during the last sleep, after the loop's own test.
    return session.RouterSessionClosed();
}

// True once the router accepted the logon; `refused` when it turned the password down.
bool logOnAgain(RouterSession& session, Progress& progress, const RouterAddress& address,
                const QString& password, bool& refused) {
    // Counted over the whole loop, not in a row: a refused connection in between does not reset
    // it.
    int silent = 0;
    for (int attempt = 1; attempt <= kComeBackAttempts && !session.abandoned(); ++attempt) {
        // The bar goes on where waitUntilGone stopped: attempt 1 sets 31 and attempt 20 sets 50,
        // the full range given to progress.show.
        progress.setPosition(kGonePasses + attempt);
        // A fresh result for each attempt, so that no flag of an earlier logon is taken for this
        // one's.
        TTestResults result;
        RouterLogon(session, password, address, result);
        if (result.logonOk)
            return true;
        // A refusal ends the loop at once, as the same password would be turned down again.
        // `refused` lets the caller tell this from a router that never came back.
        if (result.logonRefused) {
            refused = true;
            return false;
        }
        // Still connected, yet neither accepted nor refused: this attempt was silent. The count
        // rises only when the first two conditions hold; the first silent attempt makes it 1 and
        // the loop goes on, the second makes it 2 and ends it.
        if (session.RouterConnected() && !session.RouterSessionClosed() &&
            ++silent >= kSilentAttempts)
            return false;
        session.sleepInFull(kComeBackGapMs);
    }
    // Reached after the last attempt or when the session was abandoned; `refused` is untouched, so
    // the caller reports NotBack.
    return false;
}

// The order of these tests is the order of the names in the messages.
QStringList allSet(const RouterChanges& changes) {
    QStringList set;
    if (changes.adminPasswordSet)
        set << Names::adminPassword();
    if (changes.accountSet)
        set << Names::account();
    if (changes.wirelessSet)
        set << Names::wireless();
    if (changes.phoneLinesSet)
        set << Names::phoneLines();
    return set;
}

// An empty name or key in `changes` has nothing to compare and counts as kept; otherwise the
// router's value must match exactly, upper and lower case included.
bool wirelessKept(RouterSession& session, const RouterChanges& changes) {
    TWirelessInfo info;
    LoadWirelessInfo(session, info);
    const bool nameKept = changes.networkName.isEmpty() || info.essid == changes.networkName;
    const bool keyKept = changes.key.isEmpty() || info.preSharedKey == changes.key;
    return nameKept && keyKept;
}

// Three items give "a, b and c", two give "a and b", one is returned as it is. value(0) makes an
// empty list an empty string instead of an index out of range.
QString joined(const QStringList& items) {
    if (items.size() <= 1)
        return items.value(0);
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           items.last();
}

// Starts with a space because it is appended to a finished sentence.
QString notSetSentence(const RouterChanges& changes) {
    if (changes.notSet.isEmpty())
        return {};
    return QStringLiteral(" These were never set, because the router did not take them: %1.")
        .arg(joined(changes.notSet));
}

} // namespace

KeptSettingsOutcome ConfirmKeptSettings(RouterSession& session, Progress& progress,
                                        const RouterAddress& address, const QString& password,
                                        const RouterChanges& changes) {
    KeptSettingsOutcome outcome;
    progress.show(QStringLiteral("Checking the router after its restart..."),
                  kGonePasses + kComeBackAttempts);
    if (!waitUntilGone(session, progress)) {
        progress.close();
        outcome.verdict = KeptVerdict::NotRestarted;
        outcome.notKept = allSet(changes);
        return outcome;
    }
    bool refused = false;
    const bool back = logOnAgain(session, progress, address, password, refused);
    if (!back) {
        progress.close();
        // A refusal proves that the router is up without the expected password; running out of
        // attempts proves nothing about the settings.
        outcome.verdict = refused ? KeptVerdict::NotKept : KeptVerdict::NotBack;
        outcome.notKept = allSet(changes);
        return outcome;
    }
    if (changes.accountSet &&
        !ConfirmISPInfo(session, changes.accountName, changes.accountPassword))
        outcome.notKept << Names::account();
    if (changes.wirelessSet && !wirelessKept(session, changes))
        outcome.notKept << Names::wireless();
    progress.close();
    if (!outcome.notKept.isEmpty()) {
        // One save holds everything: what was not read back went with the rest.
        outcome.verdict = KeptVerdict::NotKept;
        // One mismatch replaces the list: with account, wireless and phone lines set and only the
        // wireless wrong, all three are reported.
        outcome.notKept = allSet(changes);
        if (!changes.adminPasswordSet)
            return outcome;
        // It let the new password in, so that one it kept.
        outcome.notKept.removeAll(Names::adminPassword());
        return outcome;
    }
    outcome.verdict = KeptVerdict::Kept;
    return outcome;
}

QString keptSettingsText(const KeptSettingsOutcome& outcome, const RouterChanges& changes) {
    const QString again = QStringLiteral(" Please run this installation again to set them.");
    switch (outcome.verdict) {
    case KeptVerdict::Kept:
        if (changes.notSet.isEmpty())
            return {};
        return QStringLiteral("The router saved its settings and restarted, but these were not "
                              "set, because the router did not take them: %1.")
                   .arg(joined(changes.notSet)) +
               again;
    case KeptVerdict::NotKept:
        // The list is empty when the password was refused although no flag in `changes` is set;
        // the general wording then keeps the sentence whole.
        return QStringLiteral("After its restart the router did not have %1: it did not keep "
                              "these settings and may be back at its factory settings.")
                   .arg(outcome.notKept.isEmpty() ? QStringLiteral("your settings")
                                                  : joined(outcome.notKept)) +
               notSetSentence(changes) + again;
    case KeptVerdict::NotRestarted:
        // The names come from `changes`, not from outcome.notKept, because RestartAndConfirmKept
        // passes an outcome with only the verdict filled in.
        return QStringLiteral("The router did not restart after the save, so it is not known "
                              "whether it saved %1. Switch the router off and on, then run this "
                              "installation again to check and set them.")
                   .arg(joined(allSet(changes).isEmpty()
                                   ? QStringList{QStringLiteral("your settings")}
                                   : allSet(changes))) +
               notSetSentence(changes);
    case KeptVerdict::NotBack:
        break;
    }
    const QStringList set = allSet(changes);
    const QString what = set.isEmpty() ? QStringLiteral("your settings") : joined(set);
    return QStringLiteral("The router did not answer after its restart, so it is not known "
                          "whether it kept %1. Check that the router is switched on and that its "
                          "network cable is plugged in, then run this installation again to "
                          "check and set them.")
               .arg(what) +
           notSetSentence(changes);
}

void RunConfigurationSave(RouterSession& session, Progress* progress) {
    // Cleared first, so that a prompt left by an earlier command is not taken for the end of this
    // save.
    session.RouterOutput().clear();
    session.SendRouterLine(QStringLiteral("system config save"));
    Pacer& pacer = session.pacer();
    for (int pass = 0; pass < kSavePasses; ++pass) {
        pacer.sleep(kSavePassMs);
        if (progress != nullptr)
            progress->advance();
        pacer.processMessages();
        if (progress != nullptr &&
            session.RouterOutput().indexOfLineContaining(QStringLiteral("admin>")) >= 0)
            progress->setPosition(kSaveRange);
    }
}

QString RestartAndConfirmKept(RouterSession& session, Progress& progress,
                              const RouterAddress& address, const QString& kitPassword,
                              const RouterChanges& changes) {
    if (!session.RouterConnected() || session.RouterSessionClosed()) {
        // The save and the restart went nowhere: a logon would read settings that are not saved.
        KeptSettingsOutcome lost;
        lost.verdict = KeptVerdict::NotRestarted;
        return keptSettingsText(lost, changes);
    }
    session.SendRouterLine(QStringLiteral("system restart"));
    // Chosen for the logon after the restart; the session in use now is not affected by it.
    const QString password = changes.adminPasswordSet ? changes.adminPassword : kitPassword;
    return keptSettingsText(ConfirmKeptSettings(session, progress, address, password, changes),
                            changes);
}
