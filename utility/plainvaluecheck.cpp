/*
 * Runs checkPlainInput on a field's text and, when that refuses it, puts the focus back in the
 * field.
 */
#include "utility/plainvaluecheck.h"

#include "messages/plaininput.h"
#include "utility/utilitypanel.h"

#include <QLineEdit>

bool checkPlainValue(UtilityPanel& panel, QLineEdit* edit, const QString& fieldName) {
    if (checkPlainInput(panel.context, edit->text(), fieldName))
        return true;
    edit->setFocus();
    return false;
}
