#pragma once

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

// Stores the key and the network name (both, when either changed), then the administrator
// password, and on success starts keeping that password as StoredAdminPassword (a keyring that
// refuses it is reported while `receiver` lives). The wireless store's outcome does not count.
// True when the router took the password.
bool ApplySecurity(AppContext& context, RouterSession& session, Progress& progress,
                   const TWirelessInfo& wireless, const SecurityInput& input, QObject* receiver);
