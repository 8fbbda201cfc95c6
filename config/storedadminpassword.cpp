#include "config/storedadminpassword.h"

#include "config/appcontext.h"
#include "platform/secretstore.h"

QString storedAdminPasswordName(const AppContext& context) {
    return QStringLiteral("Software/Quorra/") + context.RegKeyName + QStringLiteral("/LocalString");
}

QString ReadStoredAdminPassword(const AppContext& context) {
    if (context.secretStore == nullptr)
        return {};
    return context.secretStore->readSecret(storedAdminPasswordName(context));
}

bool WriteStoredAdminPassword(const AppContext& context, const QString& password) {
    if (context.secretStore == nullptr)
        return false;
    return context.secretStore->writeSecret(storedAdminPasswordName(context), password);
}
