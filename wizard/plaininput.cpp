/*
 * Tests one typed value before it goes to the router and, when it is not plain, names the field in
 * a message and returns false, so the caller can stop there.
 */
#include "wizard/plaininput.h"

#include "config/appcontext.h"
#include "platform/messagepresenter.h"
#include "router/commands/commandtext.h"

bool checkPlainInput(const AppContext& context, const QString& value, const QString& fieldName) {
    if (valuesArePlain({value}))
        return true;
    context.presenter->showSystemMessage(
        context.AppTitle,
        QStringLiteral("The %1 holds a line break or another invisible control character, "
                       "perhaps pasted with it. The router cannot take it.\n\nRetype the %1 "
                       "and try again.")
            .arg(fieldName));
    return false;
}
