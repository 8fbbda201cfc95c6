#include "wizard/securityapply.h"

#include "config/storedadminpassword.h"
#include "platform/messagepresenter.h"
#include "router/commands/adminpassword.h"
#include "router/commands/wirelessinfo.h"

namespace {

constexpr int kYes = 2;
constexpr int kMinimumKeyLength = 8;
constexpr int kMinimumNameLength = 3;

} // namespace

SecurityFocus CheckSecurityInput(MessagePresenter& presenter, const TWirelessInfo& wireless,
                                 const SecurityInput& input) {
    if (input.newPassword != input.confirmation) {
        presenter.showAppMessage(8);
        return SecurityFocus::Confirmation;
    }
    if (input.newPassword.isEmpty()) {
        presenter.showAppMessage(9);
        return SecurityFocus::NewPassword;
    }
    if ((input.networkName.isEmpty() || input.networkName == wireless.essid) &&
        presenter.showAppMessage(53) == kYes)
        return SecurityFocus::NetworkName;
    if ((input.key.isEmpty() || input.key == wireless.preSharedKey) &&
        presenter.showAppMessage(52) == kYes)
        return SecurityFocus::Key;
    if (!input.key.isEmpty() && input.key.size() < kMinimumKeyLength) {
        presenter.showAppMessage(19);
        return SecurityFocus::Key;
    }
    if (!input.networkName.isEmpty() && input.networkName.size() < kMinimumNameLength) {
        presenter.showAppMessage(20);
        return SecurityFocus::NetworkName;
    }
    return SecurityFocus::None;
}

bool ApplySecurity(AppContext& context, RouterSession& session, Progress& progress,
                   const TWirelessInfo& wireless, const SecurityInput& input, QObject* receiver) {
    if (input.key != wireless.preSharedKey || input.networkName != wireless.essid)
        SaveWirelessKeyAndName(session, progress, input.key, input.networkName);
    if (!SaveAdminPassword(session, progress, input.newPassword))
        return false;
    WriteStoredAdminPassword(context, input.newPassword, receiver);
    return true;
}
