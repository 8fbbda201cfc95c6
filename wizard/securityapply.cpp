#include "wizard/securityapply.h"

#include "config/storedadminpassword.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "router/commands/adminpassword.h"
#include "router/commands/wirelessinfo.h"
#include "router/routersession.h"

namespace {

constexpr int kMinimumKeyLength = 8;
constexpr int kMinimumNameLength = 3;

} // namespace

SecurityFocus CheckSecurityInput(MessagePresenter& presenter, const TWirelessInfo& wireless,
                                 const SecurityInput& input) {
    if (input.newPassword != input.confirmation) {
        presenter.showAppMessage(AppMessage::AdminPasswordsDiffer);
        return SecurityFocus::Confirmation;
    }
    if (input.newPassword.isEmpty()) {
        presenter.showAppMessage(AppMessage::AdminPasswordEmpty);
        return SecurityFocus::NewPassword;
    }
    if ((input.networkName.isEmpty() || input.networkName == wireless.essid) &&
        presenter.showAppMessage(AppMessage::WirelessNameUnchanged) == MessageAnswer::Yes)
        return SecurityFocus::NetworkName;
    if ((input.key.isEmpty() || input.key == wireless.preSharedKey) &&
        presenter.showAppMessage(AppMessage::WirelessKeyUnchanged) == MessageAnswer::Yes)
        return SecurityFocus::Key;
    if (!input.key.isEmpty() && input.key.size() < kMinimumKeyLength) {
        presenter.showAppMessage(AppMessage::WirelessKeyTooShort);
        return SecurityFocus::Key;
    }
    if (!input.networkName.isEmpty() && input.networkName.size() < kMinimumNameLength) {
        presenter.showAppMessage(AppMessage::WirelessNameTooShort);
        return SecurityFocus::NetworkName;
    }
    return SecurityFocus::None;
}

SecurityApplyResult ApplySecurity(AppContext& context, RouterSession& session, Progress& progress,
                                  const TWirelessInfo& wireless, const SecurityInput& input,
                                  QObject* receiver) {
    SecurityApplyResult result;
    result.wirelessSent = input.key != wireless.preSharedKey || input.networkName != wireless.essid;
    if (result.wirelessSent)
        result.wireless = SaveWirelessKeyAndName(session, progress, input.key, input.networkName);
    if (session.abandoned())
        return result;
    result.adminPassword = SaveAdminPassword(session, progress, input.newPassword);
    if (result.adminPassword)
        WriteStoredAdminPassword(context, input.newPassword, receiver);
    return result;
}
