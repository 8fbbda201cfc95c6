// The mail page's set-up button.
#include "config/appcontext.h"
#include "pc/mailaccount.h"
#include "pc/profileprefs.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "wizard/emailsetuppage.h"
#include "wizard/pagehost.h"

#include <array>
#include <utility>

#include <QLineEdit>

namespace {

// Why the account was not written, for the user; the page stays so they can try again.
QString notWrittenText(ProfileWriteResult result) {
    switch (result) {
    case ProfileWriteResult::ClientRunning:
        return QStringLiteral("Thunderbird is open. Please close Thunderbird, then press "
                              "\"Setup E-Mail account\" again.");
    case ProfileWriteResult::NotSetUp:
        return QStringLiteral("No mail program was found on this PC, so no mail account was "
                              "set up. Install Thunderbird and press \"Setup E-Mail account\" "
                              "again, or press Next to go on without it.");
    case ProfileWriteResult::BadValue:
        return QStringLiteral("One of the boxes holds a character that a mail account cannot "
                              "keep. Please correct it and press \"Setup E-Mail account\" again.");
    case ProfileWriteResult::UnusableFile:
    case ProfileWriteResult::UnusableProfileList:
        return unusableClientFileWords(MozillaClient::MailClient, result) +
               QStringLiteral(" is not an ordinary file, or is far too large, so no mail account "
                              "was set up. Thunderbird's settings were left as they were.");
    case ProfileWriteResult::Failed:
    case ProfileWriteResult::Written:
        break;
    }
    return QStringLiteral("Thunderbird's settings could not be written, so no mail account was "
                          "set up. Thunderbird's settings were left as they were.");
}

} // namespace

void EmailSetupPage::btnSetupEmailClick() {
    AppContext& run = context();
    if (run.HelpDeskMode)
        return;
    const std::array<std::pair<QLineEdit*, int>, 5> boxes{{{editPop3Server, 46},
                                                           {editSMTPServer, 47},
                                                           {editEMailAdress, 48},
                                                           {editDispalyEMailName, 49},
                                                           {editPop3Username, 50}}};
    for (const auto& [box, message] : boxes) {
        if (box->text().isEmpty()) {
            run.presenter->showAppMessage(message);
            box->setFocus();
            return;
        }
    }
    const ProfileWriteResult result =
        SetupMailAccount(editPop3Server->text(), editSMTPServer->text(), editEMailAdress->text(),
                         editDispalyEMailName->text(), editPop3Username->text());
    if (result != ProfileWriteResult::Written) {
        run.presenter->showSystemMessage(run.AppTitle, notWrittenText(result));
        return;
    }
    run.presenter->showAppMessage(AppMessage::MailClientSetUp);
    m_host.goNext();
}
