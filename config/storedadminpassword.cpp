#include "config/storedadminpassword.h"

#include "config/appcontext.h"
#include "platform/messagepresenter.h"
#include "platform/secretstore.h"

namespace {

void tellRefusalOnce(AppContext& context) {
    if (context.keyringRefusalShown || context.presenter == nullptr)
        return;
    context.keyringRefusalShown = true;
    const QString caption =
        context.AppTitle.isEmpty() ? QStringLiteral("Routewise") : context.AppTitle;
    context.presenter->showSystemMessage(
        caption, QStringLiteral("The desktop keyring did not keep the router's administrator "
                                "password. Your settings are not affected; you will be asked "
                                "for the password the next time you log on to the router."));
}

} // namespace

QString storedAdminPasswordName(const AppContext& context) {
    return QStringLiteral("Software/Quorra/") + context.RegKeyName + QStringLiteral("/LocalString");
}

QString ReadStoredAdminPassword(const AppContext& context) {
    if (context.secretStore == nullptr)
        return {};
    return context.secretStore->readSecret(storedAdminPasswordName(context));
}

void WriteStoredAdminPassword(AppContext& context, const QString& password, QObject* receiver) {
    if (context.secretStore == nullptr)
        return;
    AppContext* run = &context;
    context.secretStore->writeSecret(storedAdminPasswordName(context), password, receiver,
                                     [run](SecretWriteResult result) {
                                         if (result == SecretWriteResult::Refused)
                                             tellRefusalOnce(*run);
                                     });
}

void KeepFactoryAdminPasswordIfNone(AppContext& context, QObject* receiver) {
    if (context.secretStore == nullptr)
        return;
    AppContext* run = &context;
    context.secretStore->startReadSecret(
        storedAdminPasswordName(context), receiver, [run, receiver](const QString& stored) {
            if (stored.isEmpty())
                WriteStoredAdminPassword(*run, run->FactoryAdminPassword, receiver);
        });
}
