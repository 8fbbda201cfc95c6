/*
 * Passes a value that isPlainRouterText accepts; otherwise has the context's presenter show the
 * refusal and returns false.
 */
#include "messages/plaininput.h"

#include "config/appcontext.h"
#include "platform/messagepresenter.h"
#include "router/plainroutertext.h"

bool checkPlainInput(const AppContext& context, const QString& value, const QString& fieldName) {
    if (isPlainRouterText(value))
        return true;
    context.presenter->showSystemMessage(context.AppTitle, controlCharacterRefusal(fieldName));
    return false;
}
