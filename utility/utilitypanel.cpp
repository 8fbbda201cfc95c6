#include "utility/utilitypanel.h"

#include "messages/helpcontext.h"
#include "messages/helphover.h"

void UtilityPanel::watchHelp(QWidget* control, int helpNumber) const {
    setHelpContext(control, helpNumber);
    if (hover != nullptr)
        hover->watch(control);
}
