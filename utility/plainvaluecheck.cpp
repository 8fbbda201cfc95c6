#include "utility/plainvaluecheck.h"

#include "config/appcontext.h"
#include "platform/messagepresenter.h"
#include "router/commands/commandtext.h"
#include "utility/utilitypanel.h"

#include <QLineEdit>

bool checkPlainValue(UtilityPanel& panel, QLineEdit* edit, const QString& fieldName) {
    if (valuesArePlain({edit->text()}))
        return true;
    panel.context.presenter->showSystemMessage(
        panel.context.AppTitle,
        QStringLiteral("The %1 holds a line break or another invisible control character, "
                       "perhaps pasted with it. The router cannot take it.\n\nRetype the %1 "
                       "and try again.")
            .arg(fieldName));
    edit->setFocus();
    return false;
}
