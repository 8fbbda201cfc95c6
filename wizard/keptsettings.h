#pragma once

#include "router/routeraddress.h"

#include <QString>
#include <QStringList>

class Progress;
class RouterSession;
struct RouterChanges;

// The closing's "system config save": all sixteen passes of one second, whatever the router
// says; the prompt only fills the bar (of 180) of `progress` when there is one.
void RunConfigurationSave(RouterSession& session, Progress* progress);

// The closing after the save: "system restart", then ConfirmKeptSettings with the new
// administrator password when the wizard set one, else `kitPassword`. The plain message of
// keptSettingsText: empty when the catalogue's success message may show.
QString RestartAndConfirmKept(RouterSession& session, Progress& progress,
                              const RouterAddress& address, const QString& kitPassword,
                              const RouterChanges& changes);

// What the router showed after its restart.
enum class KeptVerdict {
    Kept,    // it logged on and listed what the wizard set
    NotBack, // it never answered a logon within the wait
    // The session was gone before the restart went out, or the router never went away after
    // it: what a logon would read is not known to be saved.
    NotRestarted,
    NotKept, // it answered, without what the wizard set (or refused the new password)
};

struct KeptSettingsOutcome {
    KeptVerdict verdict = KeptVerdict::NotBack;
    QStringList notKept;
};

// After "system restart": waits for the old session to end, then logs on again at `address`
// (with `password`: the new administrator password when the wizard set one) until the router
// answers, within a bounded wait, and reads back the account and the wireless network name and
// key that `changes` holds. A save is one write of the whole configuration, so the VoIP lines
// count as kept when the rest is.
KeptSettingsOutcome ConfirmKeptSettings(RouterSession& session, Progress& progress,
                                        const RouterAddress& address, const QString& password,
                                        const RouterChanges& changes);

// The closing's plain message: what the router did not keep or was never given, and what to do.
// Empty when everything that was set is kept and nothing failed (the catalogue's success
// message may show then).
QString keptSettingsText(const KeptSettingsOutcome& outcome, const RouterChanges& changes);
