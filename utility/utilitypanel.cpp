#include "utility/utilitypanel.h"

#include "messages/helpcontext.h"

#include <QWidget>

void UtilityPanel::watchHelp(QWidget* control, int helpNumber) const {
    setHelpContext(control, helpNumber);
    if (hover != nullptr)
        control->installEventFilter(hover);
}
