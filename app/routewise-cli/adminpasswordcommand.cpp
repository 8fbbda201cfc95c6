#include "app/routewise-cli/commandcontext.h"
#include "app/routewise-cli/commands.h"
#include "router/commands/adminpassword.h"

int runAdminPasswordSet(CommandContext& context) {
    const RouterResult confirmed =
        SaveAdminPassword(context.session, context.progress, context.inputSecret);
    return reportStore(context, confirmed, QStringLiteral("admin-password"),
                       QStringLiteral("the new administrator password"));
}
