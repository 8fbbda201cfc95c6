#pragma once

#include "router/routerresult.h"

#include <QString>

class MessagePresenter;
class Progress;
class QObject;
class RouterSession;
struct AppContext;
struct TWirelessInfo;

// The security page's boxes as the user left them.
struct SecurityInput {
    QString newPassword;
    QString confirmation;
    QString networkName;
    QString key;
};

// The box a refusal puts the focus into.
enum class SecurityFocus { None, NewPassword, Confirmation, NetworkName, Key };

// The checks of Apply in their order, with their messages (8, 9, 53, 52, 19, 20). `wireless`
// holds the values the page showed on entry: keeping them asks whether to go back (Yes does).
// None when Apply may go on.
SecurityFocus CheckSecurityInput(MessagePresenter& presenter, const TWirelessInfo& wireless,
                                 const SecurityInput& input);

// What Apply's two stores gave.
struct SecurityApplyResult {
    // The key and the network name were sent (either differed from what the page showed).
    bool wirelessSent = false;
    RouterResult wireless{RouterOutcome::Confirmed};
    RouterResult adminPassword;
};

// Stores the key and the network name (both, when either changed), then the administrator
// password, and on success starts keeping that password as StoredAdminPassword (a keyring that
// refuses it is reported while `receiver` lives). A failed wireless store does not stop the
// password's; an abandoned session (the user left) does.
SecurityApplyResult ApplySecurity(AppContext& context, RouterSession& session, Progress& progress,
                                  const TWirelessInfo& wireless, const SecurityInput& input,
                                  QObject* receiver);
